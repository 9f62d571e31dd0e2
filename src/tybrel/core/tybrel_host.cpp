#include "tybrel/core/tybrel_host.h"

#include <map>
#include <set>

#include "engine/scene/stage.h"
#include "tybrel/core/guarded.h"
#include "tybrel/core/limit_queue.h"
#include "tybrel/core/log_utils.h"
#include "tybrel/core/thread_utils.h"

namespace qm {
namespace {

constexpr const char* kObjectName = "Tybrel";
constexpr float kSchedulerStepSeconds = 1;
// How long a quit waits for the session record to be delivered.
constexpr std::chrono::milliseconds kQuitGrace(500);

struct ActionRequest {
  Action MainAction;
  TybrelHost::ErrorCallBack ErrorCallBack;
};

// The actions of one kind of event.
class EventActions {
 public:
  // False when the owner has one already.
  bool Add(std::string_view owner, int priority, Action action) {
    if (!_owners.emplace(owner).second) return false;
    _byPriority.emplace(priority, std::move(action));
    return true;
  }

  void Run() const {
    for (const auto& [priority, action] : _byPriority) TybrelLogUtils::Attempt(action, kTybrelCoreColor);
  }

 private:
  std::set<std::string> _owners;
  std::multimap<int, Action> _byPriority;
};

struct State {
  bool applicationRunning = false;
  EventActions GameStopAction;
  EventActions quitWhileStopped;
  EventActions GameContinueAction;
};

Guarded<State> state;
Ref<TybrelHost> instance;
LimitQueue<ActionRequest> waitingAction;
const PerRun kReset = PerRun::Calling([] {
  instance = nullptr;
  waitingAction.Clear();
});

// Runs a copy, since an action may register another.
void Raise(EventActions State::*event) {
  const EventActions actions = (*state.Lock()).*event;
  actions.Run();
}

}  // namespace

TybrelHost& TybrelHost::Instance() {
  if (!instance) {
    const Ref<Object> found = Stage::Find(kObjectName);
    instance = (found ? *found : Stage::Root(kObjectName)).GetOrAdd<TybrelHost>();
  }
  return *instance;
}

void TybrelHost::Trigger(Action action, ErrorCallBack onFail) {
  waitingAction.Enqueue({std::move(action), std::move(onFail)});
}

void TybrelHost::DoRoutine(Routine (*routine)()) {
  Trigger([routine] { Instance().StartRoutine(routine()); });
}

void TybrelHost::OnGameStop(std::string_view owner, int priority, Action action, AtQuit atQuit) {
  const auto held = state.Lock();
  if (held->GameStopAction.Add(owner, priority, action) && atQuit == AtQuit::Always) {
    held->quitWhileStopped.Add(owner, priority, std::move(action));
  }
}

void TybrelHost::OnGameContinue(std::string_view owner, int priority, Action action) {
  state.Lock()->GameContinueAction.Add(owner, priority, std::move(action));
}

bool TybrelHost::ApplicationRunning() { return state.Lock()->applicationRunning; }

void TybrelHost::OnCreate() {
  if (instance && &*instance != this) {
    Remove();
    return;
  }
  instance = this;
  _active = true;
  state.Lock()->applicationRunning = true;
  KeepAcrossScenes();
  DoRoutine(StepScheduler);
}

void TybrelHost::Update() {
  const std::optional<ActionRequest> request = waitingAction.Dequeue();
  if (!request) return;
  try {
    request->MainAction();
  } catch (const std::exception& error) {
    if (request->ErrorCallBack)
      TybrelLogUtils::Attempt([&] { request->ErrorCallBack(error); }, kTybrelCoreColor);
  }
}

Routine TybrelHost::StepScheduler() {
  while (ApplicationRunning()) {
    TybrelThreadUtils::CheckAndExecute();
    co_await Seconds(kSchedulerStepSeconds);
  }
}

void TybrelHost::SetStopped(bool stopped) {
  if (!_active || std::exchange(_gameStop, stopped) == stopped) return;
  TybrelLogUtils::Info(stopped ? "On Game Stop" : "On Game Continue", kTybrelCoreColor);
  Raise(stopped ? &State::GameStopAction : &State::GameContinueAction);
}

void TybrelHost::Quit() {
  if (!std::exchange(_active, false)) return;
  state.Lock()->applicationRunning = false;
  // First, so that the records the pool was sending are back in their queue when it is saved.
  TybrelThreadUtils::StopPool();
  if (std::exchange(_gameStop, true)) {
    Raise(&State::quitWhileStopped);
  } else {
    TybrelLogUtils::Info("On Game Quit", kTybrelCoreColor);
    Raise(&State::GameStopAction);
  }
  TybrelThreadUtils::JoinThreads(kQuitGrace);
}

}  // namespace qm
