#include "tybrel/core/settings.h"

#include "engine/assets/assets.h"
#include "platform/json.h"
#include "tybrel/core/guarded.h"

namespace qm {
namespace {

Guarded<std::optional<TybrelSettings>> cached;

// Paths bring their own slash.
std::string Host(const Json& settings, const char* member) {
  std::string host = settings.at(member).get<std::string>();
  host.erase(host.find_last_not_of('/') + 1);
  return host;
}

TybrelSettings Read() try {
  const auto text = Assets::Read(TybrelSettings::kAsset);
  if (!text) throw AssetError(TybrelSettings::kAsset, "is missing");
  const Json settings = Json::parse(*text);
  return {Host(settings, "collectorHost"), Host(settings, "abGatewayHost"),
          settings.value("probeSites", std::map<std::string, std::string>())};
} catch (const Json::exception& error) {
  throw AssetError(TybrelSettings::kAsset, error.what());
}

}  // namespace

TybrelSettings TybrelSettings::Get() {
  const auto settings = cached.Lock();
  if (!*settings) *settings = Read();
  return **settings;
}

}  // namespace qm
