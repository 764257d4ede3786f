/*
 * Shows an internal failure as a message with only an OK button, and ends the program with status
 * 1 from the answer's callback.
 */
#include "engine/failure.h"

namespace tindora {

void FailAndEnd(MessageService& messages, ProgramControl& program, const std::string& message,
                const std::string& title) {
  if (program.Ending()) return;
  messages.ShowMessage(message, MessageButtons::Ok, title,
                       [&program](MessageAnswer) { program.EndProgram(1); });
}

}  // namespace tindora
