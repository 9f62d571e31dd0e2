#include "games/tic_tac_toe/match/powerups.h"

#include "games/tic_tac_toe/match/game_mode.h"
#include "services/analytics/analytics_manager.h"
#include "shell/shell.h"

namespace qm::Noughtix {
namespace {

ItemGameSave& Stock() { return DataGameSave::data.itemMiniGameSave; }

void ShowCount(const PowerupView& view, int count) {
  view.amount->SetText(std::to_string(count));
  view.countBg->SetActive(count > 0);
  view.refill->SetActive(count <= 0 && !Q4RSDKSettings::Load().CheatAds);
}

}  // namespace

TTTPowerups::TTTPowerups(const PowerupView& undo, const PowerupView& hint) : _undo(undo), _hint(hint) {
  _undo.button->AddListener(*this, [this] { Undo(); });
  _hint.button->AddListener(*this, [this] { Hint(); });
}

void TTTPowerups::Update() {
  UndoButton().Interactable = IsUndoAvailable();
  HintButton().Interactable = IsHintAvailable();
}

bool TTTPowerups::IsHintAvailable() const { return GameMode->CanReceiveInput(); }

// Only a move of the player's own is taken back: not the opening marks, and not the opponent's first move.
bool TTTPowerups::IsUndoAvailable() const {
  return GameMode->CanReceiveInput() && GameMode->Board()->CanUndoLastMove();
}

void TTTPowerups::UpdateUndosAndHints() {
  ShowCount(_undo, Stock().undoTicTacToe);
  ShowCount(_hint, Stock().hintTicTacToe);
}

void TTTPowerups::Undo() {
  if (IsUndoAvailable()) Spend(Stock().undoTicTacToe, "reward_tictactoe_undo", [this] { DoUndo(); });
}

void TTTPowerups::Hint() {
  if (IsHintAvailable()) Spend(Stock().hintTicTacToe, "reward_tictactoe_hint", [this] { DoHint(); });
}

void TTTPowerups::Spend(int& count, const char* adPlace, Action use) {
  if (count <= 0) return OfferRewardedAd(*this, 0, adPlace, std::move(use));
  --count;
  use();
  UpdateUndosAndHints();
}

// Both ask again, since the match may have moved on by the time an ad pays.
void TTTPowerups::DoUndo() {
  if (!IsUndoAvailable()) return;
  GameMode->Undo();
  Q4RAnalyticsManager::LogEvent(Q4RAnalyticsManager::CLICK_UNDO_TICTACTOE);
}

void TTTPowerups::DoHint() {
  if (!IsHintAvailable()) return;
  GameMode->Hint();
  Q4RAnalyticsManager::LogEvent(Q4RAnalyticsManager::CLICK_HINT_TICTACTOE);
}

}  // namespace qm::Noughtix
