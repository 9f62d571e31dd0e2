/*
 * Adds the stored highest level to log calls and hands them to VazLogCache. The methods fetch the
 * cache through its Instance on each call, so a simplified call also sets up the flushing.
 * ActionLog and LevelLog go through without the stored level.
 */
#include "tybrel/vaz_simplify_log.h"

#include "tybrel/storage/analytic_data.h"
#include "tybrel/vaz_log_cache.h"

namespace qm {

ISimplifyLog& VazSimplifyLog::Instance() {
  static VazSimplifyLog log;
  return log;
}

void VazSimplifyLog::ActionLog(Text from, Text to, int time, int priority) {
  VazLogCache::Instance().ActionLog(from, to, time, priority);
}

void VazSimplifyLog::AdsLog(AdType type, Text adWhere) {
  // MaxLevel is read when the call is made, not when it is replayed: an ad logged at level 7 still
  // reports 7 if the level has risen to 9 by the time of the flush.
  VazLogCache::Instance().AdsLog(AnalyticData::MaxLevel.Get(), type, adWhere);
}

void VazSimplifyLog::FunnelLog(Text funnelName, Text action, int priority) {
  VazLogCache::Instance().FunnelLog(AnalyticData::MaxLevel.Get(), funnelName, action, priority);
}

void VazSimplifyLog::InAppLog(Text productId, Text currencyCode, Text price, Text transactionId,
                              Text purchaseToken, Text where) {
  VazLogCache::Instance().InAppLog(AnalyticData::MaxLevel.Get(), productId, currencyCode, price,
                                   transactionId, purchaseToken, where);
}

void VazSimplifyLog::LevelLog(int level, int duration, int wave, Text difficulty, LevelStatus status) {
  // The level is the caller's own. Nothing here raises MaxLevel.
  VazLogCache::Instance().LevelLog(level, duration, wave, difficulty, status);
}

void VazSimplifyLog::PropertyLog(Text name, Text value, int priority) {
  VazLogCache::Instance().PropertyLog(AnalyticData::MaxLevel.Get(), name, value, priority);
}

void VazSimplifyLog::ResourceLog(FlowType flowType, Text itemType, Text itemId, Text currency,
                                 int64_t amount) {
  VazLogCache::Instance().ResourceLog(AnalyticData::MaxLevel.Get(), flowType, itemType, itemId, currency,
                                      amount);
}

void VazSimplifyLog::SessionLog(int sessionTime, Text gameMod) {
  VazLogCache::Instance().SessionLog(AnalyticData::MaxLevel.Get(), sessionTime, gameMod);
}

}  // namespace qm
