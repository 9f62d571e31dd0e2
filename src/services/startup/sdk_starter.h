#pragma once

#include <string>

#include "engine/render/text.h"
#include "foundation/core/singleton.h"

namespace qm {

class GDPR;

// Runs the loading scene: reads the save and the settings, asks for consent where it must, shows the intro,
// starts the services behind it and then lets the first scene in.
class Q4RSDKStarter : public Singleton<Q4RSDKStarter> {
 public:
  struct Parts {
    Ref<GDPR> gdpr;
    Ref<Object> Q4RAOA;     // activated when app-open ads are switched on
    Ref<Object> Q4RIntro;   // the publisher's intro
    Ref<Object> GameIntro;  // the game's own
    Ref<Text> GameVersion;
    Ref<Text> GameTip;
  };

  Q4RSDKStarter(const Parts& parts, std::string firstScene)
      : _parts(parts), _firstScene(std::move(firstScene)) {}

  void OnGDPRCompleted(bool gdprResult);
  void InitializeQ4RServices();

 protected:
  void OnStart() override;

 private:
  Routine Starter();

  Parts _parts;
  std::string _firstScene;
};

}  // namespace qm
