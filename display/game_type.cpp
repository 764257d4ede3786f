/*
 * Zeroes the five meter labels, names the played counter "Played" or "Credits", and shows the five
 * return and percent controls only under the "Percent" type.
 */
#include "display/game_type.h"

#include <initializer_list>

namespace tindora {

void SetGameType(GameControls& controls, bool percent) {
  for (Label* meter : {&controls.betValueLabel, &controls.wonValueLabel, &controls.playedMeterLabel,
                       &controls.scoredMeterLabel, &controls.returnPercentLabel})
    meter->SetCaption("0");
  controls.playedCaptionLabel.SetCaption(percent ? "Played" : "Credits");
  // Some of these are labels, so the initializer_list names a common Control* type.
  for (Control* shown : std::initializer_list<Control*>{
           &controls.returnCaptionLabel, &controls.scoredMeterLabel, &controls.percentCaptionLabel,
           &controls.returnPercentLabel, &controls.percentSignLabel})
    shown->SetVisible(percent);
}

}  // namespace tindora
