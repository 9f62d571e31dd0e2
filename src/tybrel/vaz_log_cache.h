#pragma once

#include "tybrel/ilog.h"

namespace qm {

// A log that may be used at any time: it holds the newest 101 calls until the component has started, and
// then replays them on VAZLog in order, every few seconds and at each game stop. Safe on any thread.
class VazLogCache final : public ILog {
 public:
  static ILog& Instance();
  static void Flush();

 private:
  VazLogCache() = default;

  void ActionLog(Text from, Text to, int time, int priority) override;
  void AdsLog(int maxPassedLevel, AdType type, Text adWhere) override;
  void FunnelLog(int maxPassedLevel, Text funnelName, Text action, int priority) override;
  void InAppLog(int maxPassedLevel, Text productId, Text currencyCode, Text price, Text transactionId,
                Text purchaseToken, Text where) override;
  void LevelLog(int level, int duration, int wave, Text difficulty, LevelStatus status) override;
  void PropertyLog(int maxPassedLevel, Text name, Text value, int priority) override;
  void ResourceLog(int maxPassedLevel, FlowType flowType, Text itemType, Text itemId, Text currency,
                   int64_t amount) override;
  void SessionLog(int maxPassedLevel, int sessionTime, Text gameMod) override;
};

}  // namespace qm
