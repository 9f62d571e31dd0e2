#pragma once

#include "engine/engine.h"
#include "platform/per_run.h"

// Where a sign-in and a store review of the game's own would go. The app's services cover both, so these
// answer at once and reach nothing.
namespace qm::Noughtix {

class FireBaseClass : public Component {
 public:
  FireBaseClass() {
    if (!shared) shared = this;
  }

  void FirebaseConnect() {
    OnFirebaseConnected();
    IsFirebaseConnected = true;
  }
  Task CheckDependencies(std::function<void(bool)> done) {
    return AfterRealTime(0.001f, [done] { done(true); });
  }
  void CreateApp() {}
  void SignInUserWithGooglePlay() {}
  void InitGooglePlay() {}
  void SilentSignIn() {}

  static inline Ref<FireBaseClass> shared;
  static inline const PerRun kReset{shared};

  Event<> OnFirebaseConnected;
  Event<> FireAuthCompleted;
  bool IsFirebaseConnected = false;
  std::string googleAuthCode;
  bool Logging = true;
};

class PlayReviewManager : public Component {
 public:
  PlayReviewManager() { shared = this; }

  static Routine ReviewLoop() { co_return; }

  static inline Ref<PlayReviewManager> shared;
  static inline const PerRun kReset{shared};
};

}  // namespace qm::Noughtix
