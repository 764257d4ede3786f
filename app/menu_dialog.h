#pragma once
// The player menu as a real dialog: Qt widgets where the menu record puts its
// controls. Clicks go to the record's handlers; the widgets follow the
// record (captions, enabled, selected) through its presenter. It wears the
// game's look and is scaled with the scene in its parent, over whose centre
// it opens; its layout is the record's, times the scale.
#include <QDialog>
#include <functional>
#include <map>

#include "platform/pictures.h"
#include "platform/window.h"
#include "ui/key_map.h"
#include "ui/player_menu.h"

class QAbstractButton;

namespace tindora {

class ScaledPictures;

class MenuDialog : public QDialog, public WindowPresenter {
  Q_OBJECT

 public:
  // Becomes the menu's presenter; the store must outlive the dialog.
  MenuDialog(PlayerMenu& menu, const PictureStore& pictures, QWidget* parent = nullptr);
  ~MenuDialog() override;

  // The widget that stands for a control of the record.
  QWidget* WidgetFor(const Control& control) const;

  // A key pressed in the dialog, in the game's codes. Keys the game does not
  // take work as in any dialog (Tab, Space on the focused button).
  std::function<KeyOutcome(Key)> onKey;

  // Pictures made for a scaled screen; without them the arrows are the
  // store's own, enlarged. Must outlive the dialog.
  void UseScaledPictures(ScaledPictures* pictures) { scaled_ = pictures; }
  // Lays the dialog out at a scale of its 1x design.
  void SetScale(double scale);
  double Scale() const { return scale_; }

  // WindowPresenter
  void WindowShown(Window& window) override;
  void WindowHidden(Window& window) override;
  void WindowUnloaded(Window& window) override;
  void WindowChanged(Window& window, Rect area) override;
  void WindowRefresh(Window& window) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;  // the dialog's own Escape

 private:
  void Build(const PictureStore& pictures);
  // Places and sizes every widget at the scale.
  void LayOut();
  void Bind(Control& control, QWidget* widget);
  // Sets every widget from its control.
  void Follow();
  // The scale of the scene in the parent, and the place over its centre.
  void FitToParent();
  void ReleaseWindow();

  PlayerMenu& menu_;
  std::map<const Control*, QWidget*> widgets_;
  ScaledPictures* scaled_ = nullptr;
  double scale_ = 0;
};

}  // namespace tindora
