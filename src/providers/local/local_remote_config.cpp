/*
 * Moves values through two stages: a fetch or the shipped file fills `_fetched`, and Activate
 * copies that to `_active`, where GetValue looks before it turns to the defaults. With a URL, the
 * outcome arrives in the HTTP callback; without one, Fetch succeeds at once because the
 * constructor has read the file.
 */
#include "providers/local/local_remote_config.h"

#include "engine/assets/assets.h"
#include "platform/clock.h"
#include "platform/json.h"

namespace qm {
namespace {

constexpr double kTimeoutSeconds = 60;
constexpr int kTooManyRequests = 429;
constexpr std::chrono::minutes kThrottleTime{30};

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::string url) : _url(std::move(url)) {
  if (!_url.empty()) return;
  const auto text = Assets::Read(kShippedFile);
  const auto values = text ? Parse(*text) : std::nullopt;
  if (!values) throw AssetError(kShippedFile, text ? "is not a JSON object" : "is missing");
  // Not yet active: shipped values also wait for Activate.
  _fetched = *values;
}

std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::Parse(std::string_view text) {
  const auto json = ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, value] : json->items()) {
    // Text is kept without quotes and other values as JSON, so true becomes "true", which AsBool
    // understands. A null is left out, and its key falls back to the default.
    if (!value.is_null()) values[key] = {value.is_string() ? value.get<std::string>() : DumpJson(value)};
  }
  return values;
}

void LocalRemoteConfig::SetDefaults(const Defaults& defaults, SuiteCallback onDone) {
  for (const auto& [key, value] : defaults) _defaults[key] = value;
  if (onDone) onDone({});
}

void LocalRemoteConfig::Fetch(std::chrono::seconds cacheAge, SuiteCallback onDone) {
  // With a `cacheAge` of 3600, values taken 600 seconds ago are fresh. Only a success sets
  // `_fetchedAt`, so a failed first fetch can be repeated at once.
  const bool fresh = _fetchedAt && Clock::Seconds() - *_fetchedAt < static_cast<double>(cacheAge.count());
  if (_url.empty() || fresh) {
    _lastFetch = {.status = FetchInfo::Status::Success};
    if (onDone) onDone({});
    return;
  }
  _lastFetch = {.status = FetchInfo::Status::Pending};
  // Drops finished calls so that the list does not grow with every fetch.
  std::erase_if(_calls, [](const HttpCall& call) { return !call.IsPending(); });
  _calls.push_back(Http::Send({.url = _url, .timeoutSeconds = kTimeoutSeconds},
                              [this, onDone](const HttpResponse& response) {
                                // Comes before `onDone`, so a callback that reads LastFetch finds
                                // the outcome.
                                const SuiteTask task = Take(response);
                                if (onDone) onDone(task);
                              }));
}

SuiteTask LocalRemoteConfig::Take(const HttpResponse& response) {
  if (auto values = response.Ok() ? Parse(response.body) : std::nullopt) {
    _fetched = std::move(*values);
    _fetchedAt = Clock::Seconds();
    _lastFetch = {.status = FetchInfo::Status::Success};
    return {};
  }
  // `_fetched` is untouched on failure, so Activate still applies the last good values.
  _lastFetch = {.status = FetchInfo::Status::Failure, .failureReason = FetchInfo::FailureReason::Error};
  if (response.status == kTooManyRequests) {
    _lastFetch.failureReason = FetchInfo::FailureReason::Throttled;
    // Counted from now, not read from the reply; Fetch does not wait for it.
    _lastFetch.throttledUntil = Clock::ToIso(Clock::UtcNow() + kThrottleTime);
  }
  return {SuiteTask::State::Faulted,
          {{{}, response.Ok() ? "The reply is not a JSON object" : response.error}}};
}

void LocalRemoteConfig::Activate(SuiteCallback onDone) {
  // Replaces the whole set: a key absent from the latest fetch returns to its default.
  _active = _fetched;
  if (onDone) onDone({});
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
  if (_active.contains(key)) return _active.at(key);
  return _defaults.contains(key) ? _defaults.at(key) : ConfigValue{};
}

}  // namespace qm
