#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "providers/ad_error.h"

namespace qm {

// One loaded app-open ad, good for one showing.
class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;

  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;

  Event<int64_t, std::string> Paid;  // millionths of the currency, and its code
  Event<> ImpressionRecorded, Clicked, Opened, Closed;
  Event<AdError> Failed;
};

enum class AppState { Background, Foreground };

// A service of full-screen ads for the moment when the player comes back to the app.
class AppOpenAds {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

  virtual ~AppOpenAds() = default;

  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual void Load(const std::string& adUnitId, LoadCallback onLoaded) = 0;

  // An ad unit that always has an ad and never pays.
  virtual std::string TestAdUnit() const = 0;

  Event<AppState> AppStateChanged;
};

}  // namespace qm
