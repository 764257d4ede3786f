#pragma once
// Everything the game takes from its platform, handed down as one bundle.
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "platform/sound.h"
#include "platform/timer.h"

namespace tindora {

struct Services {
  EventLoop& loop;
  Clock& clock;
  RandomGenerator& random;
  SettingsStore& settings;
  SoundPlayer& sound;
  MessageService& messages;
  ProgramControl& program;
  Display& display;
  const PictureStore& pictures;
};

}  // namespace tindora
