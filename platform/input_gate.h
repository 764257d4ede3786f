#pragma once
// Which window takes the player's clicks and keys. A window that holds the
// input (the score card, the gamble screen) takes them alone while it is
// shown, and so does an open question; the windows behind take none. Every
// click of a control asks its window, so a handler needs no guard of its own
// and windows may be made in any order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace tindora {

class Window;

class InputGate {
 public:
  // The holder shown last lies on top.
  void HolderShown(const Window& window);
  void HolderGone(const Window& window);
  // A question (a message box) is open until it is answered.
  void QuestionOpened() { ++questions_; }
  void QuestionClosed() {
    if (questions_ > 0) --questions_;
  }
  bool QuestionOpen() const { return questions_ > 0; }

  // The window that holds the input now, or nullptr.
  const Window* Holder() const { return holders_.empty() ? nullptr : holders_.back(); }
  // True when a click or key for the window may act.
  bool Admits(const Window& window) const {
    return !QuestionOpen() && (holders_.empty() || holders_.back() == &window);
  }

  // Told of every click and key the player gives, taken or not (the win's
  // showing ends at the first).
  std::function<void()> onPlayerInput;
  void PlayerInput() const {
    if (onPlayerInput) onPlayerInput();
  }

 private:
  std::vector<const Window*> holders_;
  int questions_ = 0;
};

// Questions asked through it hold the input until they are answered.
class GatedMessages : public MessageService {
 public:
  GatedMessages(MessageService& messages, InputGate& gate) : messages_(messages), gate_(gate) {}
  void ShowMessage(const std::string& prompt, MessageButtons buttons, const std::string& title,
                   std::function<void(MessageAnswer)> done) override;

 private:
  MessageService& messages_;
  InputGate& gate_;
  // An answer may arrive after the game is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tindora
