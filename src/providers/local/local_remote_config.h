#pragma once

#include <list>

#include "platform/http.h"
#include "providers/backend_suite.h"

namespace qm {

// Remote values from a plain JSON object: the one at a URL, or the shipped file when there is no URL.
class LocalRemoteConfig : public SuiteRemoteConfig {
 public:
  static constexpr char kShippedFile[] = "Config/remote_config.json";

  explicit LocalRemoteConfig(std::string url);

  void SetDefaults(const Defaults& defaults, SuiteCallback onDone) override;
  void Fetch(std::chrono::seconds cacheAge, SuiteCallback onDone) override;
  FetchInfo LastFetch() const override { return _lastFetch; }
  void Activate(SuiteCallback onDone) override;
  ConfigValue GetValue(const std::string& key) const override;

 private:
  using Values = std::map<std::string, ConfigValue>;

  static std::optional<Values> Parse(std::string_view text);
  SuiteTask Take(const HttpResponse& response);

  std::string _url;
  Values _defaults;
  Values _fetched;
  Values _active;
  FetchInfo _lastFetch;
  std::optional<double> _fetchedAt;
  std::list<HttpCall> _calls;
};

}  // namespace qm
