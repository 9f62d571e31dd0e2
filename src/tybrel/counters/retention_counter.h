#pragma once

#include "tybrel/counters/internal_log_manager.h"
#include "tybrel/tybrel_init.h"

namespace qm {

class Routine;

// Counts the local days since the first start, and sends a retention record on the first start of each
// day. A run that goes on past midnight keeps the day it began with.
class RetentionCounter final : public ITybrelInit, InternalLogManager {
 public:
  // 0 on the first day.
  static int Retention();
  // Whether this start is the first of its day.
  static bool RetentionChanged();
  static Date FirstLoginDate();

  void Init() override;
  int GetPriority() const override { return 60; }
  std::string Name() const override { return "RetentionCounter"; }

 private:
  static Routine SendWhenReady();
  // Queues the day's record once the shared fields are known or time has run out. False while it must wait.
  static bool TrySend();
};

}  // namespace qm
