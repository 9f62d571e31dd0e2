/*
 * Keeps a shared stack of open popups, so that closing one brings back the one beneath it. Appear
 * shows a popup and pushes it, and Disappear hides it, removes it and calls Appear on the new top.
 * StackIgnore is a one-shot flag that makes the next Appear or Disappear leave the stack alone.
 * The stack is emptied around scene changes, and a separate routine runs the repeating shine.
 */
#include "foundation/popups/popups.h"

#include "engine/scene/stage.h"
#include "foundation/core/game_statics.h"

namespace qm {
namespace {

constexpr float kPopInSeconds = 0.4f;
constexpr float kPopInDelay = 0.1f;
constexpr float kPopInStagger = 0.04f;

constexpr float kShineWidth = 0.175f;
// Full strength would wash out a white title.
constexpr float kShineBrightness = 0.3f;
constexpr float kSweepSeconds = 1.5f;
constexpr float kShineFadeSeconds = 0.2f;
constexpr float kShinePeriod = 4;

}  // namespace

void Q4RPopups::OnCreate() {
  Stage::SceneLoaded().Subscribe(*this, [](const std::string&) {
    // Every popup hears the scene load, but only the first to run clears the stack. The flag stops
    // the others from wiping popups opened since.
    if (std::exchange(_isSetStacks, true)) return;
    Stacks.clear();
    StackIgnore = false;
  });
}

void Q4RPopups::OnDestroy() {
  // Its animation dies with it and would leave every button deaf.
  Q4RGameStatics::IsAnimating = false;
  std::erase(Stacks, Ref<Q4RPopups>(*this));
  // The first popup destroyed after a load clears the whole stack and rearms the flag; later ones
  // remove just themselves.
  if (!std::exchange(_isSetStacks, false)) return;
  Stacks.clear();
  StackIgnore = false;
}

void Q4RPopups::SetShown(bool shown) {
  Root->SetGroupAlpha(shown ? 1 : 0);
  Root->SetGroupInteractable(shown);
  Root->SetGroupBlocksPointers(shown);
}

void Q4RPopups::Appear() {
  SetShown(true);
  // A popup brought back by Disappear is already on the stack, so it must not be pushed twice.
  if (!std::exchange(StackIgnore, false)) Stacks.emplace_back(*this);
  float delay = kPopInDelay;
  for (const Ref<Object>& item : ListObject) {
    item->SetScale(0);
    TweenScale(item, 1, kPopInSeconds).Ease(Ease::OutBack).Delay(delay).Unscaled();
    // Items pop in one after another, at 0.1, 0.14, 0.18 seconds and so on.
    delay += kPopInStagger;
  }
}

void Q4RPopups::Disappear() {
  _shine.Stop();
  SetShown(false);
  // With the flag set the popup is hidden but keeps its place, and nothing beneath is brought
  // back.
  if (std::exchange(StackIgnore, false)) return;
  const auto first = std::ranges::find(Stacks, Ref<Q4RPopups>(*this));
  if (first != Stacks.end()) Stacks.erase(first);
  // Drops references to destroyed popups, so that back() below is a live one.
  std::erase(Stacks, nullptr);
  if (Stacks.empty()) return;
  // Must be set before Appear, which consumes it.
  StackIgnore = true;
  Stacks.back()->Appear();
}

void Q4RPopups::Disable() {
  SetShown(false);
  Stacks.clear();
}

void Q4RPopups::StartShiny() {
  // Stops the running loop first, so two never drive the same shine.
  _shine.Stop();
  if (panelShiny) _shine = StartRoutine(StartPopupLight());
}

Routine Q4RPopups::StartPopupLight() {
  // Reads the shine back and changes one field, so that the sweep and the fade leave each other's
  // values alone.
  const auto turn = [this](float degrees) {
    Shine shine = panelShiny->GetShine();
    shine.rotation = degrees;
    panelShiny->SetShine(shine);
  };
  const auto dim = [this](float brightness) {
    Shine shine = panelShiny->GetShine();
    shine.brightness = brightness;
    panelShiny->SetShine(shine);
  };
  while (true) {
    // Resets the angle and restores the brightness that the last cycle faded to 0.
    panelShiny->SetShine({.position = 0.5f, .width = kShineWidth, .brightness = kShineBrightness});
    const Tween sweep = TweenValue(0, 180, kSweepSeconds, turn).Ease(Ease::Linear).Unscaled();
    sweep.OnComplete([this, dim] { TweenValue(kShineBrightness, 0, kShineFadeSeconds, dim).Unscaled(); });
    // The sweep and fade take 1.5 + 0.2 seconds, which leaves about 2.3 of rest at normal game
    // speed.
    co_await Seconds(kShinePeriod);
  }
}

}  // namespace qm
