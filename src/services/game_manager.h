#pragma once

#include "foundation/core/singleton.h"

namespace qm {

// The one object that lives through the whole run. It writes the save file whenever the app might not come
// back, and hosts the delayed calls of the services.
class Q4RGameManager : public Singleton<Q4RGameManager> {
 public:
  static constexpr int kFramesPerSecond = 60;

  Q4RGameManager() : Singleton(/*isPersistence=*/true) {}

  void Init() {}
  // Records how long the player has been away since the last save.
  void CheckTime();

 protected:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnQuit() override;
};

// Keeps its object alive across scene changes.
class DontDestroy : public Component {
 protected:
  void OnStart() override { KeepAcrossScenes(); }
};

}  // namespace qm
