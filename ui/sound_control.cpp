/*
 * Turns the button's click and the +, - and M keys into a level worked out from the one now
 * playing, then applies it and redraws the speaker from the level that plays.
 */
#include "ui/sound_control.h"

#include "platform/picture_catalogue.h"
#include "platform/preferences.h"

namespace tindora {

SoundControl::SoundControl(Services& services) : services_(services) {
  button.onClick = [this] { Step(); };
  ShowLevel();
}

void SoundControl::Step() {
  Apply(NextSoundStep(services_.sound.Level()));
}

void SoundControl::Louder() {
  Apply(tindora::Louder(services_.sound.Level()));
}

void SoundControl::Softer() {
  Apply(tindora::Softer(services_.sound.Level()));
}

void SoundControl::SwitchMute() {
  Apply(MuteSwitched(services_.sound.Level()));
}

void SoundControl::Apply(SoundLevel level) {
  // A level equal to the current one returns early, as when there is no louder step, so neither
  // the settings nor the picture are touched.
  if (level == services_.sound.Level()) return;
  ChangeSoundLevel(services_.settings, services_.sound, level);
  ShowLevel();
}

void SoundControl::ShowLevel() {
  button.SetPicture(SoundPicture(SoundWaves(services_.sound.Level())));
}

}  // namespace tindora
