/*
 * Turns logging calls into records and puts them in the waiting queue, which scheduled jobs empty
 * later. Callers reach the private methods through the ILog that Log returns. ResourceLog differs
 * from the rest: it hands its amount to ResourceCounter and queues nothing itself.
 */
#include "tybrel/vaz_log.h"

#include "tybrel/core/log_utils.h"
#include "tybrel/core/thread_utils.h"
#include "tybrel/counters/resource_counter.h"
#include "tybrel/records/records.h"
#include "tybrel/sending/send_queues.h"
#include "tybrel/tybrel_main.h"

namespace qm {
namespace {

// The record is built inside Attempt, so if its constructor or Wrap throws, the failure is logged
// at the level `ifRefused` and nothing is queued.
template <class Record>
void Queue(LogLevel ifRefused, const auto&... arguments) {
  TybrelLogUtils::Attempt([&] { SendQueues::AddWaiting(Record(arguments...).Wrap()); }, kTybrelMessageColor,
                          ifRefused);
}

}  // namespace

ILog& VAZLog::Log() {
  if (!TybrelMain::InitComplete()) {
    TybrelLogUtils::Warning(
        "Tybrel SDK initialization incomplete, please check the value of TybrelMain.InitComplete before "
        "calling!!!",
        kTybrelMessageColor);
  }
  // Needed here too, as a call may come before Init has run. The saved requests then enter the
  // queue ahead of the new record.
  SendQueues::Open();
  // A separate object from the one TybrelMain starts as a module; VAZLog declares no fields, so
  // the two have nothing to keep in step.
  static VAZLog facade;
  return facade;
}

void VAZLog::Init() {
  SendQueues::Open();
  TybrelThreadUtils::Schedule(SendQueues::FlushWaitQueue, kTybrelFlushInterval);
  TybrelThreadUtils::Schedule(SendQueues::FlushNoWaitQueue, kTybrelFlushInterval);
}

void VAZLog::ActionLog(Text from, Text to, int time, int priority) {
  Queue<VazActionLog>(LogLevel::Error, from, to, time, priority);
}

void VAZLog::AdsLog(int maxPassedLevel, AdType type, Text adWhere) {
  Queue<VazAdsLog>(LogLevel::Error, maxPassedLevel, type, adWhere);
}

void VAZLog::FunnelLog(int maxPassedLevel, Text funnelName, Text action, int priority) {
  // The record takes the level last, after the priority. Both are int, so swapping them would
  // still compile.
  Queue<VazFunnelLog>(LogLevel::Warning, funnelName, action, priority, maxPassedLevel);
}

void VAZLog::InAppLog(int maxPassedLevel, Text productId, Text currencyCode, Text price, Text transactionId,
                      Text purchaseToken, Text where) {
  Queue<VazInAppLog>(LogLevel::Warning, maxPassedLevel, productId, currencyCode, price, transactionId,
                     purchaseToken, where);
}

void VAZLog::LevelLog(int level, int duration, int wave, Text difficulty, LevelStatus status) {
  Queue<VazLevelLog>(LogLevel::Warning, level, duration, wave, difficulty, status);
}

void VAZLog::PropertyLog(int /*maxPassedLevel*/, Text name, Text value, int priority) {
  // The level belongs to the common interface but not to this record, so it is dropped.
  Queue<VazPropertyLog>(LogLevel::Warning, name, value, priority);
}

void VAZLog::ResourceLog(int maxPassedLevel, FlowType flowType, Text itemType, Text itemId, Text currency,
                         int64_t amount) {
  ResourceCounter::Summarize({maxPassedLevel, flowType, itemType, itemId, currency}, amount);
}

void VAZLog::SessionLog(int maxPassedLevel, int sessionTime, Text gameMod) {
  Queue<VazSessionLog>(LogLevel::Warning, maxPassedLevel, sessionTime, gameMod);
}

}  // namespace qm
