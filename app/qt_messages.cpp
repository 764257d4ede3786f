#include "app/qt_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "app/game_dialog_style.h"
#include "app/x11_desktop.h"

namespace tindora {

void QtMessages::ShowMessage(const std::string& prompt, MessageButtons buttons,
                             const std::string& title, std::function<void(MessageAnswer)> done) {
  // A box asked from a dialog of the game's (the Player Menu) belongs to it,
  // so that the keyboard goes from the dialog to the box.
  QWidget* owner = parent_.data();
  QWidget* active = QApplication::activeWindow();
  for (QWidget* w = active; w && owner; w = w->parentWidget())
    if (w == owner) {
      owner = active;
      break;
    }
  auto* box = new QMessageBox(owner);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowTitle(QString::fromStdString(title.empty() ? kProgramTitle : title));
  box->setText(QString::fromStdString(prompt));
  box->setIcon(QMessageBox::NoIcon);
  const bool yesNo = buttons == MessageButtons::YesNo;
  if (yesNo) {
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
  } else {
    box->setStandardButtons(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
  }
  box->setWindowModality(parent_ ? Qt::WindowModal : Qt::ApplicationModal);
  QObject::connect(box, &QMessageBox::finished, box,
                   [box, yesNo, owner = QPointer<QWidget>(owner), done = std::move(done)] {
                     // The keyboard goes back to the window the question came from.
                     if (owner) {
                       owner->activateWindow();
                       GiveKeyboardWhenShown(owner);
                     }
                     MessageAnswer answer = yesNo ? MessageAnswer::No : MessageAnswer::Ok;
                     if (yesNo && box->standardButton(box->clickedButton()) == QMessageBox::Yes)
                       answer = MessageAnswer::Yes;
                     if (done) done(answer);
                   });
  // In the game's look, at the scale of the scene it covers, over its centre.
  const double scale = parent_ ? SceneScaleIn(*parent_) : 1.0;
  box->setFont(GameDialogFont(scale));
  box->setStyleSheet(GameDialogStyleSheet(scale));
  for (QAbstractButton* button : box->buttons()) {
    button->setFont(GameDialogFont(scale));
    button->setIcon(QIcon());  // the game's buttons carry only their word
  }
  open_ = box;
  box->open();  // returns at once: the game's timers keep running
  if (parent_) CentreOverScene(*box, *parent_);
  // The keyboard goes to the question (Enter answers yes, Escape no), also
  // where no window manager hands it over.
  box->raise();
  box->activateWindow();
  GiveKeyboardWhenShown(box);
}

QMessageBox* QtMessages::OpenBox() const {
  return open_ && open_->isVisible() ? open_.data() : nullptr;
}

}  // namespace tindora
