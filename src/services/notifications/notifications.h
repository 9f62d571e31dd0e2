#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/singleton.h"
#include "platform/clock.h"

namespace qm {

struct NotificationValue {
  std::string Text;
  int64_t DelaySeconds = 0;
};

// A second planner, for a build that wants it in place of GameNotifications: while the player is away, a
// reminder every evening for a month.
class Notifications : public Singleton<Notifications> {
 public:
  static constexpr char TITLE_TEXT[] = "Quillmarsh";
  static constexpr char icon_small[] = "icon_0";
  static constexpr char icon_large[] = "icon_1";
  static constexpr char Channel_Game[] = "Zeptal_Channel_Game_0";
  static constexpr char Channel_Reminder[] = "Zeptal_Channel_Reminder_1";
  static constexpr char Channel_News[] = "Zeptal_Channel_News_2";

  Notifications() : Singleton(/*isPersistence=*/true) {}

  // Plans and schedules the reminders, once for each absence.
  void CheckNotification();
  // These add an entry to the plan. Every reminder is sent under the same title, whatever is given here.
  void CreateNotification(const std::string& title, const std::string& text, LocalTime date, int dayAdded);
  void CreateNotificationOffline(const std::string& title, const std::string& text, int64_t secondDelay);
  void SendNotification(const std::string& title, const std::string& body, LocalTime deliveryTime,
                        std::optional<int> badgeNumber, bool reschedule, const std::string& channelId,
                        const std::string& smallIcon, const std::string& largeIcon);

  bool IsDebug = false;

 protected:
  void OnStart() override;
  void OnFocus(bool focused) override { SetAway(!focused); }
  void OnPause(bool paused) override { SetAway(paused); }

 private:
  void SetAway(bool away);
  void Trace(const std::string& text) const;

  std::vector<NotificationValue> _ListNotification;
  bool _isInit = false;
};

}  // namespace qm
