#include "adapters/suite/firebase_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "adapters/suite/analytics_bridge.h"
#include "engine/scene/stage.h"
#include "foundation/core/log.h"
#include "foundation/settings/service_settings.h"
#include "platform/device.h"
#include "providers/providers.h"
#include "services/call_if_set.h"

namespace qm {
namespace {

constexpr char kTopic[] = "TestTopic";
constexpr std::chrono::minutes kSessionTimeout{30};

void Note(const std::string& line) { Q4RLog::Info(line, Q4RFunctionLogs::Firebase); }

}  // namespace

BackendSuite& FirebaseManager::Suite() { return *Providers::Chosen().backendSuite; }

void FirebaseManager::OnStart() {
  if (!Q4RServiceSettings::Load().Firebase) return Destroy();
  OnInitializeFirebaseComplete.Subscribe(*this, &FirebaseManager::FetchDataAsync);
  OnRemoteConfigValuesReceived.Subscribe(*this, &FirebaseManager::SetValueRemoteConfig);
  Initialize();
}

void FirebaseManager::Initialize() {
  Suite().CheckAndFixDependencies(Guard([this](BackendSuite::Dependencies status) {
    _dependenciesAvailable = status == BackendSuite::Dependencies::Available;
    if (!_dependenciesAvailable) {
      _firebaseInitialized = false;
      Q4RLog::Error(fmt::format("Could not resolve all Firebase dependencies: {}", NameOf(status)),
                    Q4RFunctionLogs::Firebase);
      return;
    }
    InitializeAnalytics();
    InitializeCrashlytics();
    InitializeMessaging();
    SetDefaultRemoteConfigValues();
  }));
}

void FirebaseManager::InitializeAnalytics() {
  SuiteAnalytics& analytics = Suite().Analytics();
  analytics.SetCollectionEnabled(true);
  analytics.SetUserId(Device::UniqueId());
  analytics.SetSessionTimeout(kSessionTimeout);
  ForwardHubEventsToSuite(*this);
}

// --- Crash reports ---

void FirebaseManager::InitializeCrashlytics() { Suite().SetLogLevel(BackendSuite::LogLevel::Error); }

void FirebaseManager::WriteCustomLog(const std::string& text) {
  Note("Crash report line: " + text);
  Suite().CrashReports().Log(text);
}

void FirebaseManager::SetCustomKey(const std::string& key, const std::string& value) {
  Note(fmt::format("Crash report key: {} = {}", key, value));
  Suite().CrashReports().SetCustomKey(key, value);
}

void FirebaseManager::SetUserIdCrashlytic(const std::string& id) {
  Note("Crash report user: " + id);
  Suite().CrashReports().SetUserId(id);
}

void FirebaseManager::LogCaughtException() {
  try {
    throw std::logic_error("This exception should be caught");
  } catch (const std::logic_error& error) {
    Suite().CrashReports().ReportCaught(error);
  }
}

void FirebaseManager::ThrowUncaughtException() {
  throw std::logic_error("Uncaught exception created from UI.");
}

// --- Push messages ---

void FirebaseManager::InitializeMessaging() {
  SuiteMessaging& messaging = Suite().Messaging();
  messaging.MessageReceived.Subscribe(*this,
                                      [this](const PushMessage& message) { OnMessageReceived(message); });
  messaging.TokenReceived.Subscribe(*this, [this](const std::string& token) { OnTokenReceived(token); });
  messaging.Subscribe(kTopic, [](const SuiteTask& task) { LogTaskCompletion(task, "SubscribeAsync"); });
  messaging.RequestPermission(
      [](const SuiteTask& task) { LogTaskCompletion(task, "RequestPermissionAsync"); });
  ToggleTokenOnInit();
}

void FirebaseManager::ToggleTokenOnInit() {
  SuiteMessaging& messaging = Suite().Messaging();
  if (!messaging.RegistersTokenOnStart()) messaging.SetRegistersTokenOnStart(true);
}

void FirebaseManager::OnMessageReceived(const PushMessage& message) {
  Note("A push message arrived");
  if (const auto& notification = message.notification) {
    Note("title: " + notification->title);
    Note("body: " + notification->body);
    Note("icon: " + notification->icon);
  }
  if (!message.from.empty()) Note("from: " + message.from);
  if (message.link) Note("link: " + *message.link);
  for (const auto& [key, value] : message.data) Note(fmt::format("  {}: {}", key, value));
}

void FirebaseManager::OnTokenReceived(const std::string& /*token*/) { Note("A registration token arrived"); }

bool FirebaseManager::LogTaskCompletion(const SuiteTask& task, const std::string& operation) {
  const std::string start = "FirebaseManager ";
  switch (task.state) {
    case SuiteTask::State::Canceled: Note(start + operation + " canceled."); break;
    case SuiteTask::State::Completed: Note(start + operation + " completed"); break;
    case SuiteTask::State::Faulted:
      Note(start + operation + " uncounted an error.");
      for (const auto& fault : task.faults) {
        Note(start + (fault.code ? fmt::format("Error.{}: ", *fault.code) : "") + fault.text);
      }
      break;
    case SuiteTask::State::Running: break;
  }
  return task.state == SuiteTask::State::Completed;
}

// --- Storage ---

void FirebaseManager::UploadUserDataFromPath(const std::string& /*path*/, const std::string& /*bytes*/,
                                             DoneCallback callback) {
  if (Stage::SceneName() == "Loading") CallIfSet(callback, false);
}

}  // namespace qm
