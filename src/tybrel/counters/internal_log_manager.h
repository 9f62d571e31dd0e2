#pragma once

#include "platform/clock.h"
#include "tybrel/ilog.h"

namespace qm {

// How the counters queue the records that ILog does not offer. A refused record is logged and dropped.
class InternalLogManager {
 protected:
  InternalLogManager() = default;

  static void CheckInstance();
  // Retried and saved.
  static void RetentionLog(int day, Date localDate);
  // Sent once.
  static void ResourceLog(int maxPassedLevel, FlowType flowType, ILog::Text itemType, ILog::Text itemId,
                          ILog::Text currency, int64_t amount);
};

}  // namespace qm
