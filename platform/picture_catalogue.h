#pragma once
// Every picture the game names, with its size in pixels. The artwork
// generator makes exactly these, the loader loads exactly these, and a test
// checks the two agree.
#include <string>
#include <vector>

namespace tindora {

struct CataloguedPicture {
  std::string key;
  int width;
  int height;
};

const std::vector<CataloguedPicture>& PictureCatalogue();

// Every picture is drawn at these scales: the game's own size, and two and
// three times as many pixels each way for large screens.
inline constexpr int kPictureScales[] = {1, 2, 3};
// The file of a picture at a scale: "symbol-0.png", "symbol-0@2x.png".
std::string PictureFile(const std::string& key, int scale);

// Keys of the pictures, so code never spells them twice.
std::string SymbolPicture(int symbol);               // "symbol-0" .. "symbol-14"
std::string BetPicture(int index, bool selected);    // "bet-1" / "bet-1-sel", 1..5
std::string LinesPicture(int index, bool selected);  // "lines-1" / "lines-1-sel", 1..5
std::string MarkerPicture(int line, bool played);    // "marker-1" / "marker-1-off", 1..9
std::string CardPicture(int card);                   // 0..3: "card-spades" ...
std::string SuitPicture(int card);                   // 0..3: "suit-spades" ...
const char* SuitKey(int card);                       // "spades", "clubs", "hearts", "diamonds"
std::string SoundPicture(int waves);                 // "sound-0" (silenced) .. "sound-3" (loud)

// The wave files the game plays.
inline constexpr const char* kWinSound = "TQ-Win.wav";
inline constexpr const char* kReelStopSound = "TQ-QuietClonk.wav";
inline constexpr const char* kGambleWinSound = "DU-Ding.wav";
inline constexpr const char* kGambleLoseSound = "DU-Clonk.wav";
const std::vector<std::string>& SoundCatalogue();

}  // namespace tindora
