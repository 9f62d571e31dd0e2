/*
 * Plans a single repeating reminder when the focus is lost and removes it when the focus returns.
 * OnStart picks the picture and has it copied to the data folder, and Schedule later refers to
 * that copy. The texts are drawn anew for each reminder, while the picture stays the same until
 * the next start.
 */
#include "services/notifications/game_notifications.h"

#include <fmt/format.h>

#include "foundation/widgets/toast.h"
#include "platform/files.h"
#include "platform/random.h"
#include "services/notifications/notifications_data.h"
#include "services/notifications/notifications_manager.h"

namespace qm {
namespace {

using namespace std::chrono;

bool HasPicture(const NotificationsData& data) {
  return data.notificationType == NotiType::SendRepeatBigPictureNotification;
}

// Puts the emoji on both sides: "Hello" with Skull gives skull, Hello, skull, and with None just
// "Hello". The list must not be empty, which Schedule checks beforehand.
std::string DrawText(const std::vector<NotificationsConfig>& candidates) {
  const NotificationsConfig& entry = Random::Shared().Pick(candidates);
  return fmt::format("{0}{1}{0}", GetNotiEmoji(entry.notiEmojiTitle), entry.notiTitleContent);
}

}  // namespace

void GameNotifications::OnStart() {
  Q4RNotiControllers::Initialize();
  const auto& data = NotificationsData::Load();
  // Without a picture to pick, _bigPictureFile stays empty, and Schedule then plans nothing for
  // the picture kind.
  if (!HasPicture(data) || data.lstBigPictures.empty()) return;
  _bigPictureFile = Random::Shared().Pick(data.lstBigPictures);
  Q4RNotiControllers::CopyBigPictureToDevice(_bigPictureFile);
}

void GameNotifications::OnFocus(bool focused) {
  if (focused) {
    Q4RNotiControllers::CancelAllNotifications();
  } else {
    Schedule();
  }
}

void GameNotifications::Schedule() {
  const auto& data = NotificationsData::Load();
  if (data.lstNotiTitle.empty() || data.lstNotiDescription.empty() || data.lstNotiSummary.empty()) return;
  if (HasPicture(data) && _bigPictureFile.empty()) return;

  const LocalTime now = Clock::LocalNow();
  // The time left until today's start time: at 18:00 with a start of 20:30:00 it is two and a half
  // hours. Once that time has come, nothing is planned for either kind of reminder.
  const auto delay = floor<days>(now) + hours(data.hourNotiStart) + minutes(data.minuteNotiStart) +
                     seconds(data.secondNotiStart) - now;
  if (delay <= 0s) return;

  Q4RNotiControllers::Content content{DrawText(data.lstNotiTitle), DrawText(data.lstNotiDescription),
                                      data.iconIdentifierSmall, data.iconIdentifierLarge};
  const hours interval(data.hourDelayInterval);
  if (HasPicture(data)) {
    content.customData = "Opened from Q4RSDK Big Picture Notification";
    // The path has to match the one ReadFromStreamingAssets copies to, which is the asset's name
    // below the data folder.
    Q4RNotiControllers::SendRepeatBigPictureNotification(
        content, {.path = Files::DataFolder() / _bigPictureFile, .summary = DrawText(data.lstNotiSummary)},
        delay, interval);
  } else {
    content.customData = "Opened from Q4RSDK Repeat Notification";
    Q4RNotiControllers::SendRepeatNotification(content, seconds(_plainDelaySeconds), interval);
  }
}

void GameNotifications::RequestPermission() { Q4RNotiControllers::RequestPermision(PermissionGranted); }

void GameNotifications::PermissionGranted(bool hasPermission, const std::string& message) {
  Q4RToast::Show(hasPermission ? "Permission Granted" : message, false);
}

}  // namespace qm
