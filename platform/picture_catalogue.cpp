/*
 * Builds the list of every picture key with its pixel size once, on first use. Each key is spelled
 * through the small naming functions, so the catalogue and the game's own lookups use the same
 * text. The naming functions only format numbers and flags into names and check no ranges; SuitKey
 * alone wraps its index. SoundCatalogue lists the four wave file names in the same way.
 */
#include "platform/picture_catalogue.h"

namespace tindora {

namespace {

// The index order makes card 0..3 spades, clubs, hearts and diamonds; SuitKey relies on it.
const char* const kSuits[] = {"spades", "clubs", "hearts", "diamonds"};

std::vector<CataloguedPicture> MakeCatalogue() {
  std::vector<CataloguedPicture> c;
  // Fifteen symbol tiles, 0 to 14, each 128 by 128.
  for (int s = 0; s <= 14; ++s) c.push_back({SymbolPicture(s), 128, 128});
  // Each of the five bet choices and five line choices has a plain picture and a selected one.
  for (int i = 1; i <= 5; ++i) {
    c.push_back({BetPicture(i, false), 80, 50});
    c.push_back({BetPicture(i, true), 80, 50});
    c.push_back({LinesPicture(i, false), 80, 50});
    c.push_back({LinesPicture(i, true), 80, 50});
  }
  // Nine pay line markers, each in a played and an unplayed form.
  for (int line = 1; line <= 9; ++line) {
    c.push_back({MarkerPicture(line, true), 35, 42});
    c.push_back({MarkerPicture(line, false), 35, 42});
  }
  // Main window.
  c.push_back({"sign", 150, 50});          // $1 = 20 Credits
  c.push_back({"menu", 73, 19});           // Menu
  c.push_back({"autoplay", 80, 33});       // Auto-Play
  c.push_back({"autoplay-stop", 80, 33});  // Stop
  c.push_back({"scorecard", 80, 28});      // Scorecard
  c.push_back({"quit", 80, 28});           // Quit
  // Four sound button pictures, from silenced (0) to loudest (3).
  for (int waves = 0; waves <= 3; ++waves) c.push_back({SoundPicture(waves), 80, 28});
  c.push_back({"doubleup", 100, 72});   // Double Up
  c.push_back({"playfree", 480, 102});  // Click Here To Play Free Games
  // Player menu arrows.
  c.push_back({"arrow-up", 27, 15});
  c.push_back({"arrow-down", 27, 15});
  // History screen and score card.
  c.push_back({"history-previous", 110, 28});
  c.push_back({"history-next", 110, 28});
  c.push_back({"history-close", 110, 28});
  c.push_back({"scorecard-exit", 108, 39});
  // Auto play's choice.
  c.push_back({"autoplay-start", 110, 28});
  c.push_back({"autoplay-cancel", 110, 28});
  // The reality check's answers.
  c.push_back({"check-continue", 110, 28});
  c.push_back({"check-history", 110, 28});
  c.push_back({"check-quit", 110, 28});
  // Gamble screen.
  c.push_back({"card-back", 141, 200});
  // One card face and one suit badge for each of the four suits, in kSuits order.
  for (int card = 0; card < 4; ++card) {
    c.push_back({CardPicture(card), 141, 200});
    c.push_back({SuitPicture(card), 29, 29});
  }
  c.push_back({"cards-strip", 758, 24});
  c.push_back({"gamble-red", 142, 35});
  c.push_back({"gamble-black", 142, 33});
  c.push_back({"gamble-heart", 63, 33});
  c.push_back({"gamble-diamond", 63, 33});
  c.push_back({"gamble-spade", 63, 33});
  c.push_back({"gamble-club", 63, 33});
  c.push_back({"gamble-take", 185, 41});
  return c;
}

}  // namespace

// A function-local static is initialised once, even with several threads, and the reference stays
// valid for the rest of the program.
const std::vector<CataloguedPicture>& PictureCatalogue() {
  static const std::vector<CataloguedPicture> catalogue = MakeCatalogue();
  return catalogue;
}

std::string PictureFile(const std::string& key, int scale) {
  return key + (scale == 1 ? "" : "@" + std::to_string(scale) + "x") + ".png";
}

std::string SymbolPicture(int symbol) {
  return "symbol-" + std::to_string(symbol);
}
std::string SoundPicture(int waves) {
  return "sound-" + std::to_string(waves);
}
std::string BetPicture(int index, bool selected) {
  return "bet-" + std::to_string(index) + (selected ? "-sel" : "");
}
std::string LinesPicture(int index, bool selected) {
  return "lines-" + std::to_string(index) + (selected ? "-sel" : "");
}
std::string MarkerPicture(int line, bool played) {
  // Unlike bet and lines, the suffix marks the unplayed form: MarkerPicture(3, false) is
  // "marker-3-off".
  return "marker-" + std::to_string(line) + (played ? "" : "-off");
}
const char* SuitKey(int card) {
  // card & 3 keeps the index in 0..3 for any int, so kSuits is never read out of range; card 5
  // gives "clubs".
  return kSuits[card & 3];
}
std::string CardPicture(int card) {
  return std::string("card-") + SuitKey(card);
}
std::string SuitPicture(int card) {
  return std::string("suit-") + SuitKey(card);
}

const std::vector<std::string>& SoundCatalogue() {
  static const std::vector<std::string> sounds = {kWinSound, kReelStopSound, kGambleWinSound,
                                                  kGambleLoseSound};
  return sounds;
}

}  // namespace tindora
