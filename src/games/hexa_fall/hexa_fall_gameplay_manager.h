#pragma once

#include <array>

#include "engine/engine.h"
#include "foundation/core/singleton.h"
#include "games/hexa_fall/hexan_ball.h"

namespace qm::hexa_fall {

inline constexpr int kStarCount = 3;

// The parts of the scene that the controller works.
struct HexaFallView {
  // Carries the ball to the top of the tower.
  Ref<Object> hexanStartTrans;
  Ref<HexanBall> hexan;
  // The markers in the world, and the lit stars of the interface.
  std::array<Ref<Object>, kStarCount> starGroup;
  std::array<Ref<Object>, kStarCount> starOns;
  Ref<Text> levelText;
  // Says what to do, until the first tap of a run.
  Ref<Object> advice;
  ViewBuilder fxDestroyLine;
  Ref<Particles> fxWin;
};

// Plays one level: builds the tower, runs the camera, reads taps, awards stars and decides win and loss.
// Every new level, retry and revive loads the scene afresh; only the player record carries the run.
class HexaFallGameplayManager : public Singleton<HexaFallGameplayManager> {
 public:
  explicit HexaFallGameplayManager(const HexaFallView& view);

  void CreateMatrix(int height);
  void DoCameraAnimation(float height);
  static bool RaycastUi(Vec2 position) { return Input::IsOverUi(position); }
  void ProcessTouch();
  // The first outcome stands.
  void FinishGame(bool isWin);
  void NextLevel() const;
  static void ResetGame();

  // The opening camera move is over and the level has not ended.
  bool IsPlaying() const { return _isStartGame && !_isFinish; }
  int StarsLit() const { return _indexStar; }

  Ref<Particles> FxWin;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void LightNextStar();
  void CountLevelAsWon() const;

  HexaFallView _view;
  Ref<Body> _hexanBody;
  ObjectPool _fxDestroyLine;
  // Counts from 0.
  int _level = 0;
  int _indexStar = 0;
  int _height = 0;
  bool _isStartGame = false;
  bool _isFinish = false;
};

}  // namespace qm::hexa_fall
