/*
 * Starts the component's modules one after another on a worker. Init gathers the built-in and the
 * added modules into a map by priority and hands it to a job, which runs each module either in
 * place or on the main thread while the worker waits. `state` is shared between the callers and
 * that worker, and `complete` is set only if no quit cut the sequence short.
 */
#include "tybrel/tybrel_main.h"

#include <map>
#include <vector>

#include "tybrel/ab/tybrel_config.h"
#include "tybrel/core/guarded.h"
#include "tybrel/core/log_utils.h"
#include "tybrel/core/thread_utils.h"
#include "tybrel/core/tybrel_host.h"
#include "tybrel/counters/play_time_counter.h"
#include "tybrel/counters/retention_counter.h"
#include "tybrel/records/vaz_message.h"
#include "tybrel/storage/info_utils.h"
#include "tybrel/storage/tybrel_data.h"
#include "tybrel/vaz_log.h"

namespace qm {
namespace {

constexpr std::chrono::milliseconds kMainThreadCheckInterval(100);

using Modules = std::vector<std::shared_ptr<ITybrelInit>>;
using PriorityToInstances = std::map<int, Modules>;

struct State {
  bool started = false;
  bool complete = false;
  std::optional<std::thread::id> mainThreadId;
  Modules added;
};
Guarded<State> state;

PriorityToInstances GetTybrelInitInstances() {
  Modules modules = {std::make_shared<TybrelData>(), std::make_shared<TybrelInfoUtils>()};
  std::ranges::copy(TybrelConfig::Configs(), std::back_inserter(modules));
  modules.insert(modules.end(), {std::make_shared<PlayTimeCounter>(), std::make_shared<RetentionCounter>(),
                                 std::make_shared<TybrelMessageInit>(), std::make_shared<VAZLog>()});
  std::ranges::copy(state.Lock()->added, std::back_inserter(modules));

  PriorityToInstances byPriority;
  // The map iterates from the smallest priority up, which gives the start order. Equal priorities
  // keep the order of the list, so an added module with priority 100 starts after VAZLog.
  for (const auto& module : modules) byPriority[module->GetPriority()].push_back(module);
  return byPriority;
}

// False when the app quits before the module starts, or while it waits for the main thread. The quit
// waits for a module under way, so its stop actions run after every module that began has ended its start,
// and none begins later.
bool Start(const std::shared_ptr<ITybrelInit>& module) {
  if (TybrelThreadUtils::StopToken().stop_requested()) return false;
  // The lambda holds its own shared_ptr, so the module stays alive if the wait below is given up
  // while the job is still pending.
  const auto start = [module] {
    module->Init();
    TybrelLogUtils::Info(module->Name() + " init complete", kTybrelCoreColor);
  };
  if (!module->InitInMainThread()) {
    // The outcome is not passed on: a module whose Init throws is logged, and those after it still
    // start.
    TybrelLogUtils::Attempt(start, kTybrelCoreColor);
    return true;
  }
  const auto job = TybrelThreadUtils::MainThread(start);
  // Waiting here keeps the order, as the next module may need what this one sets up on the main
  // thread.
  while (!job->IsDone()) {
    if (!TybrelThreadUtils::Sleep(kMainThreadCheckInterval)) return false;
  }
  return true;
}

void StartModules(const PriorityToInstances& byPriority) {
  for (const auto& [priority, modules] : byPriority) {
    // all_of stops at the first false, so no later module begins, and the return leaves `complete`
    // false.
    if (!std::ranges::all_of(modules, Start)) {
      TybrelLogUtils::Info("Initialize cut short by the quit", kTybrelCoreColor);
      return;
    }
  }
  TybrelLogUtils::Info("Initialize complete", kTybrelCoreColor);
  state.Lock()->complete = true;
}

void CallInit(PriorityToInstances modules) {
  TybrelLogUtils::Info("Tybrel Main start initializing", kTybrelCoreColor);
  TybrelThreadUtils::Execute([modules = std::move(modules)] { StartModules(modules); });
}

}  // namespace

void TybrelMain::Init() {
  if (InitStarted()) return;
  TybrelLogUtils::Attempt(
      [] {
        TybrelLogUtils::Info("Sdk Initialize Started", kTybrelCoreColor);
        // Noted before the modules are handed over, so that MainThreadId has a value by the time
        // they run.
        state.Lock()->mainThreadId = std::this_thread::get_id();
        TybrelHost::Instance();
        CallInit(GetTybrelInitInstances());
        // Set last, so if a step above throws, a later Init can try again.
        state.Lock()->started = true;
      },
      kTybrelCoreColor);
}

bool TybrelMain::InitStarted() { return state.Lock()->started; }
bool TybrelMain::InitComplete() { return state.Lock()->complete; }
std::optional<std::thread::id> TybrelMain::MainThreadId() { return state.Lock()->mainThreadId; }

void TybrelMain::AddModule(std::shared_ptr<ITybrelInit> module) {
  state.Lock()->added.push_back(std::move(module));
}

}  // namespace qm
