#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace qm {

// An install-attribution service: it learns which campaign brought a player, and what that player does.
class Attribution {
 public:
  using Values = std::map<std::string, std::string>;

  // Told where the install, or a link that opened the app, came from.
  struct ConversionListener {
    std::function<void(const std::string&)> onConversionData, onConversionFailure;
    std::function<void(const std::string&)> onAppOpen, onAppOpenFailure;
  };

  struct AdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    double revenue = 0;
    std::string currency;
    Values extras;
  };

  virtual ~Attribution() = default;

  virtual void SetDebug(bool debug) = 0;
  virtual void Initialize(const std::string& devKey, const std::string& appId,
                          std::optional<ConversionListener> listener) = 0;
  virtual void Start() = 0;
  virtual void StartAdRevenue() = 0;
  virtual void SendEvent(const std::string& name, const Values& values) = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
  virtual void DebugLog(const std::string& tag, const std::string& text) = 0;
};

}  // namespace qm
