/*
 * Keeps the app's A/B values in fields that one thread can set while another reads, and binds each
 * to the name that its received value carries.
 */
#pragma once

#include "tybrel/ab/tybrel_config.h"

namespace qm {

// The app's A/B values: `TybrelConfig::Instance<RealConfig>()->config1.Get()`.
class RealConfig final : public TybrelConfig {
 public:
  RealConfig() {
    // A field that is not bound here gets no received value and stays at its default.
    Bind("config1", config1);
    Bind("config2", config2);
    Bind("configFloat", configFloat);
    Bind("configTest2", configTest2);
    Bind("dayCalculationChange", dayCalculationChange);
  }

  std::string Name() const override { return "RealConfig"; }

  ConfigField<int> config1;
  ConfigField<std::string> config2{"ashdgauig"};
  ConfigField<double> configFloat{1};
  ConfigField<std::string> configTest2;
  ConfigField<int> dayCalculationChange;
};

}  // namespace qm
