#include "platform/messages.h"

namespace tindora {

void ScriptedMessages::ShowMessage(const std::string& prompt, MessageButtons buttons,
                                   const std::string& title,
                                   std::function<void(MessageAnswer)> done) {
  // Recorded as the player would see it: no title of its own shows the
  // program's title.
  shown.push_back({prompt, buttons, title.empty() ? std::string(kProgramTitle) : title});
  MessageAnswer answer = buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  if (keepOpen) {
    open_ = std::move(done);
    return;
  }
  if (done) done(answer);
}

void ScriptedMessages::AnswerOpenQuestion(MessageAnswer answer) {
  auto done = std::move(open_);
  open_ = nullptr;
  if (done) done(answer);
}

}  // namespace tindora
