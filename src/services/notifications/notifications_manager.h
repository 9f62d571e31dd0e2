#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "foundation/core/singleton.h"
#include "providers/notifier.h"

namespace qm {

// Hears whether the permission was granted, and the name of its status.
using PermissionCallback = std::function<void(bool granted, const std::string& status)>;

// Owns the app's default notification channel and the permission to use it.
class NotificationsManager : public Singleton<NotificationsManager> {
 public:
  static constexpr char channelID[] = "channel_id";

  NotificationsManager() : Singleton(/*isPersistence=*/true) {}

  // Registers the channel and asks for permission, the first time only.
  void Initialize();
  // Gives the notification its channel and its fire time.
  void SendNotification(LocalNotification notification, std::chrono::milliseconds timeDelayFromNow);
  Routine RequestPermission(PermissionCallback completeMethod);
  // Copies an asset to the same path in the data folder, where the system can read it.
  void ReadFromStreamingAssets(const std::string& name);

 private:
  bool _initialized = false;
};

// The short way to NotificationsManager.
class Q4RNotiControllers {
 public:
  using Delay = std::chrono::milliseconds;
  using Interval = std::chrono::seconds;

  // What every kind of notification has. The last three may be empty.
  struct Content {
    std::string title, text;
    std::string smallIcon, largeIcon, customData;
  };

  static void Initialize();

  static void SendNotification(const Content& content, Delay timeDelayFromNow);
  static void SendRepeatNotification(const Content& content, Delay timeDelayFromNow, Interval repeatInterval);
  static void SendBigPictureNotification(const Content& content, const LocalNotification::BigPicture& picture,
                                         Delay timeDelayFromNow);
  static void SendRepeatBigPictureNotification(const Content& content,
                                               const LocalNotification::BigPicture& picture,
                                               Delay timeDelayFromNow, Interval repeatInterval);
  static void CancelAllNotifications();

  // The custom data of the notification that opened the app, if one did.
  static std::optional<std::string> AppWasOpenFromNotification();
  static void RequestPermision(PermissionCallback completeMethod);
  static bool IsPermissionGranted();
  static void CopyBigPictureToDevice(const std::string& imageName);
};

}  // namespace qm
