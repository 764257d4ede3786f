/*
 * Tests the picture store filled by FillStandInPictures, the scripted message box and the
 * in-memory settings store. Each catalogued picture must exist at its catalogued size, with a
 * centre colour that no other picture shares. A symbol tile must differ from its vertical flip.
 * ScriptedMessages answers from its queue first and then with a default that depends on the
 * buttons, recording each message it shows.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/messages.h"
#include "platform/picture_catalogue.h"
#include "platform/pictures.h"
#include "platform/settings_store.h"

namespace tindora {
namespace {

TEST(StandInPictures, EveryCataloguedPictureAtItsSizeInAColourOfItsOwn) {
  PictureStore store;
  FillStandInPictures(store);
  std::set<std::uint32_t> centres;
  for (const CataloguedPicture& entry : PictureCatalogue()) {
    ASSERT_TRUE(store.Has(entry.key)) << entry.key;
    const PixelCanvas& p = store.Get(entry.key);
    EXPECT_EQ(p.Width(), entry.width) << entry.key;
    EXPECT_EQ(p.Height(), entry.height) << entry.key;
    // set::insert reports false on a duplicate, so two pictures with the same centre colour fail
    // here.
    EXPECT_TRUE(centres.insert(p.Pixel(entry.width / 2, entry.height / 2).Argb()).second)
        << entry.key << " shares its colour";
  }
}

TEST(StandInPictures, ASymbolTileShowsWhichWayIsUp) {
  PictureStore store;
  FillStandInPictures(store);
  const PixelCanvas& symbol = store.Get(SymbolPicture(3));
  PixelCanvas flipped(128, 128);
  // Copies one-pixel rows in reverse order to build the tile upside down.
  for (int y = 0; y < 128; ++y) flipped.CopyFrom(symbol, {0, y, 128, 1}, 0, 127 - y);
  EXPECT_FALSE(flipped == symbol);
  // The shaded band has a colour per row, so a picture shifted by a row shows.
  std::set<std::uint32_t> bandRows;
  // Rows 16 to 47 of the centre column, which are 32 rows, must give 32 distinct colours.
  for (int y = 16; y < 48; ++y) bandRows.insert(symbol.Pixel(64, y).Argb());
  EXPECT_EQ(bandRows.size(), 32u);
  EXPECT_NE(symbol.Pixel(0, 64), symbol.Pixel(64, 64));  // a border of its own
}

TEST(PictureStore, AnUnknownKeyGivesAnEmptyPicture) {
  PictureStore store;
  EXPECT_TRUE(store.Get("no-such-picture").Null());
  store.Put("x", PixelCanvas(3, 4));
  EXPECT_EQ(store.Get("x").Height(), 4);
}

// After the one scripted No, a YesNo question defaults to Yes and an Ok message to Ok. An empty
// title is recorded as kProgramTitle.
TEST(ScriptedMessages, AnswersFromTheScriptThenByDefault) {
  ScriptedMessages messages;
  messages.Answer(MessageAnswer::No);
  std::vector<MessageAnswer> answers;
  auto record = [&](MessageAnswer a) { answers.push_back(a); };
  messages.ShowMessage("taking out?", MessageButtons::YesNo, "Tindora", record);
  messages.ShowMessage("again?", MessageButtons::YesNo, "Tindora", record);
  messages.ShowMessage("Unknown operation x", MessageButtons::Ok, "Problem Encountered", record);
  messages.ShowMessage("offset out of range", MessageButtons::Ok, "", record);
  EXPECT_EQ(answers, (std::vector<MessageAnswer>{MessageAnswer::No, MessageAnswer::Yes,
                                                 MessageAnswer::Ok, MessageAnswer::Ok}));
  ASSERT_EQ(messages.shown.size(), 4u);
  EXPECT_EQ(messages.shown[2].title, "Problem Encountered");
  EXPECT_EQ(messages.shown[3].title, kProgramTitle);  // no title of its own
  EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
}

// The key is the application, section and name together, and it is matched case-sensitively.
TEST(MemorySettingsStore, KeepsValuesUnderTheWholeKey) {
  MemorySettingsStore store;
  EXPECT_EQ(store.ReadSetting("Games", "Porvanel", "GamesPlayed", "0"), "0");
  store.WriteSetting("Games", "Porvanel", "GamesPlayed", " 17");
  EXPECT_EQ(store.ReadSetting("Games", "Porvanel", "GamesPlayed", "0"), " 17");
  EXPECT_EQ(store.ReadSetting("Tindora", "Porvanel", "GamesPlayed", "0"), "0");
  EXPECT_TRUE(store.Has("Games", "Porvanel", "GamesPlayed"));
  EXPECT_FALSE(store.Has("Games", "porvanel", "GamesPlayed"));
}

}  // namespace
}  // namespace tindora
