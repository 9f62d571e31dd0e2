#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/singleton.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/json.h"

namespace qm {

// Compares dotted versions by their numbers, so 1.9.0 is older than 1.10.0. A missing number counts as 0.
bool IsOlderVersion(std::string_view version, std::string_view than);

// The client of the player backend. It keeps the backend's id, name and token for this player in the player
// record, which only a complete and well-formed reply may change. No request ever holds up a frame.
class NetworkManager : public Singleton<NetworkManager> {
 public:
  // Receives the reply's body, or the error's text.
  using TextCallback = std::function<void(const std::string&)>;

  NetworkManager() : Singleton(/*isPersistence=*/true) {}

  // Registers the player, or refreshes what the backend knows.
  void CheckCreatePlayerData();
  // Calls back with the backend's version if that is newer than the app's.
  void CheckGameVersion(TextCallback onNewVersionCallback);
  // Reports the app's or else the system's version, if it has changed since the last report.
  void UpdateVersion();
  void UpdateGameVersionToServer();
  void UpdateOSVersionToServer();

  // The callbacks are optional, and run no sooner than `delayTime` seconds of game time from now.
  Routine IECreateRequest(std::string url, OrderedJson obj, TextCallback onComplete, TextCallback onFail,
                          float delayTime, int timeoutSeconds);
  Routine IECreateGetRequest(std::string url, TextCallback onComplete, TextCallback onFail, float delayTime);

  static std::string GetPlatformName();
  // The first IPv4 address, or an empty text.
  static std::string GetPrivateIpAddress();

 private:
  Routine Exchange(HttpRequest request, TextCallback onComplete, TextCallback onFail, float delayTime);
  void Post(std::string_view path, OrderedJson body, int timeoutSeconds, TextCallback onComplete,
            TextCallback onFail = {});
  void ReportVersion(std::string_view path, const std::string& version, std::optional<std::string>& reported);

  std::optional<UtcTime> _lastCheckPlayerData;
  std::optional<UtcTime> _lastCheckGameVersion;
};

}  // namespace qm
