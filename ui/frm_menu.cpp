#include "ui/frm_menu.h"

#include <optional>

#include "engine/scoring.h"
#include "platform/conversions.h"
#include "ui/form1.h"

namespace tindora {

namespace {

constexpr Rgb kFace{192, 192, 192};
// The balance and its sums are kept in 64 bits; halves of the range leave
// room for a sum of two of them.
constexpr std::int64_t kMin = INT64_MIN / 2;
constexpr std::int64_t kMax = INT64_MAX / 2;

std::optional<std::int64_t> WholeCaption(const Control& c) {
  return StrictParseWhole(c.Caption(), kMin, kMax);
}

}  // namespace

frmMenu::frmMenu(Form1& form) : Window("frmMenu", "Player Menu", 252, 194), form_(form) {
  backColour = kFace;
  PlaceControls();
  OnLoad = [this] { FormLoad(); };
  form_.showPlayerMenu = [this] { Open(); };
}

frmMenu::~frmMenu() {
  form_.showPlayerMenu = nullptr;
}

void frmMenu::PlaceControls() {
  auto place = [this](Control& c, Control* container, int left, int top, int width, int height,
                      const char* caption) {
    c.SetContainer(container);
    c.Move(left, top, width, height);
    c.SetCaption(caption);
    c.backColour = kFace;
    Add(c);
  };
  place(Frame3, nullptr, 7, 8, 238, 35, "Game Type");
  place(optGType[0], &Frame3, 25, 17, 71, 14, "Credits");
  place(optGType[1], &Frame3, 126, 16, 71, 14, "Percent");
  place(fraInc, nullptr, 6, 44, 239, 37, "Increment");
  place(optInc[1], &fraInc, 27, 15, 54, 15, "100");
  place(optInc[2], &fraInc, 126, 15, 54, 15, "1000");
  place(fraCreds, nullptr, 6, 87, 240, 67, "Set Credits to");
  place(cmdSet, &fraCreds, 9, 15, 107, 22, "Add Credits");
  txtCredits.font = {13.5, true};
  txtCredits.alignment = Align::Right;
  place(txtCredits, &fraCreds, 115, 24, 81, 25, "1000");
  picAdd.SetPicture("arrow-up");
  place(picAdd, &fraCreds, 208, 21, 27, 15, "");
  picSub.SetPicture("arrow-down");
  place(picSub, &fraCreds, 208, 41, 27, 15, "");
  place(cmdClear, &fraCreds, 9, 39, 108, 24, "Take Out Credits");
  place(cmdExit, nullptr, 115, 161, 106, 25, "Exit");

  for (int i = 0; i <= 1; ++i) optGType[i].OnClick = [this, i] { optGTypeClick(i); };
  for (int i = 1; i <= 2; ++i) optInc[i].OnClick = [this, i] { optIncClick(i); };
  picAdd.OnClick = [this] { picAddClick(); };
  picSub.OnClick = [this] { picSubClick(); };
  cmdSet.OnClick = [this] { cmdSetClick(); };
  cmdClear.OnClick = [this] { cmdClearClick(); };
  cmdExit.OnClick = [this] { cmdExitClick(); };
}

void frmMenu::Open() {
  Show(false);
}

// The design's state, except that the game type shown is the one in force:
// a menu made anew must not offer credits while the game counts percent.
void frmMenu::FormLoad() {
  Increment = 1000;
  txtCredits.SetCaption("1000");
  optInc[1].SetValue(false);
  optInc[2].SetValue(true);
  const bool percent = form_.game.state.PercentMode;
  optGType[0].SetValue(!percent);
  optGType[1].SetValue(percent);
  fraInc.SetEnabled(!percent);
  fraCreds.SetEnabled(!percent);
}

bool frmMenu::GameAtRest() const {
  return form_.game.state.GameReady && !form_.AnimationEnabled() &&
         !form_.game.controls.tmrEndOfGame.Enabled() && !form_.GambleOpen();
}

void frmMenu::optGTypeClick(int Index) {
  GameState& state = form_.game.state;
  // Mid-game the counters belong to the game in flight: the choice snaps
  // back to the type in force.
  if (!GameAtRest()) {
    optGType[0].SetValue(!state.PercentMode);
    optGType[1].SetValue(state.PercentMode);
    return;
  }
  const bool percent = Index == 1;
  optGType[0].SetValue(!percent);
  optGType[1].SetValue(percent);
  // The switch zeroes the counters; credits still in the balance or an
  // uncollected win leave as a take-out, so the meters stay whole.
  form_.BookTakeOutOnEnd();
  form_.game.controls.cmdDoubleUp.SetVisible(false);
  state.DoubUpStake = 0;
  fraCreds.SetEnabled(!percent);
  fraInc.SetEnabled(!percent);
  SetGameType(state, form_.game.controls, percent);
}

void frmMenu::optIncClick(int Index) {
  optInc[1].SetValue(Index == 1);
  optInc[2].SetValue(Index == 2);
  Increment = Index == 1 ? 100 : 1000;
}

void frmMenu::picAddClick() {
  const auto amount = StrictParse(txtCredits.Caption());
  if (!amount || *amount + Increment > static_cast<double>(kMaxAmount)) return;
  txtCredits.SetCaption(PlainForm(*amount + Increment));
}

void frmMenu::picSubClick() {
  const auto amount = StrictParse(txtCredits.Caption());
  if (!amount || *amount < Increment) return;
  txtCredits.SetCaption(PlainForm(*amount - Increment));
}

void frmMenu::cmdSetClick() {
  const auto amount = WholeCaption(txtCredits);
  const auto balance = WholeCaption(form_.game.controls.played);
  if (!amount || !balance) return;
  form_.game.SetPlayedMeter(*amount + *balance);
  form_.meters.AddToCreditsIn(*amount);
}

void frmMenu::cmdClearClick() {
  // While the gamble holds the last win, taking it out would book it twice.
  if (form_.GambleOpen()) return;
  GameControls& c = form_.game.controls;
  const auto lastWin = WholeCaption(c.lblWonValue);
  const auto balance = WholeCaption(c.played);
  if (!lastWin || !balance) return;
  const std::string prompt =
      "taking out Credits to the amount of " + PlainForm(*lastWin + *balance);
  std::weak_ptr<bool> alive = alive_;
  form_.services.messages.ShowMessage(prompt, MessageButtons::YesNo, kProgramTitle,
                                      [this, alive](MessageAnswer answer) {
                                        if (answer != MessageAnswer::Yes || alive.expired()) return;
                                        // The game went on while the question was open: read both
                                        // again, and book nothing once the game counts percent or
                                        // gambles the win.
                                        if (form_.game.state.PercentMode || form_.GambleOpen())
                                          return;
                                        GameControls& c = form_.game.controls;
                                        const auto win = WholeCaption(c.lblWonValue);
                                        const auto credits = WholeCaption(c.played);
                                        if (!win || !credits) return;
                                        form_.meters.AddToCreditsOut(*win + *credits);
                                        form_.meters.AddToCreditsWon(*win);
                                        form_.game.SetPlayedMeter(0);
                                        form_.game.SetLastWin(0);
                                        c.cmdDoubleUp.SetVisible(false);
                                      });
}

void frmMenu::cmdExitClick() {
  Hide();
}

void frmMenu::CloseBoxClick() {
  Unload();
}

}  // namespace tindora
