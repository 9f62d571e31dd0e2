/*
 * Shared helpers for the screen builders: NewScreen makes a canvas with a safe page inside and
 * leaves the screen idle, and Juicy swaps a button's component.
 */
#include "games/tic_tac_toe/layout/layout.h"

#include "games/tic_tac_toe/screens/screen_fit.h"

namespace qm::Noughtix::layout {

ScreenFrame NewScreen(std::string name, int order, float transitionTime) {
  Object& root = Canvas::Create(std::move(name), {}, order);
  Object& page = root.Child("Page", Place::Fill());
  page.Add<SafeArea>();
  auto& screen = root.Add<GameScreen>(transitionTime);
  screen.Idle();
  return {screen, page};
}

JuicyButton& Juicy(ButtonCustom& button) {
  // The object is fetched first because `button` must not be used once it is removed. Callers have
  // to keep the returned button instead.
  Object& object = button.Obj();
  button.Remove();
  return object.Add<JuicyButton>();
}

}  // namespace qm::Noughtix::layout
