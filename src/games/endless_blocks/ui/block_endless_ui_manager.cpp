/*
 * Turns cleared lines into points and feedback, moves the bar towards the next milestone, and
 * leads the tutorial. A placement enters through IncreaseScore, which starts the effects and
 * passes the points to UpdateScore. That starts the bar's tween, and the milestone is checked when
 * the tween completes. The total score and the current milestone record are shared by these steps,
 * and the record is empty once no milestone is left. The tutorial step is static and so outlives
 * the object, while its completion is kept in the save data.
 */
#include "games/endless_blocks/ui/block_endless_ui_manager.h"

#include <fmt/format.h>

#include "foundation/config/config_manager.h"
#include "foundation/feedback/sounds.h"
#include "foundation/feedback/vibration_manager.h"
#include "games/endless_blocks/game_play.h"
#include "games/endless_blocks/tray/block_shapes_controller.h"
#include "games/endless_blocks/ui/effects.h"
#include "shell/shell.h"

namespace qm::Quarnel {
namespace {

// One line gives 20, two give 80 and three give 120.
constexpr int kSingleLinePoints = 20;
constexpr int kPointsPerLineOfSeveral = 40;
constexpr float kComboSeconds = 5;

// By the number of lines cleared, from one up.
struct Jolt {
  float strength;
  HapticType haptic;
};
constexpr std::array<Jolt, 6> kJolts{{{10, HapticType::Light},
                                      {30, HapticType::Selection},
                                      {60, HapticType::Medium},
                                      {80, HapticType::Heavy},
                                      {80, HapticType::Heavy},
                                      {80, HapticType::Heavy}}};
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakesPerSecond = 100;

constexpr float kBarSeconds = 0.3f;
constexpr float kLeastBarShare = 0.135f;  // So that its round end always shows.
constexpr float kBeamThickness = 190;
constexpr float kScoreInset = 70;  // Keeps a floating score over the board.

constexpr float kHandWaitSeconds = 1;
constexpr float kHandMoveSeconds = 2;
constexpr float kRowTintDelay = 0.4f;

BlockEndlessDataGameSave& Save() { return DataGameSave::data.dataBlockEndlessSave; }

}  // namespace

BlockEndlessUIManager::BlockEndlessUIManager(const Parts& parts)
    : _parts(parts),
      _scorePool("Floating Score", [](Object& root) { root.Add<BlockEndlessScoreEffect>(); }),
      _barPool("Line Bar", [length = parts.fxParent->Size().x](Object& root) {
        // The size must be set before FxHandler is added, because its constructor reads the width
        // to spread the sparks.
        root.SetSize({length, kBeamThickness});
        root.Add<FxHandler>();
      }) {}

// The score is zeroed first, since the milestone and the best score below are worked out from it.
// The tutorial comes last because it starts a game on the board.
void BlockEndlessUIManager::ResetGame() {
  _totalScore = 0;
  _parts.txtScoreProgress->SetText("Score: 0");
  AimAtNextMilestone();
  UpdateHighScore();
  _parts.blockUI->SetActive(!Save().IsTutorial);
  if (!Save().IsTutorial) ShowTutorial();
}

void BlockEndlessUIManager::StartGame() { MinigameScreenManager::Instance()->ShowPlayView(); }

// --- Score ---

void BlockEndlessUIManager::IncreaseScore(int linesCleared, Vec2 scoreFxPosition) {
  // A placement that clears nothing breaks the combo at once, without waiting for its timer.
  if (linesCleared <= 0) return EndCombo();
  const int points = linesCleared == 1 ? kSingleLinePoints : kPointsPerLineOfSeveral * linesCleared;
  ShowFloatingScore(points, scoreFxPosition);
  UpdateScore(points);
  StartCombo();
  Sounds::PlaySound(Sounds::Sfx_BlockEndless_GetPoint);

  // The table ends at six lines. Seven would still score 280 but bring neither shake nor
  // vibration.
  if (linesCleared > std::ssize(kJolts)) return;
  const Jolt& jolt = kJolts[linesCleared - 1];
  _shake.Complete();  // A shake ends where it began, so it must not begin in the middle of another.
  _shake = TweenShake(_parts.groupGamePlay, jolt.strength, kShakeSeconds, kShakesPerSecond);
  VibrationManager::OnVibrateValue(jolt.haptic);
}

// `position` is in world space. It is converted to the effect parent's space and then held 70
// units inside its edges.
void BlockEndlessUIManager::ShowFloatingScore(int points, Vec2 position) {
  Object& effect = _scorePool.Spawn(_parts.fxParent);
  effect.SetPosition(
      _parts.fxParent->LocalRect().Grown(-kScoreInset).Clamp(_parts.fxParent->ToLocal(position)));
  effect.Get<BlockEndlessScoreEffect>()->Init(
      points, [this, spawned = Ref<Object>(effect)] { _scorePool.Despawn(spawned); });
}

void BlockEndlessUIManager::SpawnFXBar(Vec2 position, bool isVertical) {
  Object& bar = _barPool.Spawn(_parts.fxParent);
  // Set on every spawn, for a reused bar may still have the rotation of its last line.
  bar.SetRotation(isVertical ? 90 : 0);
  bar.SetWorldPosition(position);
  bar.Get<FxHandler>()->Play([this, spawned = Ref<Object>(bar)] { _barPool.Despawn(spawned); });
}

void BlockEndlessUIManager::UpdateScore(int score) {
  _totalScore += score;
  _parts.txtScoreProgress->SetText(fmt::format("Score: {}", _totalScore));
  UpdateHighScore();
  // After the last milestone the bar stays full and there is nothing left to check.
  if (!_config) return;

  // Keeps the bar between its least fill and the milestone. For a milestone range of 500 to 1500
  // the least value is 635, so a score of 560 shows as 635, 900 as 900 and 1600 as 1500.
  const float target = std::max(_sliderMinValue, static_cast<float>(std::min(_totalScore, _config->score)));
  // One tween at a time, so that none outlives the milestone it was started for.
  _sliderTween.Stop();
  _sliderTween = TweenValue(_parts.scoreSlider->Value(), target, kBarSeconds, [this](float value) {
                   _parts.scoreSlider->SetValue(value);
                 }).OnComplete([this] { CheckMilestone(); });
}

void BlockEndlessUIManager::UpdateHighScore() {
  Save().UpdateHighScore(_totalScore);
  _parts.txtHighScore->SetText(fmt::format("Best score : {}", Save().HighestScore));
}

// --- Milestones ---

void BlockEndlessUIManager::CheckMilestone() {
  if (!_config || _totalScore < _config->score) return;
  // The popup takes the reward of the current milestone before Show returns.
  PopupWin::Show(WinType::Reward, {}, {}, PopupSize::Long);
  // Has to follow Show, because it replaces the shared record that the popup takes its reward
  // from.
  AimAtNextMilestone();
}

// The bar's range starts at the current score, not at zero, so it shows the progress made since
// this call. Without a further milestone the range of 0 to 1 with value 1 draws a full bar.
void BlockEndlessUIManager::AimAtNextMilestone() {
  _config = ConfigManager::GetBlockEndlessMilestoneConfig(_totalScore);
  _parts.txtMilestone->SetText(_config ? std::to_string(_config->score) : "");
  _parts.txtReward->SetText(_config ? fmt::format("+{}", _config->reward) : "MAX");
  if (_config) {
    InitSliderValue(_totalScore, _config->score);
    Q4RGameStatics::BlockEndlessMilestonesConfig = _config;
  } else {
    _parts.scoreSlider->SetRange(0, 1);
    _parts.scoreSlider->SetValue(1);
  }
}

// The least value lies 13.5 percent into the range: 500 to 1500 gives 500 + 0.135 * 1000 = 635.
// The bar stands still until the score passes it.
void BlockEndlessUIManager::InitSliderValue(float min, float max) {
  _sliderMinValue = Lerp(min, max, kLeastBarShare);
  _parts.scoreSlider->SetRange(min, max);
  _parts.scoreSlider->SetValue(_sliderMinValue);
}

// --- Combo ---

void BlockEndlessUIManager::StartCombo() {
  // Each scoring placement restarts the full five seconds, so the count grows as long as the next
  // one comes in time.
  _comboTimer = kComboSeconds;
  ++_comboX;
}

void BlockEndlessUIManager::EndCombo() {
  _comboTimer = 0;
  _comboX = 0;
}

void BlockEndlessUIManager::UpdateCombo() {
  _comboTimer -= Time::Delta();
  if (_comboTimer <= 0) EndCombo();
}

// --- Tutorial ---

int BlockEndlessUIManager::TutorialStep() const {
  // The saved flag wins over the static step, which begins at the column step whenever the app
  // starts.
  return Save().IsTutorial ? kTutorialDone : saveTutorialStep;
}

void BlockEndlessUIManager::ShowTutorial() {
  GamePlay::Instance()->StartGame(GamePlay::kSmallBoard);
  // Asks for the first step, but SetTutorialStep keeps the furthest one reached. After a restart
  // in the row step this sets up the row step again.
  SetTutorialStep(kColumnStep);
  // After a restart halfway the script has just begun again, and the tray must begin with it.
  if (TutorialStep() == kRowStep) GamePlay::Instance()->Tray().FocusFill();
  PointHandAtLine();
}

void BlockEndlessUIManager::PointHandAtLine() {
  const Ref<Object> hand = _parts.handTutorial;
  // The row and the column of the tutorial cross in this cell, so the same target serves both
  // steps.
  const Vec2 cell = GamePlay::Instance()->BlockAt({kTutorialLine, kTutorialLine}).WorldPosition();
  hand->SetActive(true);
  hand->Sequence()
      .AppendInterval(kHandWaitSeconds)
      .Append(TweenPosition(hand, hand->Parent()->ToLocal(cell), kHandMoveSeconds).Ease(Ease::OutSine))
      .Loops(Tween::kForever);
}

// From the last step this moves on to kTutorialDone and still returns true. Only later calls
// return false.
bool BlockEndlessUIManager::AdvanceTutorial() {
  if (TutorialStep() >= kTutorialDone) return false;
  SetTutorialStep(TutorialStep() + 1);
  return true;
}

// Sets up the screen and the board for the step in force, which may be later than `step`. Whatever
// comes after the row step counts as the end of the tutorial.
void BlockEndlessUIManager::SetTutorialStep(int step) {
  GamePlay& game = *GamePlay::Instance();
  saveTutorialStep = std::max(step, saveTutorialStep);
  if (saveTutorialStep == kColumnStep) {
    _parts.txtInstruction->SetText("Fill the column to clear it");
    game.TutorialCol(true);
    return;
  }
  // Drops the shapes queued for the step before, so that they are not dealt into this one.
  game.Tray().ClearUpComingShape();
  _parts.handTutorial->SetActive(false);
  if (saveTutorialStep == kRowStep) {
    _parts.txtInstruction->SetText("Now fill the row");
    game.TutorialCol(false);
    After(kRowTintDelay, [] { GamePlay::Instance()->TutorialRow(true); });
    return;
  }
  // From here TutorialStep reports the tutorial as done. Saving below keeps it so for the next
  // launch.
  Save().IsTutorial = true;
  game.TutorialRow(false);
  DataGameSave::SaveToLocal();
  _parts.blockUI->SetActive(false);
}

}  // namespace qm::Quarnel
