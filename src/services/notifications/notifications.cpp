/*
 * Plans evening reminders when the player leaves and withdraws them on return. CheckNotification
 * first fills _ListNotification with texts and delays, then turns each delay back into a time and
 * hands it to the notifier. Focus and pause events both arrive at SetAway, and _isInit keeps one
 * absence from being planned twice.
 */
#include "services/notifications/notifications.h"

#include <fmt/format.h>

#include <array>

#include "platform/log.h"
#include "platform/random.h"
#include "providers/notifier.h"
#include "providers/providers.h"
#include "services/notifications/emoji_list.h"

namespace qm {
namespace {

using namespace std::chrono;

constexpr std::array TEXTS{
    "Your army is evolving! Come check it out!!\U0001F48E",
    "Don't miss all the fun! Come back now!!\u2615",
    "It's time for Quillmarsh! Chop chop!!\U0001F3C6",
    "It's been a thousand years since your last visit. We miss you!\U0001F609",
    "Your troop is under attacked. Please help them!!\U0001F3F5",
};
constexpr std::array TEXTSTITLE{"Quillmarsh\U0001F389", "Quillmarsh\u270C", "Quillmarsh\U0001F381"};

constexpr auto kReminderTime = 19h + 30min;
constexpr auto kEarliestTime = 7h;
constexpr int kDaysPlanned = 31;

}  // namespace

void Notifications::OnStart() {
  Notifier& notifier = *Providers::Chosen().notifier;
  notifier.RegisterChannel({Channel_Game, "Game Alerts", "Game notifications"});
  notifier.RegisterChannel({Channel_Reminder, "Reminders", "Reminder notifications"});
  notifier.RegisterChannel({Channel_News, "News", "News and Events"});
  // Reminders left over from an earlier run are withdrawn, since the player is here now.
  notifier.CancelScheduled();
}

void Notifications::SetAway(bool away) {
  if (away) return CheckNotification();
  // Lets the next absence be planned afresh.
  _isInit = false;
  Providers::Chosen().notifier->CancelScheduled();
}

void Notifications::CheckNotification() {
  // Leaving the app can report both a pause and a loss of focus; the second call finds the flag
  // set and returns.
  if (std::exchange(_isInit, true)) return;
  Trace("start");
  // Otherwise the entries of the previous absence would be sent again.
  _ListNotification.clear();

  const LocalTime now = Clock::LocalNow();
  Trace("1");
  for (int day = 0; day < kDaysPlanned; ++day) {
    const std::string title = Random::Shared().Pick(TEXTSTITLE);
    // Day 0 is today. At noon the first delay is about 27000 seconds, seven and a half hours, and
    // 31 entries result; at 20:00 today's time has passed, and 30 remain.
    CreateNotification(title, Random::Shared().Pick(TEXTS), floor<days>(now) + kReminderTime, day);
  }
  Trace("2");
  Trace(fmt::format("count: {}", _ListNotification.size()));

  for (const NotificationValue& entry : _ListNotification) {
    Trace(fmt::format("delay: {}, value: {}", entry.DelaySeconds, entry.Text));
    const LocalTime due = now + seconds(entry.DelaySeconds);
    // Moves a time before 07:00 to 07:00 of the same day: 03:00 would become 07:00, while 19:30
    // stays. The explicit LocalTime is needed because the two arguments can differ in their
    // duration type.
    SendNotification(fmt::format("{}{}", TITLE_TEXT, EmojiList::PartyPopper), entry.Text,
                     std::max<LocalTime>(due, floor<days>(due) + kEarliestTime), std::nullopt, false,
                     Channel_Game, icon_small, icon_large);
  }
}

void Notifications::CreateNotification(const std::string& title, const std::string& text, LocalTime date,
                                       int dayAdded) {
  const int64_t delay = duration_cast<seconds>(date + days(dayAdded) - Clock::LocalNow()).count();
  // Drops a time that has passed or is less than a second away, as duration_cast cuts off the
  // fraction.
  if (delay < 1) return;
  Trace(fmt::format("CreateNotification: {}", delay));
  CreateNotificationOffline(title, text, delay);
}

void Notifications::CreateNotificationOffline(const std::string& /*title*/, const std::string& text,
                                              int64_t secondDelay) {
  _ListNotification.push_back({text, secondDelay});
}

void Notifications::SendNotification(const std::string& title, const std::string& body,
                                     LocalTime deliveryTime, std::optional<int> badgeNumber, bool reschedule,
                                     const std::string& channelId, const std::string& smallIcon,
                                     const std::string& largeIcon) {
  // An empty channel falls back to the game channel. The same name serves as the group, so
  // reminders of one channel share a group.
  const std::string channel = channelId.empty() ? Channel_Game : channelId;
  Providers::Chosen().notifier->Schedule({.channelId = channel,
                                          .group = channel,
                                          .title = title,
                                          .text = body,
                                          .smallIcon = smallIcon,
                                          .largeIcon = largeIcon,
                                          .fireTime = deliveryTime,
                                          .badgeNumber = badgeNumber,
                                          .autoCancel = true,
                                          .reschedule = reschedule});
}

void Notifications::Trace(const std::string& text) const {
  // Uses the error level although these are plain progress notes. Callers build their text even
  // when IsDebug is off.
  if (IsDebug) Log::Error("Notifications >>> " + text);
}

}  // namespace qm
