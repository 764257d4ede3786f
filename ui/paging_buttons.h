#pragma once
// The screens' pictured buttons, 110 by 28 like the main window's: Previous,
// Next and Close of the screens that lie over the whole game (the history,
// the rules), in the same places on each so a player finds them where they
// were, and the answers of the small screens over the game.
#include "engine/command.h"
#include "platform/colour.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace tindora {

// One button drawn from its picture at (left, top) of `screen`; the caption
// names it for the keys and for readers. A disabled one shows its picture
// greyed.
void PlacePictureButton(Window& screen, Button& button, const char* caption,
                        const char* picture, int left, int top, Rgb background);

void PlacePagingButtons(Window& screen, Button& previous, Button& next, Button& close,
                        Rgb background);

// Previous, Next and Close of a paged screen, as its buttons; false for a
// command that is not one of them.
template <class PagedScreen>
bool PerformPaging(Command command, PagedScreen& screen) {
  switch (command) {
    case Command::Previous:
      return PerformAs(screen.previousButton, [&] { screen.PreviousClick(); });
    case Command::Next:
      return PerformAs(screen.nextButton, [&] { screen.NextClick(); });
    case Command::Close:
      return PerformAs(screen.closeButton, [&] { screen.CloseClick(); });
    default:
      return false;
  }
}

}  // namespace tindora
