/*
 * Turns log calls into closures, keeps them in one bounded queue shared by the whole process and
 * replays them on VAZLog. The overrides go through Defer, which prints the call and enqueues it;
 * Flush later takes the whole queue and runs the closures. Instance sets up both triggers of
 * Flush, the timer and the game stop. Until TybrelMain::InitComplete holds, Flush leaves the queue
 * as it is, so early calls wait there within its limit.
 */
#include "tybrel/vaz_log_cache.h"

#include <fmt/format.h>

#include "platform/json.h"
#include "platform/per_run.h"
#include "tybrel/core/limit_queue.h"
#include "tybrel/core/log_utils.h"
#include "tybrel/core/thread_utils.h"
#include "tybrel/core/tybrel_host.h"
#include "tybrel/records/data_wrapper.h"
#include "tybrel/tybrel_main.h"
#include "tybrel/vaz_log.h"

namespace qm {
namespace {

constexpr size_t kMaxCalls = 100;
constexpr int kStopPriority = 1;

using DeferredCall = std::function<void(ILog&)>;

LimitQueue<DeferredCall> logRequests(kMaxCalls);
// Must stay below logRequests: variables of one file are initialised in order, so the queue exists
// before the object that clears it.
const PerRun kReset = PerRun::Calling([] { logRequests.Clear(); });
// The scheduled flush and the one at a game stop take turns, which keeps the calls in order.
std::mutex flushing;

void Defer(std::string_view operation, const Json& arguments, DeferredCall call) {
  TybrelLogUtils::Info(fmt::format("VazLogCache => {} {}", operation, DumpJson(arguments)),
                       kTybrelMessageColor);
  logRequests.Enqueue(std::move(call));
}

}  // namespace

ILog& VazLogCache::Instance() {
  // Both registrations stand outside the static's one-time initialisation, so they are made again
  // on each call to Instance, while the cache itself is built once.
  TybrelHost::OnGameStop("VazLogCache", kStopPriority, Flush, AtQuit::Always);
  TybrelThreadUtils::Schedule(Flush, kTybrelFlushInterval);
  static VazLogCache cache;
  return cache;
}

void VazLogCache::Flush() {
  if (!TybrelMain::InitComplete()) return;
  // Held for the whole replay, so a second Flush waits until the first has run its calls. The
  // mutex is not recursive: a replayed call must not call Flush on the same thread.
  const std::scoped_lock lock(flushing);
  for (const DeferredCall& call : logRequests.DequeueAll()) {
    TybrelLogUtils::Attempt([&] { call(VAZLog::Log()); }, kTybrelMessageColor);
  }
}

void VazLogCache::ActionLog(Text from, Text to, int time, int priority) {
  Defer("ActionLog", {from, to, time, priority}, [=](ILog& log) { log.ActionLog(from, to, time, priority); });
}

void VazLogCache::AdsLog(int maxPassedLevel, AdType type, Text adWhere) {
  Defer("AdsLog", {maxPassedLevel, type, adWhere},
        [=](ILog& log) { log.AdsLog(maxPassedLevel, type, adWhere); });
}

void VazLogCache::FunnelLog(int maxPassedLevel, Text funnelName, Text action, int priority) {
  Defer("FunnelLog", {maxPassedLevel, funnelName, action, priority},
        [=](ILog& log) { log.FunnelLog(maxPassedLevel, funnelName, action, priority); });
}

void VazLogCache::InAppLog(int maxPassedLevel, Text productId, Text currencyCode, Text price,
                           Text transactionId, Text purchaseToken, Text where) {
  // The printed arguments carry kMaskedToken in place of the purchase token, while the closure
  // passes the real one on. Keep the two lists apart when changing either.
  Defer("InAppLog", {maxPassedLevel, productId, currencyCode, price, transactionId, kMaskedToken, where},
        [=](ILog& log) {
          log.InAppLog(maxPassedLevel, productId, currencyCode, price, transactionId, purchaseToken, where);
        });
}

void VazLogCache::LevelLog(int level, int duration, int wave, Text difficulty, LevelStatus status) {
  Defer("LevelLog", {level, duration, wave, difficulty, status},
        [=](ILog& log) { log.LevelLog(level, duration, wave, difficulty, status); });
}

void VazLogCache::PropertyLog(int maxPassedLevel, Text name, Text value, int priority) {
  Defer("PropertyLog", {maxPassedLevel, name, value, priority},
        [=](ILog& log) { log.PropertyLog(maxPassedLevel, name, value, priority); });
}

void VazLogCache::ResourceLog(int maxPassedLevel, FlowType flowType, Text itemType, Text itemId,
                              Text currency, int64_t amount) {
  Defer("ResourceLog", {maxPassedLevel, flowType, itemType, itemId, currency, amount},
        [=](ILog& log) { log.ResourceLog(maxPassedLevel, flowType, itemType, itemId, currency, amount); });
}

void VazLogCache::SessionLog(int maxPassedLevel, int sessionTime, Text gameMod) {
  Defer("SessionLog", {maxPassedLevel, sessionTime, gameMod},
        [=](ILog& log) { log.SessionLog(maxPassedLevel, sessionTime, gameMod); });
}

}  // namespace qm
