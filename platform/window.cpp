#include "platform/window.h"

namespace tindora {

Window::Window(std::string name, std::string caption, int width, int height)
    : name_(std::move(name)), caption_(std::move(caption)), rect_{0, 0, width, height} {}

Window::~Window() {
  if (gate_) gate_->HolderGone(*this);
}

void Window::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Invalidate({0, 0, rect_.w, rect_.h});
}

void Window::Move(int left, int top, int width, int height) {
  rect_ = {left, top, width, height};
  Invalidate({0, 0, width, height});
}

void Window::Add(Control& control) {
  control.SetOwner(this);
  controls_.push_back(&control);
}

Control* Window::Find(const std::string& name, int index) const {
  for (Control* c : controls_)
    if (c->Name() == name && c->Index() == index) return c;
  return nullptr;
}

Control* Window::HitTest(int x, int y) const {
  // A control is clipped by its containers: the point must lie inside each.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    Control* c = *it;
    if (!c->ShownOnScreen()) continue;
    bool inside = true;
    for (const Control* k = c; k && inside; k = k->Container())
      inside = k->WindowRect().Contains(x, y);
    if (!inside) continue;
    // Containers without a click handler let the click through to what lies
    // under them only when nothing inside them was hit; labels and pictures
    // without a handler still take the click, as windowless controls do.
    if (c->Kind() == ControlKind::Frame || (c->Kind() == ControlKind::PictureBox && !c->onClick))
      continue;
    return c->Clickable() ? c : nullptr;
  }
  return nullptr;
}

bool Window::ClickAt(int x, int y) {
  Control* c = HitTest(x, y);
  if (!c) {
    if (gate_) gate_->PlayerInput();
    return false;
  }
  c->Click();
  return true;
}

void Window::Load() {
  if (loaded_) return;
  loaded_ = true;
  if (onLoad) onLoad();
}

void Window::Show(bool modal) {
  Load();
  modal_ = modal;
  visible_ = true;
  if (holdsInput && gate_) gate_->HolderShown(*this);
  if (presenter_) presenter_->WindowShown(*this);
}

void Window::Hide() {
  if (!visible_) return;
  visible_ = false;
  if (gate_) gate_->HolderGone(*this);
  if (presenter_) presenter_->WindowHidden(*this);
}

void Window::Unload() {
  if (!loaded_) return;
  visible_ = false;
  loaded_ = false;
  if (gate_) gate_->HolderGone(*this);
  if (onUnload) onUnload();
  if (presenter_) presenter_->WindowUnloaded(*this);
}

void Window::Refresh() {
  if (presenter_) presenter_->WindowRefresh(*this);
}

void Window::Invalidate(Rect area) {
  if (presenter_ && visible_) presenter_->WindowChanged(*this, area);
}

}  // namespace tindora
