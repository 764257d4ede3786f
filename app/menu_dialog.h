#pragma once
// The player menu as a real dialog: Qt widgets where the menu record puts its
// controls. Clicks go to the record's handlers; the widgets follow the
// record (captions, enabled, selected) through its presenter.
#include <QDialog>
#include <functional>
#include <map>

#include "platform/pictures.h"
#include "platform/window.h"
#include "ui/key_map.h"
#include "ui/player_menu.h"

class QAbstractButton;

namespace tindora {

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

  // WindowPresenter
  void WindowShown(Window& window) override;
  void WindowHidden(Window& window) override;
  void WindowUnloaded(Window& window) override;
  void WindowChanged(Window& window, Rect area) override;
  void WindowRefresh(Window& window) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;  // the dialog's own Escape

 private:
  void Build(const PictureStore& pictures);
  void Bind(Control& control, QWidget* widget);
  // Sets every widget from its control.
  void Follow();

  PlayerMenu& menu_;
  std::map<const Control*, QWidget*> widgets_;
};

}  // namespace tindora
