/*
 * Moves a popup between closed, opening, open and closing, and ties these states to its
 * animations. Disappear plays the closing, then runs _onClose and the shows that waited for it;
 * Disable closes at once and runs neither.
 */
#include "shell/popups/shell_popup.h"

#include "services/call_if_set.h"
#include "shell/widgets/second_tap.h"

namespace qm {

Text& ShellPopup::Frame(std::string title, Vec2 size, Color ribbonColor) {
  const theme::PopupParts parts = theme::PopupFrame(Obj(), std::move(title), size, ribbonColor);
  parts.Wire(*this);
  return parts.title;
}

void ShellPopup::WhenReady(Action show) {
  if (_state == State::Closing) {
    _showsAfterClose.push_back(std::move(show));
    return;
  }
  // Shown again while open, it must not wait on the stack behind itself.
  if (IsOpen()) std::erase(Stacks, Ref<Q4RPopups>(*this));
  BringToFront();
  show();
}

void ShellPopup::Appear() {
  // A popup that closes makes the one below appear again, which may be on its own way in or out just then.
  if (_state == State::Closing) {
    StackIgnore = false;
    return;
  }
  Q4RPopups::Appear();
  // It was already opening, so the running animation is left to finish.
  if (std::exchange(_state, State::Opening) == State::Opening) return;
  Panel->SetActive(true);
  Background->SetActive(true);
  if (_entrance == Entrance::Instant) return OnOpened();
  AnimationHelper::AnimatePopupShowScaleHalf(Background, Panel, AnimationHelper::kShowSpeed,
                                             Guard([this] { OnOpened(); }));
}

void ShellPopup::OnOpened() {
  // Disable may have closed the popup while the animation ran.
  if (_state != State::Opening) return;
  _state = State::Open;
  StartShiny();
  OnShown();
}

void ShellPopup::Disappear() {
  if (!IsOpen()) return;
  Time::SetScale(1);
  // The state stays as it is; Instant popups such as PopupShop close through Disable.
  if (_entrance == Entrance::Instant) return;
  _state = State::Closing;
  Root->SetGroupInteractable(false);
  AnimationHelper::AnimatePopupCloseScaleHalf(Background, Panel, AnimationHelper::kCloseSpeed,
                                              Guard([this] { OnClosed(); }));
}

void ShellPopup::OnClosed() {
  _state = State::Closed;
  Q4RPopups::Disappear();
  RunCloseAction();
  // The list is emptied first, so a show that has to wait again joins a new list and not the one
  // being walked.
  for (Action& show : std::exchange(_showsAfterClose, {})) WhenReady(std::move(show));
}

void ShellPopup::Disable() {
  SwallowSecondTap();
  _state = State::Closed;
  Q4RPopups::Disable();
  Background->SetActive(false);
  Panel->SetActive(false);
}

// Cleared before the call, so that one setting runs once.
void ShellPopup::RunCloseAction() { CallIfSet(std::exchange(_onClose, {})); }

}  // namespace qm
