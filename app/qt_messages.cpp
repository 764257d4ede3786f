#include "app/qt_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>

#include "app/game_dialog_style.h"
#include "app/x11_desktop.h"

namespace tindora {

namespace {

// The keys of a yes/no question. Only Y (or a click on Yes) says yes: Enter,
// Space, N and Escape say no, and no button takes the keyboard, so no focus
// order and no key meant for the window behind says yes. A key already held
// when the question opened repeats into it and answers nothing.
class QuestionKeys : public QObject {
 public:
  explicit QuestionKeys(QMessageBox* box) : QObject(box), box_(box) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    switch (key->key()) {
      case Qt::Key_Y:
        answer = QMessageBox::Yes;
        break;
      case Qt::Key_N:
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape:
        answer = QMessageBox::No;
        break;
      default:
        return false;
    }
    if (!key->isAutoRepeat())
      if (QAbstractButton* button = box_->button(answer)) button->click();
    return true;
  }

 private:
  QMessageBox* box_;
};

}  // namespace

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
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    auto* keys = new QuestionKeys(box);
    box->installEventFilter(keys);
    for (QAbstractButton* button : box->buttons()) {
      button->setFocusPolicy(Qt::NoFocus);
      button->clearFocus();  // the default button took it
      button->installEventFilter(keys);
    }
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
  // The keyboard goes to the question, also where no window manager hands it
  // over.
  box->raise();
  box->activateWindow();
  GiveKeyboardWhenShown(box);
}

QMessageBox* QtMessages::OpenBox() const {
  return open_ && open_->isVisible() ? open_.data() : nullptr;
}

}  // namespace tindora
