/*
 * At start, finds out whether there is a connection and then which region the player is in. The
 * device's own report comes first; if it sees a network, a probe request follows, and its reply
 * leads on to the region lookup. The result lands in the static RegionIdentifier::region, with the
 * system's region as the fallback.
 */
#include "services/consent/internet_checker.h"

#include "engine/time/request.h"
#include "platform/log.h"
#include "services/call_if_set.h"
#include "services/service_hosts.h"

namespace qm {

void RegionIdentifier::SetCurrentRegion() {
  if (InternetCheckerController::isNoInternetConnection || ServiceHosts::Load().countryLookupHost.empty()) {
    region = Device::SystemRegion();
    return;
  }
  DetermineCountryByIP([] { Log::Warning("Fetched IP's country"); },
                       [] {
                         region = Device::SystemRegion();
                         Log::Warning("Couldn't fetch the country IP, using system region");
                       });
}

void RegionIdentifier::DetermineCountryByIP(Action successCallback, Action failCallback) {
  SendRequest(
      *this, {.url = ServiceHosts::Load().countryLookupHost + "country/"}, [=](const HttpResponse& reply) {
        // Cuts trailing blanks and line breaks, so "US\r\n" becomes "US". If nothing else is in
        // the body, npos + 1 wraps to 0 and the code is empty.
        const std::string code = reply.body.substr(0, reply.body.find_last_not_of(" \r\n") + 1);
        if (const auto found = reply.Ok() ? Region::FromCode(code) : std::nullopt) {
          region = found;
          CallIfSet(successCallback);
        } else {
          Log::Warning(reply.Ok() ? "The country lookup did not answer with a region code" : reply.error);
          CallIfSet(failCallback);
        }
      });
}

void InternetCheckerController::OnStart() {
  // Subscribed before the check, which raises OnNoInternet at once when the device reports no
  // network.
  OnNoInternet.Subscribe(*this, [] { isNoInternetConnection = true; });
  OnNoInternet.Subscribe(*this, [] { Log::Error("There is no internet connection"); });
  CheckInternetConnection([] { isNoInternetConnection = false; }, [] { OnNoInternet(); });
}

void InternetCheckerController::CheckInternetConnection(Action successCallback, Action noInternetCallback) {
  if (!IsInternetAvailable()) return CallIfSet(noInternetCallback);
  SendRequest(*this, {.url = ServiceHosts::Load().probeUrl, .timeoutSeconds = 0},
              [=, this](const HttpResponse& reply) {
                // A failure is reported before SetCurrentRegion, which reads the flag that
                // OnStart's callback sets; the other way round, the lookup would be sent without a
                // connection.
                if (!reply.Ok()) CallIfSet(noInternetCallback);
                _regionIdentifier->SetCurrentRegion();
                if (reply.Ok()) CallIfSet(successCallback);
              });
}

}  // namespace qm
