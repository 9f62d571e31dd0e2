/*
 * Shows one short message at a time in a bubble that pops in, waits, then rises while it fades.
 * Show passes the text to the living toast; without one it loads the view and lets the load's
 * callback make the first Appear call. Requests that come while that load runs are dropped. Appear
 * fits the bubble to the text and starts Play, which hides the bubble and clears _isStop at its
 * end.
 */
#include "foundation/widgets/toast.h"

#include "foundation/scenes/canvases.h"
#include "foundation/scenes/views.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/q4r_tween.h"

namespace qm {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kHoldSeconds = 2;
constexpr float kRiseSeconds = 1;
constexpr float kFadeSeconds = 1.1f;
constexpr float kTravel = 125;

constexpr float kMaxTextWidth = 720;
constexpr Vec2 kPadding{52, 32};

void BuildToast(Object& root) {
  root.SetPlace(Place::Bottom({0, 500}, {0, 0}));
  Image& bubble = theme::Well(root, "Render", {});
  Text& text = theme::Label(bubble, "Text", {}, "", theme::Wrapped(theme::Heading(42)));
  root.Add<Q4RToast>(bubble.Obj(), text);
}

}  // namespace

void Q4RToast::Show(std::string content, bool /*isStop*/) {
  if (_instance) return _instance->Appear(std::move(content));
  if (_loading.Running()) return;
  _loading =
      Stage::InstantiateAsync(DefaultView("Q4RSDK/Views/Toast", BuildToast), Canvases::Get(CanvasKind::Toast),
                              [content = std::move(content)](Object& view) {
                                _instance = view.Get<Q4RToast>();
                                if (_instance) _instance->Appear(content);
                              });
}

void Q4RToast::Appear(std::string content) {
  // The exchange claims the toast and tests it in one step, so a second message returns before it
  // can touch the text on screen.
  if (std::exchange(_isStop, true)) return;
  _txtContent->SetPlainText(std::move(content));
  // The wrap width has to be set before PreferredSize is read. A text that measures 400 by 50 then
  // gets a bubble of 504 by 114, padding counted on both sides.
  _txtContent->SetSize({kMaxTextWidth, Canvas::kReferenceSize.y});
  _render->SetSize(_txtContent->PreferredSize() + 2.0f * kPadding);
  _txtContent->SetSize({kMaxTextWidth, _render->Size().y});

  SetGroupAlpha(1);
  _render->SetActive(true);
  _render->SetScale(0);
  _render->SetPosition({0, -kTravel});
  StartRoutine(Play());
}

Routine Q4RToast::Play() {
  // In real time, so that a paused game can still say something.
  co_await TweenScale(_render, 1, kPopSeconds).Ease(Ease::OutBack).Unscaled();
  co_await Seconds(kHoldSeconds);
  // Not awaited, so the one-second rise runs beside the fade and is over before the slightly
  // longer fade hides the bubble.
  Q4RTween::MoveAnchorY(*_render, kTravel, kRiseSeconds);
  co_await TweenFade(*this, 0, kFadeSeconds).Ease(Ease::InQuint);
  _render->SetActive(false);
  _isStop = false;
}

}  // namespace qm
