/*
 * Keeps one loading overlay for the whole app: CheckInstance builds it on first use, SetData
 * resets it for each showing, and Hide asks for its end. Hide closes it at once if the minimum
 * time is over; if not, it leaves _closeWanted for the minimum-time task to act on. The timeouts
 * of Show and ShowAction are routines on the indicator itself and count game time, while the
 * minimum time and the dots run on real time.
 */
#include "foundation/widgets/indicator.h"

#include "foundation/helpers/mono_helper.h"
#include "foundation/scenes/canvases.h"
#include "foundation/scenes/views.h"
#include "foundation/settings/sdk_settings.h"
#include "foundation/theme/theme.h"

namespace qm {
namespace {

constexpr float kMinimumSeconds = 0.5f;
constexpr int kDotCount = 6;
constexpr float kLapSeconds = 1.5f;
constexpr float kDotStagger = 0.1f;
constexpr Color kColorStart = theme::kAmber;
constexpr Color kColorEnd = theme::kPink;

void BuildIndicator(Object& root) {
  root.SetLayer(Layers::kUi);
  root.SetSorting({Sorting::kUi, Canvases::kIndicator});
  root.Add<Canvas>();
  theme::Dimmer(root, "Dimmer");

  Image& box = theme::Well(root, "Box", Place::Center({0, 0}, {560, 480}));
  Object& ring = box.Child("Ring", Place::Center({0, 55}));
  // No picture yet: each SetData sets the logo from the settings, or hides it when none is named
  // there.
  Image& logo = theme::Sprite(ring, "Logo", Place::Center({0, 0}, {110, 110}), {});
  std::vector<Ref<Image>> dots;
  for (int i = 0; i < kDotCount; ++i) {
    // The dot sits 100 units from its own Turner, so turning that parent carries it round a
    // circle. The sizes fall from 46 to 26 in steps of 4, which makes a tapering tail.
    const Place place = Place::Center({0, 100}, Vec2(46 - 4 * i));
    dots.emplace_back(theme::Sprite(ring.Child("Turner"), "Dot", place, Picture::Disc(), kColorStart));
  }
  Text& text =
      theme::Label(box, "Text", Place::Center({0, -150}, {500, 120}), "", theme::Wrapped(theme::Heading()));
  root.Add<Q4RIndicator>(text, logo, std::move(dots));
}

}  // namespace

Q4RIndicator& Q4RIndicator::CheckInstance() {
  if (!_instance) {
    _instance = Stage::Instantiate(DefaultView("Q4RSDK/Views/Indicator", BuildIndicator)).Get<Q4RIndicator>();
    _instance->KeepAcrossScenes();
  }
  return *_instance;
}

void Q4RIndicator::SetData(std::string content) {
  // A timeout left from an earlier Show would otherwise hide the new content too soon.
  if (_hasHadTimeout) StopTasks();
  // Withdraws a Hide that was still waiting for the minimum time of the previous showing.
  _closeWanted = false;
  SetActive(true);
  _minimumTime.Stop();
  _minimumTime = AfterRealTime(kMinimumSeconds, [this] {
    if (_closeWanted) SetActive(false);
  });
  BringToFront();
  _txtContent->SetPlainText(std::move(content));

  const std::string& logo = Q4RSDKSettings::Load().IndicatorSprite;
  _imgMain->SetActive(!logo.empty());
  if (!logo.empty()) _imgMain->SetPicture(logo);

  // The list must be empty here, because its size sets the delay of each dot below: 0 for the
  // first, 0.1 for the second and 0.5 for the last.
  StopDots();
  for (const Ref<Image>& dot : _dots) {
    const auto pose = [dot](float lap) {
      dot->Parent()->SetRotation(-360 * lap);
      dot->SetColor(Lerp(kColorStart, kColorEnd, lap));
    };
    // Puts the dot at its start at once, since its tween may wait up to half a second and the last
    // showing may have stopped it anywhere.
    pose(0);
    const float delay = kDotStagger * static_cast<float>(_listTween.size());
    _listTween.push_back(TweenValue(0, 1, kLapSeconds, pose)
                             .Ease(Ease::InOutSine)
                             .Delay(delay)
                             .Loops(Tween::kForever)
                             .Unscaled());
  }
}

void Q4RIndicator::StopDots() {
  for (const Tween& tween : _listTween) tween.Stop();
  _listTween.clear();
}

void Q4RIndicator::Show(std::string content, float timeout) {
  Q4RIndicator& indicator = CheckInstance();
  indicator.SetData(std::move(content));
  // Without a positive timeout the indicator stays up until Hide is called.
  if (timeout <= 0) return;
  indicator._hasHadTimeout = true;
  indicator.StartRoutine(MonoHelper::DoSomeThing(timeout, Hide));
}

void Q4RIndicator::ShowAction(std::string content, float timeout, Action action) {
  Q4RIndicator& indicator = CheckInstance();
  indicator.SetData(std::move(content));
  indicator.StartRoutine(MonoHelper::DoSomeThing(timeout, [action = std::move(action)] {
    if (action) action();
    Hide();
  }));
}

void Q4RIndicator::Hide() {
  // Hiding before anything was shown does not build the indicator.
  if (!_instance) return;
  _instance->StopDots();
  _instance->_closeWanted = true;
  // A Hide after 0.2 seconds leaves the overlay up, with its dots at rest, until the task closes
  // it at 0.5; one after 0.7 seconds closes it here.
  if (!_instance->_minimumTime.Running()) _instance->SetActive(false);
}

}  // namespace qm
