#include "tybrel/core/net_utils.h"

#include <map>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tybrel/core/exceptions.h"
#include "tybrel/core/settings.h"
#include "tybrel/core/thread_utils.h"

namespace qm {
namespace {

constexpr std::chrono::seconds kDefaultTimeout(100);

std::string StatusName(int status) {
  static const std::map<int, std::string> kNames = {{301, "MovedPermanently"},
                                                    {302, "Found"},
                                                    {303, "SeeOther"},
                                                    {304, "NotModified"},
                                                    {307, "TemporaryRedirect"},
                                                    {308, "PermanentRedirect"},
                                                    {400, "BadRequest"},
                                                    {401, "Unauthorized"},
                                                    {402, "PaymentRequired"},
                                                    {403, "Forbidden"},
                                                    {404, "NotFound"},
                                                    {405, "MethodNotAllowed"},
                                                    {406, "NotAcceptable"},
                                                    {407, "ProxyAuthenticationRequired"},
                                                    {408, "RequestTimeout"},
                                                    {409, "Conflict"},
                                                    {410, "Gone"},
                                                    {411, "LengthRequired"},
                                                    {412, "PreconditionFailed"},
                                                    {413, "RequestEntityTooLarge"},
                                                    {414, "RequestUriTooLong"},
                                                    {415, "UnsupportedMediaType"},
                                                    {422, "UnprocessableEntity"},
                                                    {429, "TooManyRequests"},
                                                    {500, "InternalServerError"},
                                                    {501, "NotImplemented"},
                                                    {502, "BadGateway"},
                                                    {503, "ServiceUnavailable"},
                                                    {504, "GatewayTimeout"},
                                                    {505, "HttpVersionNotSupported"}};
  return kNames.contains(status) ? kNames.at(status) : std::to_string(status);
}

HttpResponse Fetch(HttpRequest request, TybrelNetUtils::Timeout timeout) {
  request.timeoutSeconds =
      std::chrono::duration<double>(timeout.count() > 0 ? timeout : kDefaultTimeout).count();
  return Http::Fetch(std::move(request), TybrelThreadUtils::StopToken());
}

}  // namespace

std::string TybrelNetUtils::DoRequest(Text method, Text url, HttpHeaders headers, Text jsonBody,
                                      Timeout timeout) {
  HttpRequest request{.url = url, .method = method, .headers = std::move(headers)};
  if (!IsBlank(jsonBody)) {
    request.body = jsonBody;
    request.headers.emplace_back("Content-Type", "application/json");
  }
  HttpResponse response = Fetch(std::move(request), timeout);
  if (response.Ok()) return std::move(response.body);
  if (response.result == HttpResult::BadStatus)
    throw std::runtime_error(StatusName(response.status) + response.body);
  throw AggregateException({std::runtime_error(response.error)});
}

void TybrelNetUtils::GetFile(Text url, const std::filesystem::path& destination) {
  if (const auto error = Files::Replace(destination, DoRequest("GET", url, Timeout(0)))) {
    throw std::system_error(error, destination.string());
  }
}

bool TybrelNetUtils::HasInternet(Timeout timeout, Text url) {
  if (url.empty()) return false;
  auto sites = TybrelSettings::Get().probeSites;
  const std::string language = Device::Language().substr(0, 2);
  const std::string site = sites[sites.contains(language) ? language : "default"];
  return Fetch({.url = site, .headers = {{"Connection", "close"}}}, timeout).status != 0;
}

}  // namespace qm
