#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace qm {

struct NotificationChannel {
  enum class Importance { Low, Default, High };
  enum class LockScreen { Secret, Private, Public };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  LockScreen lockScreen = LockScreen::Public;
  bool showsBadge = true;
  bool lights = false;
  bool vibrates = true;
};

struct LocalNotification {
  struct BigPicture {
    std::string path;
    std::string summary;
    bool showWhenCollapsed = false;
  };

  std::string channelId;
  std::string group;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::string intentData;  // handed back by OpenedFrom() when the notification opens the app
  LocalTime fireTime;
  std::optional<std::chrono::seconds> repeatInterval;
  std::optional<BigPicture> bigPicture;
  std::optional<int> badgeNumber;
  bool autoCancel = false;
  bool reschedule = false;
};

enum class NotificationPermission {
  NotRequested,
  Allowed,
  Denied,
  DeniedDontAskAgain,
  Pending,
  BlockedForApp
};

// The system's local notifications.
class Notifier {
 public:
  virtual ~Notifier() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;

  // The answer shows in Permission(), which is Pending until then.
  virtual void RequestPermission() = 0;
  virtual NotificationPermission Permission() const = 0;

  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void CancelScheduled() = 0;
  virtual void DismissShown() = 0;

  // The intent data of the notification that opened the app, if one did.
  virtual std::optional<std::string> OpenedFrom() const = 0;
};

}  // namespace qm
