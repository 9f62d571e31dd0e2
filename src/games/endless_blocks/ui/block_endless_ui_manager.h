#pragma once

#include <optional>

#include "engine/engine.h"
#include "foundation/config/config_records.h"
#include "foundation/core/singleton.h"
#include "games/endless_blocks/rules/tutorial.h"
#include "platform/per_run.h"

namespace qm::Quarnel {

// Keeps the score of a run and shows it: the best score, the bar that fills towards the next milestone and
// its reward, the effects of cleared lines. On the first visit it also leads the tutorial.
class BlockEndlessUIManager : public Singleton<BlockEndlessUIManager> {
 public:
  struct Parts {
    Ref<Text> txtScoreProgress;
    Ref<Text> txtHighScore;
    Ref<Slider> scoreSlider;
    Ref<Text> txtMilestone;     // The score to reach,
    Ref<Text> txtReward;        // and the coins for it.
    Ref<Object> groupGamePlay;  // Shakes when lines clear.
    Ref<Object> fxParent;       // As large as the board.
    Ref<Object> handTutorial;
    Ref<Object> blockUI;  // Covers the score during the tutorial, with the instruction.
    Ref<Text> txtInstruction;
  };

  explicit BlockEndlessUIManager(const Parts& parts);

  // Readies the screen for a run, and starts the tutorial if it is still due.
  void ResetGame();
  // From the menu to the board.
  void StartGame();

  // Called for every placement. Only lines score.
  void IncreaseScore(int linesCleared, Vec2 scoreFxPosition);
  void UpdateScore(int score);
  void UpdateHighScore();
  void InitSliderValue(float min, float max);
  void SpawnFXBar(Vec2 position, bool isVertical);
  int TotalScore() const { return _totalScore; }

  // The combo counts scoring placements that follow one another closely. It earns nothing.
  void StartCombo();
  void EndCombo();
  void UpdateCombo();
  int ComboCount() const { return _comboX; }

  void ShowTutorial();
  // kTutorialDone for a player who has finished it.
  int TutorialStep() const;
  // The step never goes back while the app runs.
  void SetTutorialStep(int step);
  // A line was cleared. False when there is no tutorial to advance.
  bool AdvanceTutorial();

 protected:
  void OnStart() override { ResetGame(); }
  void Update() override { UpdateCombo(); }

 private:
  void ShowFloatingScore(int points, Vec2 position);
  void CheckMilestone();
  void AimAtNextMilestone();
  void PointHandAtLine();

  static inline int saveTutorialStep = kColumnStep;
  static inline const PerRun kReset{saveTutorialStep};

  Parts _parts;
  ObjectPool _scorePool;
  ObjectPool _barPool;
  int _totalScore = 0;
  std::optional<BlockEndlessMilestones> _config;  // Nothing after the last.
  float _sliderMinValue = 0;
  Tween _sliderTween;
  Tween _shake;
  float _comboTimer = 0;
  int _comboX = 0;
};

}  // namespace qm::Quarnel
