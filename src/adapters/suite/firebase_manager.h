#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/core/singleton.h"
#include "platform/per_run.h"
#include "providers/backend_suite.h"

namespace qm {

// The answer to a request for a stored file's address.
struct DownloadData {
  std::string url, local;
};

// The bridge to the chosen BackendSuite. It starts the suite, passes the analytics hub's events on, turns on
// crash reports and push messages, and fetches the remote values once a start.
class FirebaseManager : public Singleton<FirebaseManager> {
 public:
  using DoneCallback = std::function<void(bool success)>;
  using DataCallback = std::function<void(bool success, const std::string& data)>;

  FirebaseManager() : Singleton(/*isPersistence=*/true) {}

  void Initialize();
  // The remote defaults are in place.
  bool IsFirebaseInitialized() const { return _firebaseInitialized; }
  bool IsRemoteConfigValuesReceived() const { return _remoteConfigValuesReceived; }

  // --- Crash reports ---
  void InitializeCrashlytics();
  void WriteCustomLog(const std::string& text);
  void SetCustomKey(const std::string& key, const std::string& value);
  void SetUserIdCrashlytic(const std::string& id);
  // These two are for a debug button, to see a report arrive.
  void LogCaughtException();
  [[noreturn]] static void ThrowUncaughtException();

  // --- Push messages ---
  void InitializeMessaging();
  void ToggleTokenOnInit();
  virtual void OnMessageReceived(const PushMessage& message);
  virtual void OnTokenReceived(const std::string& token);
  // Whether the task completed.
  static bool LogTaskCompletion(const SuiteTask& task, const std::string& operation);

  // --- Remote values ---
  void SetDefaultRemoteConfigValues();
  void FetchDataAsync();
  void FetchComplete(const SuiteTask& task);
  // Copies the suite's values into the preferences and into the two classes of remote values.
  void SetValueRemoteConfig();
  // A fetch of its own, without the copying. `onComplete` runs whatever the outcome; before the suite has
  // found its dependencies it runs at once, and the suite is left alone.
  void FecthValue(Action onComplete);
  ConfigValue RemoteGetValue(const std::string& key) const { return Suite().RemoteConfig().GetValue(key); }
  void RemoteSetValue(const std::string& key, ConfigValue value);

  Event<> OnInitializeFirebaseComplete;
  Event<> OnRemoteConfigValuesReceived;

  // --- Sign-in, database and storage. Nothing stands behind these yet, and their callbacks never run. ---
  static inline Event<bool> OnLoginFacebookCompleted, OnLogoutFacebookCompleted;

  void InitializeAuth() {}
  void OnEnableAuth() {}
  void OnDisableAuth() {}
  void SocialManager_OnInitFacebookCompleted() {}
  virtual bool IsSignIn() const { return false; }
  virtual void SignInAnonymous(Action /*onSuccess*/, Action /*onFail*/) {}
  void SignInWithFacebook(const std::string& /*accessToken*/, bool /*callDelegate*/, DoneCallback) {}
  void LogoutWithFacebook() {}
  std::optional<std::string> GetUserId() const { return std::nullopt; }

  void SaveDatabase(const std::string& /*name*/, const std::string& /*json*/) {}
  void GetUserData(const std::string& /*name*/, DataCallback) {}
  void GetUserData(const std::string& /*name*/, const std::string& /*userId*/, DataCallback) {}
  void GetDataFromDatabaseName(const std::string& /*name*/, const std::string& /*child*/, DataCallback) {}
  void SaveUserData(const std::string& /*name*/, const std::string& /*json*/, DoneCallback) {}

  void InitializeStorage() {}
  std::string GetUrlFromPath(const std::string& /*path*/, DataCallback) { return {}; }
  void GetUrlFromPath(const std::string& /*path*/, std::function<void(const DownloadData&)>) {}
  virtual void DownloadFileFromPath(const std::string& /*path*/, int64_t /*maxKilobytes*/, DataCallback) {}
  void UploadFileFromPath(const std::string& /*path*/, const std::string& /*bytes*/, DoneCallback) {}
  void GetUserStorage(const std::string& /*name*/, DataCallback) {}
  void GetUserDataFromStorage(const std::string& /*path*/, const std::string& /*userId*/, DataCallback) {}
  // Fails at once in a scene named "Loading".
  void UploadUserDataFromPath(const std::string& path, const std::string& bytes, DoneCallback callback);

 protected:
  void OnStart() override;

 private:
  static inline const PerRun kResetEvents{OnLoginFacebookCompleted, OnLogoutFacebookCompleted};

  static BackendSuite& Suite();
  void InitializeAnalytics();

  bool _dependenciesAvailable = false;
  bool _firebaseInitialized = false;
  bool _remoteConfigValuesReceived = false;
};

}  // namespace qm
