#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/scene/object.h"

namespace qm {

// Whether a stop action also runs at a quit that finds the game stopped already. A window without focus
// plays on, so whatever saves data must.
enum class AtQuit { UnlessStopped, Always };

// The component's foothold in the engine, on an object that survives scene changes. It steps the scheduler,
// runs work that other threads hand to the main thread, and turns focus, pause and quit into game stops and
// continues. When the app quits it ends every thread. The statics are safe on any thread, except Instance.
class TybrelHost final : public Component {
 public:
  using ErrorCallBack = std::function<void(const std::exception&)>;

  // Made on first use.
  static TybrelHost& Instance();

  // Queues work for the main thread, which does one piece a frame. What it throws goes to `onFail`, if any.
  static void Trigger(Action action, ErrorCallBack onFail = {});
  // Starts a routine on the host by way of that queue.
  static void DoRoutine(Routine (*routine)());

  // The actions run on the main thread by ascending priority. An owner's first of each kind counts, and
  // later ones are ignored.
  static void OnGameStop(std::string_view owner, int priority, Action action,
                         AtQuit atQuit = AtQuit::UnlessStopped);
  static void OnGameContinue(std::string_view owner, int priority, Action action);

  // From the host's creation until the app quits.
  static bool ApplicationRunning();
  // Between a game stop and the next continue.
  bool GameStop() const { return _gameStop; }

 private:
  void OnCreate() override;
  void Update() override;
  void OnFocus(bool focused) override { SetStopped(!focused); }
  void OnPause(bool paused) override { SetStopped(paused); }
  void OnQuit() override { Quit(); }
  void OnDestroy() override { Quit(); }

  static Routine StepScheduler();
  void SetStopped(bool stopped);
  void Quit();

  bool _active = false;  // this is the one host, and it has not quit
  bool _gameStop = false;
};

}  // namespace qm
