#include "foundation/helpers/data_helper.h"

#include "foundation/settings/service_settings.h"

namespace qm {
namespace {

std::string Prefixed(const std::string& prefix, std::string_view name) {
  return prefix.empty() ? std::string(name) : prefix + "_" + std::string(name);
}

}  // namespace

std::string DataHelper::GetRemoteConfigKey(std::string_view rcKey) {
  return Prefixed(Q4RServiceSettings::Load().RemoteConfigPrefix, rcKey);
}

std::string DataHelper::GetLogEventKey(std::string_view leKey) {
  const Q4RServiceSettings& settings = Q4RServiceSettings::Load();
  return Prefixed(settings.Q4RLogEventTest ? settings.Q4RLogEventPrefix : settings.AnalyticLogEventPrefix,
                  leKey);
}

}  // namespace qm
