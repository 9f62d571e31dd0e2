#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

// What is said to and by the A/B gateway. Members are named as on the wire.
namespace qm {

struct ConfigObject {
  std::string Name;
  Json Value;
};

struct ReceiveConfigObject {
  std::string Name;
  Json Value;
  bool AbTesting = false;  // the value belongs to the running test
};

struct ReceiveConfig {
  std::string RunningAbTesting;
  std::vector<ReceiveConfigObject> Configs;
};
void to_json(Json& json, const ReceiveConfig& answer);
void from_json(const Json& json, ReceiveConfig& answer);

// The request: who the player is, and which test they are in so far.
struct SendConfig {
  SendConfig(std::string runningAbTesting, std::vector<ConfigObject> testingConfigs);

  // Blocks for up to 100 seconds; throws when there is no sound answer.
  ReceiveConfig Connect() const;

  int64_t CreatedDate = 0;
  std::string RunningAbTesting;
  std::vector<ConfigObject> Properties;
  std::vector<ConfigObject> AbTestingConfigs;
};

}  // namespace qm
