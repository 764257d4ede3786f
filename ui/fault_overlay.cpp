#include "ui/fault_overlay.h"

#include <algorithm>

namespace tindora {

namespace {

// The main window's fault in its yellow on the game's maroon, inside the
// reality check's orange rim so it stands apart from the screen beneath.
constexpr Rgb kBackground{128, 0, 0};
constexpr Rgb kRim{255, 200, 60};
constexpr Rgb kYellow{255, 255, 0};
constexpr int kRimWidth = 3;

}  // namespace

FaultOverlay::FaultOverlay(WindowPresenter* scene)
    : Window("FaultOverlay", "Fault", kPlace.w, kPlace.h), onTop_(*this, scene) {
  Move(kPlace.x, kPlace.y, kPlace.w, kPlace.h);
  backColour = kRim;
  frameLabel.transparent = false;
  frameLabel.backColour = kBackground;
  frameLabel.Move(kRimWidth, kRimWidth, kPlace.w - 2 * kRimWidth, kPlace.h - 2 * kRimWidth);
  Add(frameLabel);
  messageLabel.font = {13.5, true};
  messageLabel.foreColour = kYellow;
  messageLabel.transparent = true;
  messageLabel.alignment = Align::Centre;
  messageLabel.wordWrap = true;
  messageLabel.Move(12, 6, kPlace.w - 24, kPlace.h - 12);
  Add(messageLabel);
  SetPresenter(&onTop_);
}

void FaultOverlay::Attach(const Game& game, const Window& base, PlayerMenu& menu) {
  game_ = &game;
  base_ = &base;
  menu_ = &menu;
  Update();
}

void FaultOverlay::GameChanged(News news) {
  // The gamble's amount is part of the text.
  if (Tells(news, News::Fault | News::Money | News::Gamble)) Update();
}

void FaultOverlay::Update() {
  if (!game_) return;
  // A hold, not what the start found: that stays on the main window.
  const std::string text = game_->Held() ? game_->FaultText() : std::string();
  menu_->ShowFault(text);
  if (text.empty() || !onTop_.Covers(*base_)) {
    Hide();
    return;
  }
  messageLabel.SetCaption(text);
  // A window shown after it lies above it: shown again, it is on top.
  if (Visible() && !onTop_.OverlayOnTop()) Hide();
  if (!Visible()) Show();
}

void FaultOverlay::OnTop::WindowShown(Window& window) {
  if (scene_) scene_->WindowShown(window);
  if (std::find(shown_.begin(), shown_.end(), &window) == shown_.end()) shown_.push_back(&window);
  if (&window != &overlay_) overlay_.Update();
}

void FaultOverlay::OnTop::WindowHidden(Window& window) {
  if (scene_) scene_->WindowHidden(window);
  Gone(window);
}

void FaultOverlay::OnTop::WindowUnloaded(Window& window) {
  if (scene_) scene_->WindowUnloaded(window);
  Gone(window);
}

void FaultOverlay::OnTop::Gone(Window& window) {
  shown_.erase(std::remove(shown_.begin(), shown_.end(), &window), shown_.end());
  if (&window != &overlay_) overlay_.Update();
}

void FaultOverlay::OnTop::WindowChanged(Window& window, Rect area) {
  if (scene_) scene_->WindowChanged(window, area);
}

void FaultOverlay::OnTop::WindowRefresh(Window& window) {
  if (scene_) scene_->WindowRefresh(window);
}

bool FaultOverlay::OnTop::Covers(const Window& base) const {
  return std::any_of(shown_.begin(), shown_.end(),
                     [&](const Window* w) { return w != &base && w != &overlay_; });
}

}  // namespace tindora
