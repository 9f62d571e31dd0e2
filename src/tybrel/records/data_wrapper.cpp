/*
 * Carries a finished record to the collector as a blocking POST, and converts it to and from the
 * JSON in which it is saved. Send reports failure by throwing, while OnSendFail and IsLegal keep
 * the count that decides on another try. Purchase tokens are masked in answers before they reach a
 * log line or an error message.
 */
#include "tybrel/records/data_wrapper.h"

#include <fmt/format.h>

#include "platform/text.h"
#include "tybrel/core/exceptions.h"
#include "tybrel/core/log_utils.h"
#include "tybrel/core/net_utils.h"
#include "tybrel/core/settings.h"
#include "tybrel/core/thread_utils.h"

namespace qm {
namespace {

constexpr std::chrono::seconds kSendTimeout(5);
constexpr int kMaxFailures = 2;

// A collector may quote the record in its answer.
std::string WithoutToken(std::string answer, const std::string& record) {
  // A record that does not parse becomes a null value, in which find meets no token, so the answer
  // passes unchanged.
  const Json fields = ParseJson(record).value_or(Json());
  const auto found = fields.find("PurchaseToken");
  if (found == fields.end() || !found->is_string()) return answer;
  return Replaced(std::move(answer), found->get<std::string>(), kMaskedToken);
}

}  // namespace

DataWrapper DataWrapper::Restore(const Json& saved) {
  const std::string url = saved.at("URL").get<std::string>();
  // Just the last path segment survives: "old-host/ads-log" keeps "/ads-log" and gets today's host
  // in front.
  const size_t path = url.rfind('/');
  if (path == std::string::npos) throw std::runtime_error("A saved request has no collector path");
  return {.Data = saved.at("Data").get<std::string>(),
          .URL = TybrelSettings::Get().collectorHost + url.substr(path)};
}

Json DataWrapper::ToJson() const {
  return {{"Data", Data}, {"URL", URL}, {"FailCount", FailCount}, {"Sent", Sent}};
}

void DataWrapper::Send() const try {
  const std::string answer = TybrelNetUtils::DoRequest("POST", URL, DumpJson(ToJson()), kSendTimeout);
  TybrelLogUtils::Info(fmt::format("Message is sent to {}:{}", URL, WithoutToken(answer, Data)),
                       kTybrelMessageColor);
} catch (const AggregateException&) {
  throw;
} catch (const std::runtime_error& refusal) {
  // The refusal's text may quote the record, so a new error with the masked text replaces it.
  throw std::runtime_error(WithoutToken(refusal.what(), Data));
}

void DataWrapper::OnSendFail() {
  Sent = true;
  ++FailCount;
}

// With a limit of 2, one failure still leaves a try and the second ends it, unless the record is
// never given up.
bool DataWrapper::IsLegal() const { return neverGivenUp || FailCount < kMaxFailures; }

void VazException::Send() const {
  const std::string host = TybrelSettings::Get().collectorHost;
  if (host.empty()) return;
  // Host and body are captured by value, since the job may outlive this object.
  TybrelThreadUtils::Execute([host, body = DumpJson(Json{{"Message", Message}})] {
    TybrelNetUtils::DoRequest("POST", host + "/exception-log", body, kSendTimeout);
  });
}

}  // namespace qm
