#pragma once
// Message boxes and the program's end.
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tindora {

inline constexpr const char* kProgramTitle = "Tindora";

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

class MessageService {
 public:
  virtual ~MessageService() = default;
  // A modal message box. An empty title gives the program's title. The
  // answer arrives through `done` (at once headless, when the player answers
  // on screen); the game's timers keep running meanwhile.
  virtual void ShowMessage(const std::string& prompt, MessageButtons buttons,
                           const std::string& title, std::function<void(MessageAnswer)> done) = 0;
};

// Headless message boxes: answers come from a script (default Ok / Yes).
class ScriptedMessages : public MessageService {
 public:
  struct Shown {
    std::string prompt;
    MessageButtons buttons;
    std::string title;
  };
  void ShowMessage(const std::string& prompt, MessageButtons buttons, const std::string& title,
                   std::function<void(MessageAnswer)> done) override;
  void Answer(MessageAnswer answer) { answers_.push_back(answer); }
  std::vector<Shown> shown;

  // While set, a question stays open, as on screen, until it is answered.
  bool keepOpen = false;
  bool QuestionOpen() const { return static_cast<bool>(open_); }
  void AnswerOpenQuestion(MessageAnswer answer);

 private:
  std::deque<MessageAnswer> answers_;
  std::function<void(MessageAnswer)> open_;
};

// The one orderly way out of the program.
class ProgramControl {
 public:
  virtual ~ProgramControl() = default;
  virtual void EndProgram(int exitStatus) = 0;
  virtual bool Ending() const = 0;
};

class RecordingProgramControl : public ProgramControl {
 public:
  void EndProgram(int exitStatus) override {
    ended = true;
    status = exitStatus;
  }
  bool Ending() const override { return ended; }
  bool ended = false;
  int status = 0;
};

}  // namespace tindora
