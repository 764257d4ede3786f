#pragma once
// The one way an internal failure ends the game: a message with only an OK
// button, and once it is answered the program ends with status 1.
#include <string>

#include "platform/messages.h"

namespace tindora {

// An empty title gives the program's title. Nothing more is shown once the
// program is already ending.
void FailAndEnd(MessageService& messages, ProgramControl& program, const std::string& message,
                const std::string& title = "");

}  // namespace tindora
