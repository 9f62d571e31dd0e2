/*
 * Computes the default reply to a request. Answer serves the plain paths itself and hands POST to
 * AnswerPost, which checks the JSON body just far enough to accept or refuse it. Handlers read
 * required members through Text and let its exception rise to Answer, which turns it into a 400.
 * What is kept between requests is the map of device numbers that CheckPlayer fills.
 */
#include "services/service_routes.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "platform/device.h"

namespace qm {
namespace {

// "/exception-log" is left out because its body is checked for a Message member, not for a Data
// text.
constexpr std::string_view kRecordPaths[] = {"/action-log",   "/ads-log",       "/funnel-log",
                                             "/iap-log",      "/level-log",     "/property-log",
                                             "/resource-log", "/retention-log", "/session-log"};

ServerReply NotFound() { return {404, "No such path"}; }
ServerReply JsonReply(const Json& body) { return {.body = DumpJson(body)}; }

// When the read yields nothing, the reply is an empty JSON object, still with status 200.
ServerReply ShippedRemoteValues() {
  return {.body = Assets::Read("Config/remote_config.json").value_or("{}")};
}

// Throws, which makes a 400, when the member is missing or no text.
std::string Text(const Json& body, const char* member) { return body.at(member).get<std::string>(); }

}  // namespace

ServerReply ServiceRoutes::Answer(const ReceivedRequest& request) try {
  if (request.method == "POST") return AnswerPost(request);
  if (request.path == service_path::kRemoteConfig) return ShippedRemoteValues();
  if (request.path == service_path::kCountry) return {.body = "US"};
  if (request.path == service_path::kProbe || request.path == "/") return {.body = "OK"};
  return NotFound();
} catch (const Json::exception& error) {
  return {400, error.what()};
}

ServerReply ServiceRoutes::AnswerPost(const ReceivedRequest& request) {
  const std::string& path = request.path;
  const Json body = request.BodyJson();
  if (path == service_path::kCheckPlayer) return CheckPlayer(body);
  if (path == service_path::kGameVersion) {
    return JsonReply({{"version", Device::App().version}, {"forceUpdate", false}});
  }
  if (path == service_path::kUpdateGameVersion || path == service_path::kUpdateOsVersion) {
    return {.body = Text(body, "version")};
  }
  if (path == service_path::kAbGateway) {
    if (request.Header("Game-Id").empty()) return {400, "The Game-Id header is missing"};
    return JsonReply({{"RunningAbTesting", ""}, {"Configs", Json::array()}});
  }
  if (path == "/exception-log")
    return body.contains("Message") ? ServerReply{200, "OK"} : ServerReply{400, "No message"};
  // Data is JSON packed in a string: {"Data": "{}"} gets 200, while {"Data": "oops"} gets 400.
  if (std::ranges::count(kRecordPaths, path) > 0) {
    return ParseJson(Text(body, "Data")) ? ServerReply{200, "OK"} : ServerReply{400, "Data holds no record"};
  }
  return NotFound();
}

// Numbers devices from 1 in order of first contact: devices A, B, A get 1, 2, 1, since try_emplace
// leaves an existing entry alone. The device id is read before the insertion, so a request without
// it uses up no number. The token follows the device even when the request brings a player id of
// its own.
ServerReply ServiceRoutes::CheckPlayer(const Json& body) {
  const std::string knownId = Text(body, "playerId");
  const std::string name = Text(body, "playerName");
  const int next = static_cast<int>(_playerNumbers.size()) + 1;
  const int number = _playerNumbers.try_emplace(Text(body, "deviceId"), next).first->second;
  // Nothing is kept between runs of the server, so an id from an earlier one is taken on trust.
  return JsonReply({{"id", knownId.empty() ? fmt::format("player-{}", number) : knownId},
                    {"playerName", name},
                    {"accessToken", fmt::format("token-{}", number)}});
}

}  // namespace qm
