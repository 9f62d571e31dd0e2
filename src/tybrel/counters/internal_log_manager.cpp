/*
 * Builds a retention or resource record and puts it in one of the send queues: the waiting queue
 * for retention, the other for resources. The constructors throw when an argument fails its check,
 * so construction and Wrap() stay inside the guarded step, where a refusal is logged instead of
 * reaching the counter that called.
 */
#include "tybrel/counters/internal_log_manager.h"

#include "tybrel/core/log_utils.h"
#include "tybrel/records/records.h"
#include "tybrel/sending/send_queues.h"
#include "tybrel/vaz_log.h"

namespace qm {

void InternalLogManager::CheckInstance() { VAZLog::Log(); }

void InternalLogManager::RetentionLog(int day, Date localDate) {
  CheckInstance();
  TybrelLogUtils::Attempt([&] { SendQueues::AddWaiting(VazRetentionLog(day, localDate).Wrap()); },
                          kTybrelMessageColor);
}

void InternalLogManager::ResourceLog(int maxPassedLevel, FlowType flowType, ILog::Text itemType,
                                     ILog::Text itemId, ILog::Text currency, int64_t amount) {
  CheckInstance();
  TybrelLogUtils::Attempt(
      [&] {
        SendQueues::AddNoWaiting(
            VazResourceLog(maxPassedLevel, flowType, itemType, itemId, currency, amount).Wrap());
      },
      kTybrelMessageColor);
}

}  // namespace qm
