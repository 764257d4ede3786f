/*
 * Keeps the gate's stack of holder windows and counts the questions opened through GatedMessages.
 */
#include "platform/input_gate.h"

#include <algorithm>

namespace tindora {

void InputGate::HolderShown(const Window& window) {
  // Removing first means a window shown again moves to the top instead of being listed twice.
  HolderGone(window);
  holders_.push_back(&window);
}

void InputGate::HolderGone(const Window& window) {
  holders_.erase(std::remove(holders_.begin(), holders_.end(), &window), holders_.end());
}

void GatedMessages::ShowMessage(const std::string& prompt, MessageButtons buttons,
                                const std::string& title, std::function<void(MessageAnswer)> done) {
  gate_.QuestionOpened();
  std::weak_ptr<bool> alive = alive_;
  messages_.ShowMessage(prompt, buttons, title,
                        [this, alive, done = std::move(done)](MessageAnswer answer) {
                          // The weak pointer expires when this GatedMessages and its alive_ flag
                          // are destroyed, so a late answer never touches gate_ through a dead
                          // object.
                          if (!alive.expired()) gate_.QuestionClosed();
                          if (done) done(answer);
                        });
}

}  // namespace tindora
