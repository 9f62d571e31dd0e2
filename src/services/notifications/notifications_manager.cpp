/*
 * Carries notifications from the static Q4RNotiControllers calls to the chosen provider's
 * notifier. The four sending calls meet in Send, which builds a LocalNotification; the manager
 * then adds the channel and the fire time and schedules it. Initialize should come before the
 * first notification, because it registers the channel they are sent on. Permission requests run
 * as a routine on the manager and answer through a callback.
 */
#include "services/notifications/notifications_manager.h"

#include <array>

#include "engine/assets/assets.h"
#include "platform/files.h"
#include "platform/log.h"
#include "providers/providers.h"
#include "services/call_if_set.h"

namespace qm {
namespace {

Notifier& System() { return *Providers::Chosen().notifier; }

// The names must stand in the order of NotificationPermission; at() throws for a value beyond the
// six.
std::string NameOf(NotificationPermission status) {
  constexpr std::array kNames{"NotRequested",       "Allowed",        "Denied",
                              "DeniedDontAskAgain", "RequestPending", "NotificationsBlockedForApp"};
  return kNames.at(static_cast<size_t>(status));
}

// An empty interval means a notification that does not repeat, and an empty picture a plain one.
// The channel and the fire time are left out here because the manager sets them.
void Send(const Q4RNotiControllers::Content& content, Q4RNotiControllers::Delay delay,
          std::optional<Q4RNotiControllers::Interval> repeatInterval,
          std::optional<LocalNotification::BigPicture> picture) {
  NotificationsManager::Instance()->SendNotification({.title = content.title,
                                                      .text = content.text,
                                                      .smallIcon = content.smallIcon,
                                                      .largeIcon = content.largeIcon,
                                                      .intentData = content.customData,
                                                      .repeatInterval = repeatInterval,
                                                      .bigPicture = std::move(picture)},
                                                     delay);
}

}  // namespace

void NotificationsManager::Initialize() {
  // The flag is set before the work starts, so a repeated call neither registers the channel nor
  // asks again.
  if (std::exchange(_initialized, true)) return;
  System().RegisterChannel({.id = channelID,
                            .name = "Default Channel",
                            .description = "Generic notifications",
                            .importance = NotificationChannel::Importance::High,
                            .lockScreen = NotificationChannel::LockScreen::Private,
                            .showsBadge = false,
                            .lights = false,
                            .vibrates = false});
  // Nobody waits for this answer, so the callback is empty and CallIfSet skips it.
  StartRoutine(RequestPermission({}));
}

void NotificationsManager::SendNotification(LocalNotification notification,
                                            std::chrono::milliseconds timeDelayFromNow) {
  // Replaces whatever channel and fire time the caller filled in. A delay of 90000 milliseconds at
  // 18:00:00 gives 18:01:30.
  notification.channelId = channelID;
  notification.fireTime = Clock::LocalNow() + timeDelayFromNow;
  System().Schedule(notification);
}

// Checks the status once a frame until it is no longer pending, so the game keeps running while
// the player decides. The callback is taken by value because the routine outlives the call that
// started it; a reference could dangle after the first co_await.
Routine NotificationsManager::RequestPermission(PermissionCallback completeMethod) {
  System().RequestPermission();
  while (System().Permission() == NotificationPermission::Pending) co_await NextFrame();
  CallIfSet(completeMethod, Q4RNotiControllers::IsPermissionGranted(), NameOf(System().Permission()));
}

void NotificationsManager::ReadFromStreamingAssets(const std::string& name) {
  const auto bytes = Assets::Read(name);
  const auto copy = Files::DataFolder() / name;
  // Nearly every start finds the copy in place, and is spared a write to disk.
  if (bytes && Files::Read(copy).bytes == *bytes) return;
  // A true result from Replace counts as a failure here. The caller is not told, as the error goes
  // to the log alone.
  if (!bytes || Files::Replace(copy, *bytes)) Log::Error("Cannot copy the notification picture " + name);
}

void Q4RNotiControllers::Initialize() { NotificationsManager::Instance()->Initialize(); }

void Q4RNotiControllers::SendNotification(const Content& content, Delay timeDelayFromNow) {
  Send(content, timeDelayFromNow, {}, {});
}

void Q4RNotiControllers::SendRepeatNotification(const Content& content, Delay timeDelayFromNow,
                                                Interval repeatInterval) {
  // The interval is in seconds and the delay in milliseconds; coarser chrono units convert by
  // themselves, so 3 hours arrive as 10800 seconds.
  Send(content, timeDelayFromNow, repeatInterval, {});
}

void Q4RNotiControllers::SendBigPictureNotification(const Content& content,
                                                    const LocalNotification::BigPicture& picture,
                                                    Delay timeDelayFromNow) {
  Send(content, timeDelayFromNow, {}, picture);
}

void Q4RNotiControllers::SendRepeatBigPictureNotification(const Content& content,
                                                          const LocalNotification::BigPicture& picture,
                                                          Delay timeDelayFromNow, Interval repeatInterval) {
  Send(content, timeDelayFromNow, repeatInterval, picture);
}

// Covers both the reminders still to come and those already on display.
void Q4RNotiControllers::CancelAllNotifications() {
  System().CancelScheduled();
  System().DismissShown();
}

std::optional<std::string> Q4RNotiControllers::AppWasOpenFromNotification() { return System().OpenedFrom(); }

void Q4RNotiControllers::RequestPermision(PermissionCallback completeMethod) {
  const auto manager = NotificationsManager::Instance();
  // The request must be started as a routine, since it has to wait across frames; the answer
  // reaches completeMethod and not the caller.
  manager->StartRoutine(manager->RequestPermission(std::move(completeMethod)));
}

bool Q4RNotiControllers::IsPermissionGranted() {
  // A request still pending counts as not granted, like the various denials.
  return System().Permission() == NotificationPermission::Allowed;
}

void Q4RNotiControllers::CopyBigPictureToDevice(const std::string& imageName) {
  NotificationsManager::Instance()->ReadFromStreamingAssets(imageName);
}

}  // namespace qm
