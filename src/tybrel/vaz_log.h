#pragma once

#include "tybrel/ilog.h"
#include "tybrel/tybrel_init.h"

namespace qm {

// The door to the analytics collector: each call builds one record and queues it for sending. Safe on any
// thread. As a module it starts the send queues.
//
//   if (TybrelMain::InitComplete()) VAZLog::Log().AdsLog(level, AdType::Reward, "reward_escape_hint");
class VAZLog final : public ILog, public ITybrelInit {
 public:
  // Before the component has started this warns, and the records lack their common fields.
  static ILog& Log();

  void Init() override;
  int GetPriority() const override { return 100; }
  std::string Name() const override { return "VAZLog"; }

 private:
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
