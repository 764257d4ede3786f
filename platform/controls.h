#pragma once
// The controls of a window as plain records. The game logic reads and writes
// them as the game runs; a front end draws them and turns input into
// clicks. Every change tells the owning window, so the front end repaints
// only when something changed.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/colour.h"
#include "platform/pixel_canvas.h"

namespace tindora {

class Window;

enum class ControlKind { Label, Button, Image, PictureBox, OptionButton, CheckBox, Frame };
enum class Align { Left, Right, Centre };

struct Font {
  double points = 8.25;
  bool bold = false;
  friend bool operator==(const Font&, const Font&) = default;
};

class Control {
 public:
  Control(ControlKind kind, std::string name, int index = -1);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }

  int Left() const { return rect_.x; }
  int Top() const { return rect_.y; }
  int Width() const { return rect_.w; }
  int Height() const { return rect_.h; }
  Rect Bounds() const { return rect_; }  // relative to the container
  void Move(int left, int top);
  void Move(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string text);

  // Pictures by asset key; empty for none. A button shows its disabled
  // picture while disabled.
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string key);
  const std::string& DisabledPicture() const { return disabledPicture_; }
  void SetDisabledPicture(std::string key);

  Control* Container() const { return container_; }
  void SetContainer(Control* container);

  // Label and caption styling, fixed at design time.
  Font font;
  Rgb foreColour{0, 0, 0};
  bool transparent = true;  // labels: no background of their own
  Rgb backColour{192, 192, 192};
  Align alignment = Align::Left;
  bool autoSize = false;  // labels sized to their text
  // Labels: the caption wrapped at words, centred in the box, and set
  // smaller when it would not fit whole.
  bool wordWrap = false;
  bool stretch = false;  // images scale their picture to their size

  // Option buttons: selected.
  bool Value() const { return value_; }
  void SetValue(bool on);

  // The reel window's drawing surface (picture boxes that are drawn on).
  PixelCanvas* Surface() const { return surface_.get(); }
  PixelCanvas& MakeSurface(int width, int height, Rgb background);

  std::function<void()> onClick;
  // A click as the player makes it: ignored when hidden or disabled (also
  // through a hidden or disabled container), and while another window holds
  // the input.
  void Click();
  bool Clickable() const;
  bool ShownOnScreen() const;  // visible, and so is every container

  // Position relative to the window.
  Rect WindowRect() const;
  // repaint at once (a label's Refresh).
  void Refresh();

  void SetOwner(Window* window) { owner_ = window; }

 protected:
  void Changed();

 private:
  ControlKind kind_;
  std::string name_;
  int index_;
  Rect rect_;
  bool visible_ = true;
  bool enabled_ = true;
  bool value_ = false;
  std::string caption_, picture_, disabledPicture_;
  Control* container_ = nullptr;
  Window* owner_ = nullptr;
  std::unique_ptr<PixelCanvas> surface_;
};

struct Label : Control {
  explicit Label(std::string name, int index = -1)
      : Control(ControlKind::Label, std::move(name), index) {}
};
struct Button : Control {
  explicit Button(std::string name, int index = -1)
      : Control(ControlKind::Button, std::move(name), index) {}
};
struct Image : Control {
  explicit Image(std::string name, int index = -1)
      : Control(ControlKind::Image, std::move(name), index) {}
};
struct PictureBox : Control {
  explicit PictureBox(std::string name, int index = -1)
      : Control(ControlKind::PictureBox, std::move(name), index) {}
};
struct OptionButton : Control {
  explicit OptionButton(std::string name, int index = -1)
      : Control(ControlKind::OptionButton, std::move(name), index) {}
};
// On or off by itself (Value), unlike an option of a group.
struct CheckBox : Control {
  explicit CheckBox(std::string name, int index = -1)
      : Control(ControlKind::CheckBox, std::move(name), index) {}
};
struct Frame : Control {
  explicit Frame(std::string name, int index = -1)
      : Control(ControlKind::Frame, std::move(name), index) {}
};

// A picture per text key.
struct ImageList {
  std::map<std::string, std::string> pictures;  // key -> asset key
};

}  // namespace tindora
