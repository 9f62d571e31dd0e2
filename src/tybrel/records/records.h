#pragma once

#include "platform/clock.h"
#include "tybrel/ilog.h"
#include "tybrel/records/vaz_message.h"

// The nine kinds of record. A constructor throws VazMessageException when an argument fails its check, and
// touches the store only after every check has passed. Times are in seconds.
namespace qm {

struct VazActionLog : VazMessage {
  VazActionLog(ILog::Text from, ILog::Text to, int time, int priority);
};

// Also counts the ad in AnalyticData.
struct VazAdsLog : VazMessage {
  VazAdsLog(int maxPassedLevel, AdType type, ILog::Text adWhere);
};

// A funnel is a sequence of steps, numbered by `priority` from 0, that a device passes once and in order.
struct VazFunnelLog : VazMessage {
  VazFunnelLog(ILog::Text funnelName, ILog::Text action, int priority, int level);
};

// `price` is the store's display text.
struct VazInAppLog : VazMessage {
  VazInAppLog(int maxPassedLevel, ILog::Text productId, ILog::Text currencyCode, ILog::Text price,
              ILog::Text transactionId, ILog::Text purchaseToken, ILog::Text where);
};

// Refused once the level has been passed. Also raises AnalyticData::MaxLevel.
struct VazLevelLog : VazMessage {
  VazLevelLog(int level, int duration, int wave, ILog::Text difficulty, LevelStatus status);
};

struct VazPropertyLog : VazMessage {
  VazPropertyLog(ILog::Text name, ILog::Text value, int priority);
};

struct VazResourceLog : VazMessage {
  VazResourceLog(int maxPassedLevel, FlowType flowType, ILog::Text itemType, ILog::Text itemId,
                 ILog::Text currency, int64_t amount);
};

struct VazRetentionLog : VazMessage {
  VazRetentionLog(int day, Date localDate);
};

// A run is one session, however often it stops and continues.
struct VazSessionLog : VazMessage {
  VazSessionLog(int maxPassedLevel, int sessionTime, ILog::Text gameMode);
};

}  // namespace qm
