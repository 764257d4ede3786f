/*
 * Places pictured buttons of 110 by 28, bold at size 10, on a screen. It puts the paged screens'
 * Previous, Next and Close in one row at top 566, 118 pixels apart.
 */
#include "ui/paging_buttons.h"

namespace tindora {

void PlacePictureButton(Window& screen, Button& button, const char* caption,
                        const char* picture, int left, int top, Rgb background) {
  button.SetCaption(caption);
  button.SetPicture(picture);
  button.backColour = background;
  button.font = {10, true};
  button.Move(left, top, 110, 28);
  screen.Add(button);
}

void PlacePagingButtons(Window& screen, Button& previous, Button& next, Button& close,
                        Rgb background) {
  // The lefts 418, 536 and 654 step by 118, which is the 110 width plus an 8-pixel gap.
  PlacePictureButton(screen, previous, "Previous", "history-previous", 418, 566, background);
  PlacePictureButton(screen, next, "Next", "history-next", 536, 566, background);
  PlacePictureButton(screen, close, "Close", "history-close", 654, 566, background);
}

}  // namespace tindora
