#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/loopback_server.h"

namespace qm {

// The paths that the loopback server knows, beside the collector's "/<kind>-log".
namespace service_path {
inline constexpr std::string_view kCheckPlayer = "/Player/check-player-v2";
inline constexpr std::string_view kGameVersion = "/Config/get-game-version-v2";
inline constexpr std::string_view kUpdateGameVersion = "/Player/update-game-version-v3";
inline constexpr std::string_view kUpdateOsVersion = "/Player/update-os-version-v3";
inline constexpr std::string_view kAbGateway =
    "/kapigateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters";
inline constexpr std::string_view kRemoteConfig = "/remote-config";
inline constexpr std::string_view kCountry = "/country/";
inline constexpr std::string_view kProbe = "/probe";
}  // namespace service_path

// What the loopback server answers unless it was told otherwise. The backend registers players as
// "player-1" with "token-1" and so on, and knows no newer game version; no A/B test runs; the remote
// configuration is the shipped one; every caller is in the United States. A malformed request gets 400.
class ServiceRoutes {
 public:
  ServerReply Answer(const ReceivedRequest& request);

 private:
  ServerReply AnswerPost(const ReceivedRequest& request);
  ServerReply CheckPlayer(const Json& body);

  std::map<std::string, int> _playerNumbers;  // by device id
};

}  // namespace qm
