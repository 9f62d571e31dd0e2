/*
 * Talks to the A/B gateway. The SendConfig constructor gathers the player's properties, Connect
 * posts them as JSON with the present test, and from_json reads the answer into a ReceiveConfig.
 * to_json writes the same member names, so a stored answer can be read back the same way.
 */
#include "tybrel/ab/gateway.h"

#include "tybrel/core/log_utils.h"
#include "tybrel/core/net_utils.h"
#include "tybrel/core/settings.h"
#include "tybrel/storage/analytic_data.h"
#include "tybrel/storage/info_utils.h"

namespace qm {
namespace {

constexpr const char* kGatewayPath = "/kapigateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters";

Json ToJson(const std::vector<ConfigObject>& objects) {
  Json list = Json::array();
  for (const auto& [name, value] : objects) list.push_back({{"Name", name}, {"Value", value}});
  return list;
}

// The gateway leaves out, or sends as null, what is not set.
template <class T>
T Optional(const Json& object, const char* member) {
  // value() covers a missing member and is_null() an explicit null; both give T(), such as false
  // or an empty text. A member of the wrong type still throws.
  const Json value = object.value(member, Json());
  return value.is_null() ? T() : value.get<T>();
}

}  // namespace

void to_json(Json& json, const ReceiveConfig& answer) {
  json = {{"RunningAbTesting", answer.RunningAbTesting}, {"Configs", Json::array()}};
  for (const auto& [name, value, tested] : answer.Configs) {
    json["Configs"].push_back({{"Name", name}, {"Value", value}, {"AbTesting", tested}});
  }
}

void from_json(const Json& json, ReceiveConfig& answer) {
  // The whole answer is assigned anew, so a reused object keeps no old entries. Configs and the
  // Name of its entries must be there, or this throws; the rest may be absent.
  answer = {.RunningAbTesting = Optional<std::string>(json, "RunningAbTesting")};
  for (const Json& entry : json.at("Configs").get_ref<const Json::array_t&>()) {
    answer.Configs.push_back({entry.at("Name").get<std::string>(), entry.value("Value", Json()),
                              Optional<bool>(entry, "AbTesting")});
  }
}

SendConfig::SendConfig(std::string runningAbTesting, std::vector<ConfigObject> testingConfigs)
    : RunningAbTesting(std::move(runningAbTesting)), AbTestingConfigs(std::move(testingConfigs)) {
  const TybrelInfo info = TybrelInfoUtils::Get();
  // Widened before the addition, so that two large counters cannot overflow an int.
  const int64_t NumberOfVideo =
      int64_t{AnalyticData::InterstitialAdCount.Get()} + AnalyticData::RewardAdCount.Get();
  // Milliseconds become whole seconds: 1700000000123 gives 1700000000.
  CreatedDate = info.FirstLogInMillis / 1000;
  Properties = {{"deviceName", info.DeviceName},
                {"numberOfVideos", std::to_string(NumberOfVideo)},
                {"platform", info.Platform},
                {"appversion", info.AppVersion},
                {"level", std::to_string(AnalyticData::MaxLevel.Get())}};
}

ReceiveConfig SendConfig::Connect() const {
  const std::string body = DumpJson(Json{{"CreatedDate", CreatedDate},
                                         {"RunningAbTesting", RunningAbTesting},
                                         {"Properties", ToJson(Properties)},
                                         {"AbTestingConfigs", ToJson(AbTestingConfigs)}});
  TybrelLogUtils::Info(body, kTybrelMessageColor);
  const std::string text = TybrelNetUtils::DoRequest(
      "POST", TybrelSettings::Get().abGatewayHost + kGatewayPath,
      {{"Game-Id", TybrelInfoUtils::Get().GameId}}, body, TybrelNetUtils::Timeout(0));
  TybrelLogUtils::Info(text, kTybrelMessageColor);
  // Text that is not JSON throws below, and JSON of another shape throws in from_json.
  const auto answer = ParseJson(text);
  if (!answer) throw std::runtime_error("The A/B gateway's answer is not JSON");
  return answer->get<ReceiveConfig>();
}

}  // namespace qm
