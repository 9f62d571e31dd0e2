#pragma once

#include "tybrel/tybrel_init.h"

namespace qm {

// Measures each stretch of play, from the start or a continue to the next game stop, and sends it straight
// away as a session record. One that cannot be sent is not kept.
class PlayTimeCounter final : public ITybrelInit {
 public:
  static constexpr const char* TotalTimeKey = "USER_TOTAL_TIME";

  void Init() override;
  int GetPriority() const override { return 60; }
  std::string Name() const override { return "PlayTimeCounter"; }

 private:
  static void SaveTotalTime();
};

}  // namespace qm
