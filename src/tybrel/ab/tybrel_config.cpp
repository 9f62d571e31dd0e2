/*
 * Keeps the registered configurations and the state of the running A/B test behind one lock. Init
 * applies the answer saved by an earlier run and then asks the gateway; UpdateFromWeb applies the
 * new answer and saves it for the next start. Both answers go through Apply, which hands the
 * values to the fields by name and collects those under test for the next request.
 */
#include "tybrel/ab/tybrel_config.h"

#include "tybrel/ab/real_config.h"
#include "tybrel/core/guarded.h"
#include "tybrel/core/log_utils.h"
#include "tybrel/core/settings.h"
#include "tybrel/storage/tybrel_data.h"

namespace qm {
namespace {

constexpr const char* kCacheKey = "TYBREL_CONFIG";

struct State {
  std::vector<std::shared_ptr<TybrelConfig>> configs = {std::make_shared<RealConfig>()};
  bool updatedFromNet = false;
  std::string runningAbTesting;
  std::vector<ConfigObject> testingConfigs;
};
Guarded<State> state;
// Its lock is held through the gateway request, so it is apart from what the game reads.
Guarded<bool> inited;

void Apply(const ReceiveConfig& answer) {
  // The temporary lock ends with this statement, which the next call needs, as it locks `state`
  // itself.
  state.Lock()->runningAbTesting = answer.RunningAbTesting;
  TybrelConfig::UpdateFromReceivedConfigObjList(answer.Configs);
}

}  // namespace

void TybrelConfig::Register(std::shared_ptr<TybrelConfig> config) {
  state.Lock()->configs.push_back(std::move(config));
}

std::vector<std::shared_ptr<TybrelConfig>> TybrelConfig::Configs() { return state.Lock()->configs; }
bool TybrelConfig::UpdatedFromNet() { return state.Lock()->updatedFromNet; }
std::string TybrelConfig::RunningAbTesting() { return state.Lock()->runningAbTesting; }
std::vector<ConfigObject> TybrelConfig::TestingConfigs() { return state.Lock()->testingConfigs; }

void TybrelConfig::Init() {
  // Held to the end: a second caller waits for the first to finish, then finds the flag set and
  // returns.
  const auto done = inited.Lock();
  if (std::exchange(*done, true)) return;
  TybrelLogUtils::Attempt([] { TybrelData::ComputeIfPresent<ReceiveConfig>(kCacheKey, Apply); },
                          kTybrelMessageColor);
  UpdateFromWeb();
}

void TybrelConfig::UpdateFromWeb() {
  TybrelLogUtils::Attempt(
      [] {
        // Without a host the values stay as they are, and the update still counts as done.
        if (TybrelSettings::Get().abGatewayHost.empty()) return;
        const ReceiveConfig answer = SendConfig(RunningAbTesting(), TestingConfigs()).Connect();
        Apply(answer);
        TybrelData::Save(kCacheKey, answer);
      },
      kTybrelMessageColor);
  // Last, so that whoever waits for it finds the values in place.
  state.Lock()->updatedFromNet = true;
}

void TybrelConfig::UpdateFromReceivedConfigObjList(const std::vector<ReceiveConfigObject>& configs) {
  state.Lock()->testingConfigs.clear();
  // Configs() returns a copy, so `state` is not locked while fields are set. A name that a
  // configuration lacks is passed over.
  for (const auto& config : Configs()) {
    for (const ReceiveConfigObject& entry : configs) {
      if (config->_fields.contains(entry.Name)) config->_fields.at(entry.Name).set(entry.Value);
    }
  }
  const auto held = state.Lock();
  for (const ReceiveConfigObject& entry : configs) {
    if (entry.AbTesting) held->testingConfigs.push_back({entry.Name, entry.Value});
  }
}

Json TybrelConfig::ToJson() const {
  Json fields = Json::object();
  for (const auto& [name, binding] : _fields) fields[name] = binding.get();
  return fields;
}

}  // namespace qm
