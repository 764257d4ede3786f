/*
 * AddControls sets each control's container and adds it to the window before any positions are
 * computed. MoveToPlaces can then be run again on its own after the window's size changes.
 */
#include "platform/layout.h"

#include "platform/conversions.h"

namespace tindora {

void AddControls(Window& window, std::span<const Place> places) {
  for (const Place& p : places) {
    p.control.SetContainer(p.container);
    window.Add(p.control);
  }
  MoveToPlaces(window, places);
}

void MoveToPlaces(const Window& window, std::span<const Place> places) {
  for (const Place& p : places) {
    const Rect r = p.rect;
    // The edges come from the control's container when it has one, else from the window.
    const int width = p.container ? p.container->Width() : window.Width();
    const int height = p.container ? p.container->Height() : window.Height();
    switch (p.anchor) {
      case Anchor::TopLeft:
        p.control.Move(r.x, r.y, r.w, r.h);
        break;
      case Anchor::TopRight:
        p.control.Move(width + r.x, r.y, r.w, r.h);
        break;
      case Anchor::BottomRight:
        p.control.Move(width + r.x, height + r.y, r.w, r.h);
        break;
      case Anchor::Centre:
        // Half the free space each way, e.g. a width of 800 and a w of 150 give a left of 325.
        p.control.Move(static_cast<int>(IntegerPart(width / 2.0 - r.w / 2.0)),
                       static_cast<int>(IntegerPart(height / 2.0 - r.h / 2.0)), r.w, r.h);
        break;
    }
  }
}

}  // namespace tindora
