#pragma once

#include <string>
#include <vector>

#include "foundation/data/data_asset.h"
#include "foundation/settings/sdk_settings.h"
#include "services/notifications/emoji_list.h"

namespace qm {

enum class NotiType { SendRepeatNotification, SendRepeatBigPictureNotification };

// A text, and the emoji that stands on either side of it.
struct NotificationsConfig {
  std::string notiTitleContent;
  NotiEmoji notiEmojiTitle = NotiEmoji::None;

  QM_RECORD(notiTitleContent, notiEmojiTitle)
};

// What GameNotifications says, and when.
struct NotificationsData {
  // Read on first use. Throws AssetError.
  static NotificationsData& Load() {
    return CachedAsset<NotificationsData>::Get(Q4RNotification::Constants::DATA_NAME_RUNTIME);
  }

  bool useForIos = false;
  bool useForAndroid = false;
  std::string iconIdentifierSmall = "icon_0";
  std::string iconIdentifierLarge = "icon_1";
  NotiType notificationType = NotiType::SendRepeatBigPictureNotification;

  // One of each list is drawn at random. The pictures are asset paths.
  std::vector<std::string> lstBigPictures;
  std::vector<NotificationsConfig> lstNotiTitle, lstNotiDescription, lstNotiSummary;

  // The time of day of the first notification, and the hours between one and the next.
  int hourNotiStart = 0;
  int minuteNotiStart = 0;
  int secondNotiStart = 0;
  int hourDelayInterval = 0;

  QM_RECORD(useForIos, useForAndroid, iconIdentifierSmall, iconIdentifierLarge, notificationType,
            lstBigPictures, lstNotiTitle, lstNotiDescription, lstNotiSummary, hourNotiStart, minuteNotiStart,
            secondNotiStart, hourDelayInterval)
};

}  // namespace qm
