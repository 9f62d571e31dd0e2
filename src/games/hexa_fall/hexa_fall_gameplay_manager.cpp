/*
 * Runs a level from the opening camera move to its outcome. OnStart builds the tower and starts
 * the camera; Update waits for that move to end, then reads taps, watches for a loss, follows the
 * ball and lights stars. A win is reported by the ball through FinishGame, a loss by Update.
 * Retry, revive and next level all reload the scene, so the level number and the revive flag live
 * in DataGameSave, not here.
 */
#include "games/hexa_fall/hexa_fall_gameplay_manager.h"

#include <fmt/format.h>

#include "foundation/foundation.h"
#include "games/hexa_fall/hexan_piece.h"
#include "games/hexa_fall/rules/tower.h"
#include "games/hexa_fall/tuning.h"
#include "shell/shell.h"

namespace qm::hexa_fall {
namespace {

constexpr float kIntroDrop = 10;
constexpr float kIntroSeconds = 2;
constexpr float kLowestCameraY = 4;
constexpr float kOutOfBoundsX = 6;
// A star lights when the ball's centre is this near above its marker.
constexpr float kStarReach = 1;
constexpr float kStarPopScale = 1.5f;
constexpr float kStarPopSeconds = 0.2f;
constexpr float kLineEffectSeconds = 1.5f;
constexpr float kAdviceFadeSeconds = 0.3f;
// A tap on a seam, or just off an edge, still finds a piece.
constexpr float kTapSlack = 0.15f;

// Amber is the ball's.
constexpr std::array kPieceColors{theme::kCoral, theme::kLime,   theme::kTeal,
                                  theme::kSky,   theme::kViolet, theme::kPink};

void Reload() { Scenes::ChangeScene(SceneGamePlay::HexaFall, false); }

void ShowGameOver() {
  const auto retry = [] {
    Q4RGameStatics::IsAnimating = false;
    Reload();
  };
  PopupWin::Show(WinType::Lose, {}, retry, PopupSize::Long);
}

// The flag is saved before the reload because the new scene's controller reads it: while it is
// set, FinishGame skips the offer to revive and goes straight to the game over popup.
void Revive() {
  DataGameSave::data.isReviveHexafall = true;
  DataGameSave::SaveToLocal();
  Reload();
}

// A broken piece lingers unseen, and must not swallow a tap on the one that has dropped into its place.
Ref<HexanPiece> PieceAmong(const std::vector<Ref<Collider>>& colliders) {
  Ref<HexanPiece> found;
  for (const auto& collider : colliders) {
    // The first unbroken piece is kept; a broken one gives way to the next piece in the list.
    if (collider->Tag() == kPieceTag && (!found || found->IsBroken())) found = collider->Get<HexanPiece>();
  }
  return found;
}

// The exact point is tried first, so that the slack cannot pick a neighbour of the piece right
// under the finger.
Ref<HexanPiece> PieceAt(Vec2 point) {
  const auto hit = PieceAmong(Physics::OverlapPoint(point));
  return hit ? hit : PieceAmong(Physics::OverlapCircle(point, kTapSlack));
}

}  // namespace

HexaFallGameplayManager::HexaFallGameplayManager(const HexaFallView& view)
    : FxWin(view.fxWin),
      _view(view),
      _hexanBody(view.hexan->Get<Body>()),
      _fxDestroyLine("Star Line Effect", view.fxDestroyLine) {}

void HexaFallGameplayManager::OnStart() {
  _level = DataGameSave::data.currentLevelHexaFall;
  Q4RGameStatics::IsAnimating = false;
  RefreshCoinBar();
  _height = TowerHeight(_level);
  _view.levelText->SetText(fmt::format("LEVEL {}", _level + 1));
  _view.advice->SetGroupAlpha(0);
  // Only the first level shows the advice. The delay of 2 - 0.3 = 1.7 seconds makes the fade end
  // together with the camera move, when taps begin to count.
  if (_level == 0) TweenFade(_view.advice, 1, kAdviceFadeSeconds).Delay(kIntroSeconds - kAdviceFadeSeconds);
  CreateMatrix(_height);
  for (int k = 0; k < kStarCount; ++k) _view.starGroup[k]->SetPosition({0, StarMarkerY(_height, k)});
  MinigameScreenManager::Instance()->OnRestart(ResetGame);
}

// The start object must move to the top of the tower first: the ball hangs from it, and the ball's
// world height is where the camera move ends. Shapes and colours run in parallel, so colors[i] is
// an index into kPieceColors for shapes[i].
void HexaFallGameplayManager::CreateMatrix(int height) {
  _view.hexanStartTrans->SetPosition({0, height});
  const std::vector<PieceShape> shapes = PlanTower(height, Random::Shared());
  const std::vector<int> colors = ColorTower(shapes, kPieceColors.size(), Random::Shared());
  for (size_t i = 0; i < shapes.size(); ++i) {
    Stage::Build({}, "Piece",
                 [&](Object& root) { root.Add<HexanPiece>(shapes[i], kPieceColors[colors[i]]); });
  }
  DoCameraAnimation(_view.hexan->WorldPosition().y);
}

// The camera rises from kIntroDrop below the tower's height: for a height of 30 it starts at 20.
// Only the end of this move sets _isStartGame, without which Update does nothing.
void HexaFallGameplayManager::DoCameraAnimation(float height) {
  const auto moveCamera = [](float y) { Camera::SetPosition({0, y}); };
  const float from = static_cast<float>(_height) - kIntroDrop;
  moveCamera(from);
  TweenValue(from, height, kIntroSeconds, moveCamera).OnComplete([this] { _isStartGame = true; });
}

void HexaFallGameplayManager::Update() {
  if (!_isStartGame || RaycastUi(Input::PointerScreen())) return;
  const Vec2 ball = _view.hexan->WorldPosition();
  if (!_isFinish) {
    ProcessTouch();
    // The floor's top is at 0, so a ball whose centre is lower has missed it.
    if (std::abs(ball.x) > kOutOfBoundsX || ball.y < 0) {
      FinishGame(false);
      Sounds::PlaySound(Sounds::Sfx_Hexa_Revive);
    }
  }
  // The lower limit holds the view steady near the floor: with the ball at 1 the camera stays at
  // 4.
  Camera::SetPosition({0, std::max(_hexanBody->DrawnPosition().y, kLowestCameraY)});
  while (_indexStar < kStarCount && ball.y < StarMarkerY(_height, _indexStar) + kStarReach) LightNextStar();
}

void HexaFallGameplayManager::ProcessTouch() {
  if (!Input::Released()) return;
  // The ball is held until the first tap, even one that hits no piece. The same tap can also break
  // a piece.
  if (_hexanBody->Type() == BodyType::Kinematic) {
    _hexanBody->SetType(BodyType::Dynamic);
    TweenFade(_view.advice, 0, kAdviceFadeSeconds);
  }
  if (const auto piece = PieceAt(Input::PointerWorld())) {
    piece->Destroy();
    Sounds::PlaySound(Sounds::Sfx_Hexa_Block_Destroy);
  }
}

// Lights stars in index order. Update calls it in a loop, so a ball that passes two markers within
// one frame lights both.
void HexaFallGameplayManager::LightNextStar() {
  if (const auto marker = _view.starGroup[_indexStar]) {
    Object& effect = _fxDestroyLine.Spawn(*this);
    effect.SetWorldPosition(marker->WorldPosition());
    effect.Get<Particles>()->Play();
    // The 1.5 seconds outlast the longest spark, which lives 1.2, so the effect returns to the
    // pool after it has burnt out.
    _fxDestroyLine.Despawn(effect, kLineEffectSeconds);
    marker->Destroy();
  }
  // The increment moves on to the next marker and is what ends the loop in Update. The icon was
  // built at scale 0, so it first appears here, oversized, and settles to 1.
  const auto icon = _view.starOns[_indexStar++];
  icon->SetScale(kStarPopScale);
  TweenScale(icon, 1, kStarPopSeconds).Ease(Ease::InSine);
  Sounds::PlaySound(Sounds::Sfx_Hexa_Star_Increase);
  VibrationManager::OnVibrateValue(HapticType::Medium);
}

void HexaFallGameplayManager::FinishGame(bool isWin) {
  // A win arrives a second after the ball touches the floor. If the ball leaves the bounds in that
  // second, the loss gets here first and the late win is dropped.
  if (std::exchange(_isFinish, true)) return;
  _hexanBody->SetType(BodyType::Static);
  if (isWin) {
    // The popup saves it with the reward, so leaving by its home button loses nothing.
    CountLevelAsWon();
    PopupWin::Show(WinType::Reward, Guard([this] { NextLevel(); }), {}, PopupSize::Long);
    VibrationManager::OnVibrateValue(HapticType::Heavy);
    return;
  }
  _view.hexan->ShowLost();
  if (DataGameSave::data.isReviveHexafall) {
    ShowGameOver();
  } else {
    PopupRevive::Show(Revive, ShowGameOver);
  }
}

void HexaFallGameplayManager::CountLevelAsWon() const {
  // Set from _level rather than incremented, so that the second call, from NextLevel, changes
  // nothing: winning level 4 stores 5 both times.
  DataGameSave::data.currentLevelHexaFall = _level + 1;
}

void HexaFallGameplayManager::NextLevel() const {
  CountLevelAsWon();
  Reload();
}

void HexaFallGameplayManager::ResetGame() {
  DataGameSave::data.currentLevelHexaFall = 0;
  Reload();
}

}  // namespace qm::hexa_fall
