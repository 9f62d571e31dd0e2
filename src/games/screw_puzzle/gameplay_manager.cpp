/*
 * Runs one level of the screw puzzle from loading to the reward. OnStart reads the level into the
 * table; OnSetUp then starts a routine that photographs the hint, queues the tutorial's targets
 * and points the hand at the first. The queue steers the tutorial: CheckTutorial compares taps
 * with its front, and PointHand shows whatever is in front now. The level number lives in the
 * player's saved record, so FinishGame raises it there and NextLevel reloads the scene, which
 * picks up the new number.
 */
#include "games/screw_puzzle/gameplay_manager.h"

#include <algorithm>

#include "games/screw_puzzle/progress.h"
#include "games/screw_puzzle/rules/dimensions.h"
#include "games/screw_puzzle/rules/level_convert.h"
#include "games/screw_puzzle/table/board_view.h"
#include "games/screw_puzzle/table/effects.h"
#include "games/screw_puzzle/table/names.h"
#include "platform/log.h"
#include "services/ads/ad_manager.h"
#include "shell/shell.h"

namespace qm::ScrewPuzzle {
namespace {

constexpr float kNailEffectSeconds = 1;
constexpr float kHandMoveSeconds = 0.35f;
// The fingertip rests on the rim, so that the screw stays in sight.
constexpr Vec2 kFingerOnSlot{0.74f, 0.12f};
// The hand keeps off a button's label, and there is no room for it below.
constexpr Vec2 kFingerOnButton{0.86f, 0.55f};
constexpr float kHandFromAboveDegrees = 80;
constexpr float kMarkerSize = 1.12f;

}  // namespace

GameplayManager::GameplayManager(const GameplayView& view)
    : _view(view), _nailEffects("Nail Effect", effects::BuildNailEffect) {
  Instance = *this;
  // Done here, before the screen starts and writes the level into the top bar.
  CurrentLevel() = std::clamp(CurrentLevel(), 1, kLevelCount);
}

void GameplayManager::OnStart() {
  // A level that cannot be read or played ends in the error view. The steps after the catch still
  // run, so coins, restart and music work in that case too.
  try {
    LoadLevel(ReadLevel(CurrentLevel()));
  } catch (const LevelError& error) {
    Log::Error(error.what());
    Q4RToast::Show("This level could not be loaded.");
    _view.errorRoot->SetActive(true);
    _view.screen->View().bottomBar->SetActive(false);
  }
  CurrencyManager::SetCoin(DataGameSave::data.playerInfo.coin);
  _view.screen->OnRestart(Guard([this] { Replay(); }));
  Sounds::PlayMusicGameplayBg();
}

void GameplayManager::OnSetUp() { StartRoutine(FinishSetUp()); }

Routine GameplayManager::FinishSetUp() {
  // The order matters: the hint is photographed before the player is shown anything to tap, and
  // the queue is filled before PointHand looks at its front.
  co_await NextFrame();
  CaptureHint();
  FillTutorial();
  co_await NextFrame();
  PointHand();
}

// The markers are only ever in the picture.
void GameplayManager::CaptureHint() {
  // The markers have to exist while Capture runs, and the references are kept so that exactly
  // these are destroyed afterwards.
  std::vector<Ref<Object>> markers;
  for (const HintData& record : data.hints) markers.emplace_back(SpawnHint(record));
  _hintText = _view.hintPopup->Capture();
  _view.hintPopup->SetPicture(_hintText);
  for (const Ref<Object>& marker : markers) marker->Destroy();
}

Object& GameplayManager::SpawnHint(const HintData& record) {
  Object& marker = levelOb->Child("Hint", Place::Center(record.pos.Flat(), Vec2(kMarkerSize)));
  marker.SetSorting({kEffectDepth});
  marker.Add<Image>(art::kMarker);
  marker.Child("Number", Place::Fill(0.1f))
      .Add<Text>(std::to_string(record.hintId), TextStyle{.size = 0.62f});
  return marker;
}

void GameplayManager::FillTutorial() {
  const auto addSlot = [this](bool free, const char* advice) {
    // Takes the first slot whose IsCanPush equals `free`. If there is none, that step is left out
    // of the lesson.
    const auto slot = std::ranges::find(Slots(), free, &Slot::IsCanPush);
    if (slot != Slots().end()) _tutorialPosition.push_back({(*slot)->Obj(), advice});
  };
  if (CurrentLevel() == kMoveTutorial) {
    addSlot(false, "Tap the screw to loosen it");
    addSlot(true, "Now tap the empty hole");
  } else if (CurrentLevel() == kDestroyTutorial) {
    _tutorialPosition.push_back(
        {_view.screen->BtnPowerUpDestroyScrewPin()->Obj(), "Short of holes? Break a screw"});
  } else if (CurrentLevel() == kHintTutorial) {
    _tutorialPosition.push_back({_view.screen->BtnHint()->Obj(), "A hint shows where to start"});
  }
}

// Call it once for a tap. A match removes the target from the queue, so a second call with the
// same object would be judged against the next step. Objects are compared by address, and with an
// empty queue every tap is allowed.
bool GameplayManager::CheckTutorial(const Object& tapped) {
  if (_tutorialPosition.empty()) return true;
  if (&*_tutorialPosition.front().object != &tapped) return false;
  _tutorialPosition.pop_front();
  PointHand();
  return true;
}

void GameplayManager::PointHand() {
  // Read before SetActive changes it. A hand that was hidden jumps straight to its target, while
  // one already in sight glides there from the last one.
  const bool wasShown = _view.hand->ActiveSelf();
  const bool shown = !_tutorialPosition.empty();
  _view.hand->SetActive(shown);
  _view.advice->SetActive(shown);
  if (!shown) return;
  const TutorialTarget& target = _tutorialPosition.front();
  _view.advice->SetText(target.advice);
  // The targets are slots or buttons, so whatever carries no Slot is treated as a button.
  const bool isButton = !target.object->Get<Slot>();
  const Vec2 fingertip = target.object->WorldRect().At(isButton ? kFingerOnButton : kFingerOnSlot);
  _view.hand->SetRotation(isButton ? kHandFromAboveDegrees : 0);
  if (!wasShown) _view.hand->SetWorldPosition(fingertip);
  _view.hand->OnMove(fingertip, kHandMoveSeconds);
}

bool GameplayManager::CanAfford() const {
  return DataGameSave::data.playerInfo.coin >= _view.screen->HINT_COST();
}

void GameplayManager::OpenHint() {
  // While the power-ups are taught, no coins are taken and no ad is shown, so the price check
  // below is skipped as well.
  if (IsTutorialLevel()) {
    _view.hintPopup->Open();
    return;
  }
  if (CanAfford()) {
    _view.screen->OnHintUse(_view.screen->HINT_COST());
    _view.hintPopup->Open();
  } else {
    Q4RAdManager::ShowRewarded(Guard([this] { _view.hintPopup->Open(); }), "ScrewPuzzleShowHint");
  }
  _view.screen->OnCheckPowerUpPrice();
}

void GameplayManager::DestroyNail() {
  // The nail is chosen before anything is paid, so with no nail to remove the player loses neither
  // coins nor time on an ad.
  const Ref<Nail> nail = NailToDestroy();
  if (!nail) return;
  if (IsTutorialLevel()) {
    Shatter(nail);
    return;
  }
  if (CanAfford()) {
    _view.screen->OnDestroyScrewPinPowerUpUse(_view.screen->HINT_COST());
    Shatter(nail);
  } else {
    // The table can change before the reward arrives. If the chosen nail is gone by then, another
    // is looked up, and Shatter ignores an empty result.
    Q4RAdManager::ShowRewarded(Guard([this, nail] { Shatter(nail ? nail : NailToDestroy()); }),
                               "ScrewPuzzleRemoveScrew");
  }
  _view.screen->OnCheckPowerUpPrice();
}

Ref<Nail> GameplayManager::NailToDestroy() const {
  // Nails are tried in the order of the list. One that sits in no slot, or whose slot cannot be
  // selected, is passed over.
  for (const Ref<Nail>& nail : _nails) {
    const auto slot = std::ranges::find(Slots(), nail, &Slot::GetNail);
    if (slot != Slots().end() && (*slot)->IsCanSelect()) return nail;
  }
  return {};
}

// Pass a reference of your own, not an element of `_nails`: std::erase moves the elements while it
// still compares them with this value. The position is read first, because the nail is destroyed
// on the next line.
void GameplayManager::Shatter(const Ref<Nail>& nail) {
  if (!nail) return;
  effects::ShatterNail(nail->WorldPosition());
  nail->DestroyNail();
  std::erase(_nails, nail);
}

Object& GameplayManager::SpawnFXNail() {
  Object& effect = _nailEffects.Spawn(levelOb);
  // The return to the pool is booked at once, so callers should place the effect right away and
  // not keep it.
  _nailEffects.Despawn(effect, kNailEffectSeconds);
  return effect;
}

void GameplayManager::OnNailHandled(Vec2 position) {
  Sounds::PlaySound(Sounds::Sfx_Screw_Pick);
  VibrationManager::OnVibrateValue(HapticType::Selection);
  SpawnFXNail().SetWorldPosition(position);
}

void GameplayManager::OnBoardBlasted(const Board& board, Vec2 bomb) {
  Sounds::PlaySound(Sounds::Sfx_Hexa_Block_Destroy);
  VibrationManager::OnVibrateValue(HapticType::Heavy);
  effects::Explode(bomb, board.Get<BoardView>()->GetColor());
}

void GameplayManager::OnSlotUnlocked(const Slot& slot) {
  // The lock's effect starts at the key, or at the slot itself in a level without one.
  effects::OpenLock(data.key ? data.key->pos.Flat() : slot.WorldPosition(), slot.WorldPosition());
}

void GameplayManager::FinishGame() {
  Q4RGameStatics::IsAnimating = false;
  // It may have been opened while the last board was falling.
  _view.hintPopup->SetActive(false);
  // Raised before the popup shows, so the popup's callback only has to save and reload.
  ++CurrentLevel();
  PopupWin::Show(WinType::Reward, Guard([this] { NextLevel(); }), {}, PopupSize::Long);
}

void GameplayManager::NextLevel() {
  // After the last level the number is one past the end and there is nothing to load, so neither
  // the save nor the reload happens.
  if (CurrentLevel() > kLevelCount) return;
  DataGameSave::SaveToLocal();
  Scenes::ChangeScene(SceneGamePlay::ScrewPuzzle, false);
}

void GameplayManager::Replay() { Scenes::ChangeScene(SceneGamePlay::ScrewPuzzle, true); }

void GameplayManager::OnHome() { Scenes::ChangeScene(SceneName::Home, false); }

}  // namespace qm::ScrewPuzzle
