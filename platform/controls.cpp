/*
 * Setters store a field and, only when it differs, ask the owning window to repaint the control's
 * window rectangle. Positions add up through the chain of containers. A click first tells the
 * window's input gate, then runs the handler only if the window takes input and the control is
 * clickable.
 */
#include "platform/controls.h"

#include "platform/window.h"

namespace tindora {

Control::Control(ControlKind kind, std::string name, int index)
    : kind_(kind), name_(std::move(name)), index_(index) {}

void Control::Changed() {
  if (owner_) owner_->Invalidate(WindowRect());
}

void Control::Move(int left, int top) {
  Move(left, top, rect_.w, rect_.h);
}

void Control::Move(int left, int top, int width, int height) {
  Rect next{left, top, width, height};
  if (next == rect_) return;
  Changed();  // the old place must be repainted too
  rect_ = next;
  Changed();
}

void Control::SetVisible(bool on) {
  if (visible_ == on) return;
  visible_ = on;
  Changed();
}

void Control::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Changed();
}

void Control::SetCaption(std::string text) {
  if (caption_ == text) return;
  caption_ = std::move(text);
  Changed();
}

void Control::SetPicture(std::string key) {
  if (picture_ == key) return;
  picture_ = std::move(key);
  Changed();
}

void Control::SetDisabledPicture(std::string key) {
  if (disabledPicture_ == key) return;
  disabledPicture_ = std::move(key);
  Changed();
}

void Control::SetContainer(Control* container) {
  // Invalidated before and after, because the window position depends on the container's offset.
  Changed();
  container_ = container;
  Changed();
}

void Control::SetValue(bool on) {
  if (value_ == on) return;
  value_ = on;
  Changed();
}

PixelCanvas& Control::MakeSurface(int width, int height, Rgb background) {
  surface_ = std::make_unique<PixelCanvas>(width, height, background);
  backColour = background;
  transparent = false;
  // Canvas changes come in surface coordinates and are shifted by the control's window position:
  // area x 5 on a control at window x 100 repaints from x 105.
  surface_->onChanged = [this](Rect area) {
    if (!owner_) return;
    Rect r = WindowRect();
    owner_->Invalidate({r.x + area.x, r.y + area.y, area.w, area.h});
  };
  return *surface_;
}

bool Control::ShownOnScreen() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_) return false;
  return true;
}

bool Control::Clickable() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_ || !c->enabled_) return false;
  return true;
}

void Control::Click() {
  // The gate hears of the input even when the click is then ignored.
  if (owner_ && owner_->Gate()) owner_->Gate()->PlayerInput();
  if (owner_ && !owner_->TakesInput()) return;
  if (Clickable() && onClick) onClick();
}

Rect Control::WindowRect() const {
  Rect r = rect_;
  // Only the containers' left and top edges are added; their sizes do not clip the result.
  for (const Control* c = container_; c; c = c->container_) {
    r.x += c->rect_.x;
    r.y += c->rect_.y;
  }
  return r;
}

void Control::Refresh() {
  if (owner_) owner_->Refresh();
}

}  // namespace tindora
