#pragma once

#include <map>
#include <string_view>

#include "engine/render/text.h"

namespace qm {

// Lets an animation's key frames trigger actions by number, without knowing who registered them.
class Q4RIntroAnimationEvent : public Component {
 public:
  // The first action registered under an id stays.
  void AddEvent(int id, Action action) { _events.try_emplace(id, std::move(action)); }
  void TriggerEventDictionary(int id);
  // Plays the effect at that asset path, softly.
  void PlaySound(std::string_view sound);

 private:
  std::map<int, Action> _events;
};

// The publisher's name and logo in the publisher's intro.
class Q4RIntro : public Component {
 public:
  Q4RIntro(const Ref<Text>& publisherName, const Ref<Image>& publisherIcon)
      : _publisherName(publisherName), _publisherIcon(publisherIcon) {}

  // Pops them in, if the settings say to show them.
  void ShowPublisherInfo();

 protected:
  void OnStart() override { _publisherIcon->SetScale(0); }

 private:
  Ref<Text> _publisherName;
  Ref<Image> _publisherIcon;
};

// Fades and pops a label in when it starts.
class AnimText : public Component {
 public:
  explicit AnimText(const Ref<Text>& label) : _label(label) {}

 protected:
  void OnStart() override;

 private:
  Ref<Text> _label;
};

}  // namespace qm
