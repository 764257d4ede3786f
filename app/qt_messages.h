#pragma once
// Message boxes as real QMessageBoxes: modal to the game's window, opened
// without a nested event loop; the answer arrives when the player clicks.
// They wear the game's look at the scale of the scene, over its centre.
#include <QPointer>
#include <QWidget>

#include "platform/messages.h"

class QMessageBox;

namespace tindora {

class QtMessages : public MessageService {
 public:
  explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParentWidget(QWidget* parent) { parent_ = parent; }

  void ShowMessage(const std::string& prompt, MessageButtons buttons, const std::string& title,
                   std::function<void(MessageAnswer)> done) override;

  // The box opened last while it is still open (for tests and shutdown).
  QMessageBox* OpenBox() const;

 private:
  QPointer<QWidget> parent_;
  QPointer<QMessageBox> open_;
};

}  // namespace tindora
