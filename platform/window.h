#pragma once
// A window record: named controls in drawing order (later ones on top),
// loaded on first use, shown modeless or modal, hidden, unloaded.
#include <functional>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/controls.h"
#include "platform/input_gate.h"

namespace tindora {

class Window;

// The front end's side of a window: told when it must show, hide or repaint.
class WindowPresenter {
 public:
  virtual ~WindowPresenter() = default;
  virtual void WindowShown(Window& window) = 0;
  virtual void WindowHidden(Window& window) = 0;
  virtual void WindowUnloaded(Window& window) = 0;
  virtual void WindowChanged(Window& window, Rect area) = 0;  // window coordinates
  virtual void WindowRefresh(Window& window) = 0;             // repaint at once
};

class Window {
 public:
  Window(std::string name, std::string caption, int width, int height);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  int Left() const { return rect_.x; }
  int Top() const { return rect_.y; }
  int Width() const { return rect_.w; }
  int Height() const { return rect_.h; }
  void Move(int left, int top, int width, int height);
  Rgb backColour{128, 0, 0};

  // Registers a control; later ones lie on top.
  void Add(Control& control);
  const std::vector<Control*>& Controls() const { return controls_; }
  Control* Find(const std::string& name, int index = -1) const;

  // The topmost control shown on screen at (x, y) in window coordinates that
  // takes clicks, or nullptr.
  Control* HitTest(int x, int y) const;
  // A click as a player makes it at (x, y); true when a control took it.
  bool ClickAt(int x, int y);

  bool Loaded() const { return loaded_; }
  bool Visible() const { return visible_; }
  bool Modal() const { return modal_; }
  void Load();  // runs onLoad once
  void Show(bool modal = false);
  void Hide();
  void Unload();
  void Refresh();

  std::function<void()> onLoad;
  std::function<void()> onUnload;
  std::function<void()> onPaint;  // the window needs painting (a real expose)
  std::function<void()> onActivate;
  std::function<void()> onDeactivate;

  // The player's input: a window that holds it (design) takes every click
  // and key while shown; the gate says whether this window may take them.
  bool holdsInput = false;
  void SetInputGate(InputGate* gate) { gate_ = gate; }
  InputGate* Gate() const { return gate_; }
  bool TakesInput() const { return !gate_ || gate_->Admits(*this); }

  void SetPresenter(WindowPresenter* presenter) { presenter_ = presenter; }
  WindowPresenter* Presenter() const { return presenter_; }
  void Invalidate(Rect area);

 private:
  std::string name_, caption_;
  Rect rect_;
  std::vector<Control*> controls_;
  bool loaded_ = false, visible_ = false, modal_ = false;
  WindowPresenter* presenter_ = nullptr;
  InputGate* gate_ = nullptr;
};

}  // namespace tindora
