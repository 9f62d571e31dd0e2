/*
 * Assembles a backend suite that works on the device alone, apart from fetching configuration when
 * a URL is given. Analytics and crash reports each write to a journal of their own, and messaging
 * refuses every request through its callback. The suite owns its four services, so the references
 * it returns last as long as it does.
 */
#include "providers/local/local_suite.h"

#include "platform/clock.h"
#include "providers/local/journal.h"
#include "providers/local/local_remote_config.h"

namespace qm {
namespace {

class JournalAnalytics : public SuiteAnalytics {
 public:
  void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
  void SetUserId(const std::string& id) override { _userId = id; }
  void SetSessionTimeout(std::chrono::seconds timeout) override { _sessionTimeout = timeout; }
  // Empties the journal only; the user id and the running session carry on.
  void ResetData() override { _journal.Clear(); }

  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
    if (!_enabled) return;
    const UtcTime now = Clock::UtcNow();
    // A session is named by the second it began. The gap is measured from the last event, not the
    // session's start: with a timeout of 1800 seconds, a pause of 1700 continues it and one of
    // 1900 begins another. Events refused above do not extend it.
    if (!_lastEvent || now - *_lastEvent > _sessionTimeout) _session = Clock::UnixSeconds();
    _lastEvent = now;

    auto values = OrderedJson::object();
    for (const auto& parameter : parameters) {
      // Visiting stores each value in its own type, so numbers stay numbers in the journal. If a
      // name occurs twice, the later value wins.
      std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    _journal.Append({{"user", _userId}, {"session", _session}, {"event", name}, {"parameters", values}});
  }

 private:
  Journal _journal{"analytics"};
  // Nothing is recorded until SetCollectionEnabled(true).
  bool _enabled = false;
  std::string _userId;
  std::chrono::seconds _sessionTimeout{0};
  std::optional<UtcTime> _lastEvent;
  int64_t _session = 0;
};

class JournalCrashReports : public SuiteCrashReports {
 public:
  void ReportCaught(const std::exception& error) override { Report(error, false); }
  void ReportFatal(const std::exception& error) override { Report(error, true); }
  void SetCustomKey(const std::string& key, const std::string& value) override { _keys[key] = value; }
  void SetUserId(const std::string& id) override { _userId = id; }

  void Log(const std::string& line) override {
    // Keeps the latest 64 lines: the 65th pushes out the first.
    if (_lines.size() == kMaxLines) _lines.erase(_lines.begin());
    _lines.push_back(line);
  }

 private:
  static constexpr size_t kMaxLines = 64;

  // Writes the current keys and lines with the error. Neither is cleared, so the next report
  // repeats them. Lines passed to Log reach the disk only this way.
  void Report(const std::exception& error, bool fatal) {
    _journal.Append(
        {{"user", _userId}, {"fatal", fatal}, {"error", error.what()}, {"keys", _keys}, {"log", _lines}});
  }

  Journal _journal{"crashes"};
  std::string _userId;
  std::map<std::string, std::string> _keys;
  std::vector<std::string> _lines;
};

// Answers each request with a fault before the call returns, so a caller that waits for its
// callback is not left hanging.
class UnavailableMessaging : public SuiteMessaging {
 public:
  void Subscribe(const std::string& /*topic*/, SuiteCallback onDone) override { Refuse(onDone); }
  void RequestPermission(SuiteCallback onDone) override { Refuse(onDone); }
  bool RegistersTokenOnStart() const override { return _registers; }
  void SetRegistersTokenOnStart(bool registers) override { _registers = registers; }

 private:
  static void Refuse(const SuiteCallback& onDone) {
    if (onDone)
      onDone({SuiteTask::State::Faulted, {{"Unavailable", "Push messaging is unavailable on this device"}}});
  }

  // Only remembered for the getter; no token is ever registered here.
  bool _registers = false;
};

class LocalSuite : public BackendSuite {
 public:
  explicit LocalSuite(std::string remoteConfigUrl) : _remoteConfig(std::move(remoteConfigUrl)) {}

  void CheckAndFixDependencies(std::function<void(Dependencies)> onChecked) override {
    // Answered within the call, so the caller must be ready for `onChecked` before it asks.
    onChecked(Dependencies::Available);
  }
  // It has no log of its own.
  void SetLogLevel(LogLevel /*level*/) override {}

  SuiteAnalytics& Analytics() override { return _analytics; }
  SuiteCrashReports& CrashReports() override { return _crashReports; }
  SuiteMessaging& Messaging() override { return _messaging; }
  SuiteRemoteConfig& RemoteConfig() override { return _remoteConfig; }

 private:
  JournalAnalytics _analytics;
  JournalCrashReports _crashReports;
  UnavailableMessaging _messaging;
  LocalRemoteConfig _remoteConfig;
};

}  // namespace

// With an empty URL this can throw AssetError, because the configuration reads its shipped file
// while it is constructed.
std::shared_ptr<BackendSuite> MakeLocalSuite(std::string remoteConfigUrl) {
  return std::make_shared<LocalSuite>(std::move(remoteConfigUrl));
}

}  // namespace qm
