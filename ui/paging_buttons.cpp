#include "ui/paging_buttons.h"

namespace tindora {

void PlacePagingButtons(Window& screen, Button& previous, Button& next, Button& close,
                        Rgb background) {
  // A disabled one shows its picture greyed.
  auto place = [&](Button& b, const char* caption, const char* picture, int left) {
    b.SetCaption(caption);
    b.SetPicture(picture);
    b.backColour = background;
    b.font = {10, true};
    b.Move(left, 566, 110, 28);
    screen.Add(b);
  };
  place(previous, "Previous", "history-previous", 418);
  place(next, "Next", "history-next", 536);
  place(close, "Close", "history-close", 654);
}

}  // namespace tindora
