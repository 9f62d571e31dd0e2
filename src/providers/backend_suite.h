#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "providers/analytics_parameter.h"

namespace qm {

// How an asynchronous operation of the suite ended.
struct SuiteTask {
  enum class State { Running, Completed, Canceled, Faulted };

  struct Fault {
    std::optional<std::string> code;  // the error's name, when the fault is the suite's own
    std::string text;
  };

  State state = State::Completed;
  std::vector<Fault> faults;
};

// May be empty.
using SuiteCallback = std::function<void(const SuiteTask&)>;

class SuiteAnalytics {
 public:
  virtual ~SuiteAnalytics() = default;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void ResetData() = 0;
};

class SuiteCrashReports {
 public:
  virtual ~SuiteCrashReports() = default;

  virtual void ReportCaught(const std::exception& error) = 0;
  // For the exception that is about to end the app.
  virtual void ReportFatal(const std::exception& error) = 0;
  virtual void Log(const std::string& line) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
};

struct PushMessage {
  struct Notification {
    std::string title, body, icon;
  };

  std::optional<Notification> notification;
  std::string from;
  std::optional<std::string> link;
  std::map<std::string, std::string> data;
};

class SuiteMessaging {
 public:
  virtual ~SuiteMessaging() = default;

  virtual void Subscribe(const std::string& topic, SuiteCallback onDone) = 0;
  virtual void RequestPermission(SuiteCallback onDone) = 0;
  virtual bool RegistersTokenOnStart() const = 0;
  virtual void SetRegistersTokenOnStart(bool registers) = 0;

  Event<PushMessage> MessageReceived;
  Event<std::string> TokenReceived;
};

// A remote value is text, read as whichever type its reader needs. What does not parse reads as 0 or false.
struct ConfigValue {
  std::string text;

  int64_t AsLong() const;
  bool AsBool() const;
};

struct FetchInfo {
  enum class Status { Success, Failure, Pending };
  enum class FailureReason { Invalid, Throttled, Error };

  Status status = Status::Pending;
  FailureReason failureReason = FailureReason::Invalid;
  std::string throttledUntil;  // as the device writes a date and time
};

class SuiteRemoteConfig {
 public:
  using Defaults = std::vector<std::pair<std::string, ConfigValue>>;

  virtual ~SuiteRemoteConfig() = default;

  // Adds to the defaults registered so far.
  virtual void SetDefaults(const Defaults& defaults, SuiteCallback onDone) = 0;

  // Values fetched less than `cacheAge` ago are not fetched again. They count only once activated.
  virtual void Fetch(std::chrono::seconds cacheAge, SuiteCallback onDone) = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual void Activate(SuiteCallback onDone) = 0;

  // The activated value, else the default, else an empty one.
  virtual ConfigValue GetValue(const std::string& key) const = 0;
};

// A mobile backend suite: analytics events, crash reports, push messages and remote configuration.
class BackendSuite {
 public:
  enum class Dependencies { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
  enum class LogLevel { Debug, Info, Warning, Error };

  virtual ~BackendSuite() = default;

  // The services below may be used once this has answered Available.
  virtual void CheckAndFixDependencies(std::function<void(Dependencies)> onChecked) = 0;
  virtual void SetLogLevel(LogLevel level) = 0;

  virtual SuiteAnalytics& Analytics() = 0;
  virtual SuiteCrashReports& CrashReports() = 0;
  virtual SuiteMessaging& Messaging() = 0;
  virtual SuiteRemoteConfig& RemoteConfig() = 0;
};

std::string_view NameOf(BackendSuite::Dependencies status);

}  // namespace qm
