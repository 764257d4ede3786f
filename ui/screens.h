#pragma once
// The screens the main window opens over the game or beside it: the one way
// from the main window to the others. The assembly implements it; a screen
// added later is one more opening here and one line there.
namespace tindora {

class Screens {
 public:
  virtual ~Screens() = default;
  // The player menu beside the game, modeless.
  virtual void OpenPlayerMenu() = 0;
  virtual bool PlayerMenuOpen() const = 0;
  // A fresh score card, modal.
  virtual void OpenScoreCard() = 0;
  // The recalled games and the rules; each opens only while the game is
  // quiet. True when shown.
  virtual bool OpenHistory() = 0;
  virtual bool OpenRules() = 0;
  // The gamble on the last win: opened by its button, or shown again at
  // start-up when the last run left it open.
  virtual void OpenGamble() = 0;
  virtual void ResumeGamble() = 0;
  // The choice of auto play's games and limits, over the game.
  virtual void OpenAutoPlayChoice() = 0;
  // The reality check's question over the game (the menu gives way).
  virtual void OpenRealityCheck() = 0;
  // The program's orderly end with its exit status: every window closes.
  virtual void EndProgram(int status) = 0;
};

// Screens that hand every opening on to others: a stand-in that takes over
// some openings (a session's player answering the menu) derives from it.
class PassingScreens : public Screens {
 public:
  // Set before the first opening.
  Screens* to = nullptr;

  void OpenPlayerMenu() override { to->OpenPlayerMenu(); }
  bool PlayerMenuOpen() const override { return to->PlayerMenuOpen(); }
  void OpenScoreCard() override { to->OpenScoreCard(); }
  bool OpenHistory() override { return to->OpenHistory(); }
  bool OpenRules() override { return to->OpenRules(); }
  void OpenGamble() override { to->OpenGamble(); }
  void ResumeGamble() override { to->ResumeGamble(); }
  void OpenAutoPlayChoice() override { to->OpenAutoPlayChoice(); }
  void OpenRealityCheck() override { to->OpenRealityCheck(); }
  void EndProgram(int status) override { to->EndProgram(status); }
};

}  // namespace tindora
