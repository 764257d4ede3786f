#pragma once
// The game's state, the main window's game controls and five reels built
// from the strips with stand-in pictures, without the main window.
#include <gtest/gtest.h>

#include "engine/game_controls.h"
#include "engine/game_state.h"
#include "engine/reel_building.h"
#include "engine/reel_set.h"
#include "engine/scoring.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/virtual_event_loop.h"
#include "tests/support/scripted_random.h"

namespace tindora::test {

struct GameParts : testing::Test {
  GameParts() {
    FillStandInPictures(pictures);
    BuildReels(reels, pictures);
  }
  void RestAt(ReelValues stops) {
    for (int reel = 1; reel <= kReels; ++reel) reels(reel).StartSymbol(stops[reel]);
  }

  VirtualEventLoop loop;
  GameControls controls{loop};
  GameState state;
  ScriptedRandom random;
  RecordingSoundPlayer sound;
  ScriptedMessages messages;
  RecordingProgramControl program;
  ReelSet reels{ReelServices{random, sound, messages, program, state.rowOrder}};
  PictureStore pictures;
};

}  // namespace tindora::test
