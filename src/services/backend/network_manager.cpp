/*
 * Sends the player's data and version questions to the backend as JSON and writes the accepted
 * answers into the player record. The checks and reports build a body and hand it to Post, which
 * starts the routine made by IECreateRequest; that routine is Exchange, which waits frame by frame
 * and then runs one of two callbacks. The helpers at the top read the replies.
 * CheckCreatePlayerData has to come first for a new player, since the version reports need the
 * PlayerId that its reply brings, and later requests carry the token from the same reply.
 */
#include "services/backend/network_manager.h"

#include <fmt/ranges.h>

#include <charconv>

#include "engine/time/time.h"
#include "foundation/config/remote_config_values.h"
#include "foundation/core/game_statics.h"
#include "foundation/core/log.h"
#include "foundation/save/data_game_save.h"
#include "foundation/widgets/indicator.h"
#include "platform/device.h"
#include "platform/json_members.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/unicode.h"
#include "services/backend/network_data_config.h"
#include "services/call_if_set.h"

namespace qm {
namespace {

constexpr int kPlayerCheckTimeoutSeconds = 60;
constexpr int kTimeoutSeconds = 10;

// Takes the first component off `version` and gives the number that it begins with.
uint64_t TakeNumber(std::string_view& version) {
  // This zero stays if from_chars finds no digit or a number too big for 64 bits, so "beta.4"
  // gives 0 and "12b.3" gives 12.
  uint64_t number = 0;
  std::from_chars(version.data(), version.data() + version.size(), number);
  const size_t dot = version.find('.');
  // Without a dot everything left is dropped. Each call thus shortens a text that is not empty,
  // which is what ends the loop in IsOlderVersion.
  version.remove_prefix(dot == std::string_view::npos ? version.size() : dot + 1);
  return number;
}

// Whether the cooldown since `last` is over; if so, a new one begins.
bool TakeTurn(std::optional<UtcTime>& last, std::chrono::duration<double> cooldown) {
  // A refused call leaves `last` alone, so asking often does not prolong the wait. The test for a
  // positive cooldown lets calls through even if the clock was set back, when the difference is
  // negative and so less than zero.
  if (last && cooldown.count() > 0 && Clock::UtcNow() - *last < cooldown) return false;
  last = Clock::UtcNow();
  return true;
}

// An empty object for anything that is no JSON object.
OrderedJson ParseObject(std::string_view text) {
  auto json = ParseOrderedJson(text);
  return json && json->is_object() ? std::move(*json) : OrderedJson::object();
}

// Serves both a failed request and a reply that TakePlayerReply refuses.
void LogPlayerCheckFailure(const std::string& /*error*/) { Q4RLog::Info("data: fail"); }

void TakePlayerReply(const std::string& text) {
  OrderedJson reply = ParseObject(text);
  const auto id = TextMember(reply, "id");
  const auto name = TextMember(reply, "playerName");
  const auto token = TextMember(reply, "accessToken");
  // Nothing is stored unless all three texts are there. The token later becomes part of a header
  // line in Exchange, where a line break must not occur.
  if (!id || !name || !token || HasControlCharacters(*token)) return LogPlayerCheckFailure({});

  // Removed before the dump, so that the log does not show the token.
  reply.erase("accessToken");
  Q4RLog::Info("data: " + DumpJson(reply));
  DataGameSave::data.PlayerId = id;
  DataGameSave::data.PlayerName = name;
  DataGameSave::data.AccessToken = token;
  DataGameSave::SaveToLocal();
}

void TakeVersionReply(const std::string& text, const NetworkManager::TextCallback& onNewVersion) {
  OrderedJson reply = ParseObject(text);
  const auto version = TextMember(reply, "version");
  // A missing member reads as null, which the is_boolean() test below refuses.
  const OrderedJson& force = reply["forceUpdate"];
  if (!version || !force.is_boolean() || !IsOlderVersion(Device::App().version, *version)) return;

  // While this is set, CheckGameVersion asks no more. FORCE_UPDATE is set before the callback
  // runs, so the callback can read it.
  DataGameSave::data.IsShowUpdate = true;
  DataGameSave::SaveToLocal();
  Q4RGameStatics::FORCE_UPDATE = force.get<bool>();
  CallIfSet(onNewVersion, *version);
}

}  // namespace

bool IsOlderVersion(std::string_view version, std::string_view than) {
  while (!version.empty() || !than.empty()) {
    // A text that has run out gives 0. For 2.0 against 2.0.1 the first two rounds are equal and
    // the third compares 0 with 1, so the answer is true.
    const uint64_t ours = TakeNumber(version);
    const uint64_t theirs = TakeNumber(than);
    if (ours != theirs) return ours < theirs;
  }
  return false;
}

void NetworkManager::CheckCreatePlayerData() {
  const std::chrono::duration<double> cooldown(Q4RRemoteConfigValues::cooldown_update_player_info);
  if (!TakeTurn(_lastCheckPlayerData, cooldown)) return;

  DataGameInit& data = DataGameSave::data;
  if (data.PlayerName.value_or("").empty()) {
    // Seven digits, as in Player1234567. The name is saved before the request, so a later try
    // sends the same one even if this request fails.
    data.PlayerName = fmt::format("Player{}", Random::Shared().Range(1'000'000, 9'999'999));
    DataGameSave::SaveToLocal();
  }
  const auto& config = NetworkDataConfig::Load();
  Q4RLog::Info("DataGameSave.data.PlayerName: " + *data.PlayerName);
  Q4RLog::Info("networkDataConfig.gameId: " + config.gameId);
  Q4RLog::Info("getHost: " + config.getHost());

  // An empty playerId stands for a player who has none yet. The country is the one that
  // CheckCountryForGDPR noted, or else US.
  Post("Player/check-player-v2",
       {{"playerId", data.PlayerId.value_or("")},
        {"playerName", *data.PlayerName},
        {"gameId", config.gameId},
        {"deviceId", Device::UniqueId()},
        {"countryCode", data.CountryCode.value_or("US")},
        {"platform", GetPlatformName()},
        {"gameVersion", Device::App().version},
        {"osVersion", Device::Info().operatingSystem},
        {"oldLeaderboardId", ""}},
       kPlayerCheckTimeoutSeconds, TakePlayerReply, LogPlayerCheckFailure);
}

void NetworkManager::CheckGameVersion(TextCallback onNewVersionCallback) {
  DataGameInit& data = DataGameSave::data;
  // The setting counts minutes: 30 means 1800 seconds. The cooldown in CheckCreatePlayerData
  // counts seconds.
  const std::chrono::duration<double, std::ratio<60>> cooldown(
      Q4RRemoteConfigValues::cooldown_check_update_new_version);
  if (data.IsShowUpdate || !TakeTurn(_lastCheckGameVersion, cooldown)) return;

  // Counts turns that pass the cooldown without a request. After a reset to 3, three turns bring
  // it to 0 and the fourth asks. The reset comes before the reply, so a failed request has to wait
  // as well.
  if (data.CoundownShowUpdate > 0) {
    --data.CoundownShowUpdate;
    DataGameSave::SaveToLocal();
    return;
  }
  data.CoundownShowUpdate = static_cast<int>(Q4RRemoteConfigValues::countdown_show_update_game_version);
  Post("Config/get-game-version-v2",
       {{"tag", "GAME_VERSION_" + Unicode::ToUpper(GetPlatformName())},
        {"gameId", NetworkDataConfig::Load().gameId}},
       kTimeoutSeconds,
       [onNewVersionCallback](const std::string& text) { TakeVersionReply(text, onNewVersionCallback); });
}

void NetworkManager::UpdateVersion() {
  // One call sends at most one report. The system's version gets its turn in a later call, once
  // LastGameVersion equals the app's version. A version that has not been reported yet counts as
  // different.
  if (DataGameSave::data.LastGameVersion != Device::App().version) {
    UpdateGameVersionToServer();
  } else if (DataGameSave::data.LastOSVersion != Device::Info().operatingSystem) {
    UpdateOSVersionToServer();
  }
}

void NetworkManager::UpdateGameVersionToServer() {
  ReportVersion("Player/update-game-version-v3", Device::App().version, DataGameSave::data.LastGameVersion);
}

void NetworkManager::UpdateOSVersionToServer() {
  ReportVersion("Player/update-os-version-v3", Device::Info().operatingSystem,
                DataGameSave::data.LastOSVersion);
}

void NetworkManager::ReportVersion(std::string_view path, const std::string& version,
                                   std::optional<std::string>& reported) {
  const auto& playerId = DataGameSave::data.PlayerId;
  if (!playerId) return;
  // What is kept is the reply's text, not the version sent, and UpdateVersion compares against it.
  // The callback holds `reported` by reference, so it has to outlive the request, as the fields of
  // the static player record do.
  Post(path, {{"playerId", *playerId}, {"version", version}}, kTimeoutSeconds,
       [&reported](const std::string& text) {
         reported = text;
         DataGameSave::SaveToLocal();
       });
}

void NetworkManager::Post(std::string_view path, OrderedJson body, int timeoutSeconds,
                          TextCallback onComplete, TextCallback onFail) {
  StartRoutine(IECreateRequest(NetworkDataConfig::Load().getHost() + std::string(path), std::move(body),
                               std::move(onComplete), std::move(onFail), 0, timeoutSeconds));
}

// Not a coroutine itself: the body becomes text at once, and the caller gets the routine of
// Exchange.
Routine NetworkManager::IECreateRequest(std::string url, OrderedJson obj, TextCallback onComplete,
                                        TextCallback onFail, float delayTime, int timeoutSeconds) {
  return Exchange({.url = std::move(url),
                   .method = "POST",
                   .body = DumpJson(obj),
                   .timeoutSeconds = static_cast<double>(timeoutSeconds)},
                  std::move(onComplete), std::move(onFail), delayTime);
}

Routine NetworkManager::IECreateGetRequest(std::string url, TextCallback onComplete, TextCallback onFail,
                                           float delayTime) {
  return Exchange({.url = std::move(url), .timeoutSeconds = kTimeoutSeconds}, std::move(onComplete),
                  std::move(onFail), delayTime);
}

// The parameters are taken by value because a coroutine outlives the call that created it, and
// references to the caller's temporaries would dangle after the first wait.
Routine NetworkManager::Exchange(HttpRequest request, TextCallback onComplete, TextCallback onFail,
                                 float delayTime) {
  // Without a network the failure callback gets an empty text right away, without waiting for
  // `delayTime`.
  if (!Device::IsReachable()) {
    Q4RIndicator::Hide();
    CallIfSet(onFail, "");
    co_return;
  }
  if (!request.body.empty()) Q4RLog::Info("json: " + request.body);
  request.headers.emplace_back("Content-Type", "application/json");
  request.headers.emplace_back("Access-Control-Expose-Headers", "ETag");
  // Read anew for each request, so a new token counts from the next one on. Without a usable token
  // the request goes out without this header.
  if (const auto& token = DataGameSave::data.AccessToken; token && !HasControlCharacters(*token)) {
    request.headers.emplace_back("Authorization", "Bearer " + *token);
  }

  std::optional<HttpResponse> reply;
  // The callback writes to `reply` by reference. `reply` is declared before `call` and is
  // therefore destroyed after it.
  const HttpCall call =
      Http::Send(std::move(request), [&reply](const HttpResponse& answer) { reply = answer; });
  // The delay runs alongside the request and is not added to it. With a delay of 0.5 seconds, a
  // reply after 0.2 is held back until about 0.5, and one after 2 is passed on at the next check.
  while (!reply || delayTime > 0) {
    delayTime -= Time::Delta();
    co_await NextFrame();
  }
  if (reply->Ok()) {
    CallIfSet(onComplete, reply->body);
  } else {
    CallIfSet(onFail, reply->error);
  }
}

std::string NetworkManager::GetPlatformName() {
  const std::string platform = Device::Info().platform;
  return platform == "iOS" || platform == "Android" ? platform : "Undefine";
}

std::string NetworkManager::GetPrivateIpAddress() {
  const auto addresses = Device::NetworkAddresses();
  Q4RLog::Info(Device::Info().name);
  Q4RLog::Info(fmt::format("{}", addresses));
  for (const std::string& address : addresses) {
    Q4RLog::Info(address);
    // IPv6 texts contain colons and dotted IPv4 texts do not.
    if (address.find(':') == std::string::npos) return address;
  }
  return {};
}

}  // namespace qm
