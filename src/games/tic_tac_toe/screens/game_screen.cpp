/*
 * Moves a screen between shown, hidden and idle by setting triggers on an animator, whose states
 * all act through Pose. Show, Hide and Idle pass the same trigger on to the nested screens, while
 * a routine that runs beside the animation reports the end of a hide.
 */
#include "games/tic_tac_toe/screens/game_screen.h"

#include "games/tic_tac_toe/screens/screen_manager.h"

namespace qm::Noughtix {
namespace {

constexpr float kFadeSeconds = 0.22f;
constexpr float kAwayScale = 0.96f;
// Indexed by ScreenTransition, so the order must match the values of that enum.
constexpr const char* kTriggers[] = {"Show", "Hide", "Idle"};

const char* TriggerOf(ScreenTransition transition) { return kTriggers[static_cast<int>(transition)]; }

}  // namespace

void GameScreen::EnsureAllComponents() {
  Extensions::EnsureComponent(*this, _canvas);
  EnsureAnimator();
}

void GameScreen::EnsureAnimator() {
  if (Get<Animator>()) return;
  using enum ScreenTransition;
  // A screen with a long transition lingers, and fades at the end of it. One that is hidden while it is
  // still coming on goes from where it is.
  const auto hide = [this](float t) {
    // Counts the time left against the fade. With 0.75 seconds in all, the quotient stays above 1
    // until the last 0.22, and is 0.5 when 0.11 remain. The minimum keeps the alpha from rising.
    Pose(std::min(GroupAlpha(), (1 - t) * TransitionTime / std::min(kFadeSeconds, TransitionTime)), t < 1,
         false);
  };
  const auto show = [this](float t) { Pose(std::max(GroupAlpha(), Evaluate(Ease::OutQuad, t)), true, true); };
  Add<Animator>(std::vector<AnimationState>{{TriggerOf(Show), kFadeSeconds, show},
                                            {TriggerOf(Hide), TransitionTime, hide},
                                            {TriggerOf(Idle), 0, [this](float) { Pose(0, false, false); }}});
}

void GameScreen::Pose(float presence, bool visible, bool takesPointers) {
  SetGroupAlpha(presence);
  SetGroupInteractable(takesPointers);
  // A leaving screen takes no input but still blocks pointers until it is gone.
  SetGroupBlocksPointers(visible);
  if (const auto canvas = GetCanvas()) canvas->SetEnabled(visible);
  ChildAt(0).SetScale(Lerp(kAwayScale, 1.0f, presence));
  // Qualified because the class's own Children lists nested screens, not scene objects.
  for (const auto& child : SceneItem::Children()) child->SetActive(visible);
}

Animator& GameScreen::GetAnimator() {
  EnsureAnimator();
  return *Get<Animator>();
}

void GameScreen::Trigger(ScreenTransition transition) { GetAnimator().SetTrigger(TriggerOf(transition)); }

void GameScreen::Show() {
  ShowSelf();
  for (const auto& child : Children) child->ShowSelf();
}

void GameScreen::Hide(Action onHide) {
  // Must be stored before HideSelf, which hands it to the routine.
  _onHide = std::move(onHide);
  HideSelf();
  for (const auto& child : Children) child->HideSelf();
}

void GameScreen::HideSelf() {
  Trigger(ScreenTransition::Hide);
  StartRoutine(DelayAction(_onHide, TransitionTime));
}

void GameScreen::Idle() {
  IdleSelf();
  for (const auto& child : Children) child->IdleSelf();
}

// The action comes by value, so the waiting coroutine keeps its own copy even if another Hide
// replaces _onHide.
Routine GameScreen::DelayAction(Action action, float delay) {
  co_await Seconds(delay);
  if (action) action();
}

void GameScreen::SelectScreen() {
  for (const auto& [type, screen] : ScreenManager::shared->GetAllScreens()) {
    if (screen == Ref<GameScreen>(this)) return ScreenManager::shared->SelectScreen(type);
  }
  // Reached by screens the list leaves out, such as the win screen; the current screen is not
  // hidden then.
  Show();
}

}  // namespace qm::Noughtix
