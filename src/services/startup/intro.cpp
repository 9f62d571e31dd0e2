/*
 * Plays the small pieces of the opening: actions and sounds fired from key frames, the publisher's
 * logo and name, and labels that fade and pop in.
 */
#include "services/startup/intro.h"

#include "engine/audio/audio.h"
#include "foundation/settings/sdk_settings.h"
#include "services/call_if_set.h"

namespace qm {
namespace {

constexpr float kCueVolume = 0.25f;
constexpr float kIconSeconds = 0.2f;
constexpr float kTextFadeSeconds = 0.4f;
constexpr float kTextPopSeconds = 0.5f;

}  // namespace

void Q4RIntroAnimationEvent::TriggerEventDictionary(int id) {
  // An id without an action is passed over, so an animation may carry events that nobody handles.
  if (_events.contains(id)) CallIfSet(_events.at(id));
}

void Q4RIntroAnimationEvent::PlaySound(std::string_view sound) { EffectsPlayer::Play(sound, kCueVolume); }

void Q4RIntro::ShowPublisherInfo() {
  const auto& settings = Q4RSDKSettings::Load();
  // The icon then keeps the zero scale from OnStart and stays invisible.
  if (!settings.PublisherInfo) return;
  _publisherIcon->SetScale(0);
  TweenScale(_publisherIcon, 1, kIconSeconds).Ease(Ease::OutBack);
  _publisherIcon->SetPicture(settings.PublisherLogoSprite);
  _publisherName->SetText(settings.PublisherName);
  _publisherIcon->SetActive(true);
}

void AnimText::OnStart() {
  _label->SetAlpha(0);
  // The fade is done after 0.4 seconds, 0.1 before the pop settles.
  TweenFade(_label, 1, kTextFadeSeconds);
  _label->SetScale(0);
  TweenScale(_label, 1, kTextPopSeconds).Ease(Ease::OutBack);
}

}  // namespace qm
