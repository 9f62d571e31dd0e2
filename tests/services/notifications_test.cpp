/*
 * Checks what the two notification planners hand to the desktop notifier when the player leaves,
 * and what is withdrawn on return. Tests set the clock, send Focus and Pause events to the app,
 * then read the notifier's schedule or the notifications recorded as shown. GameNotifications
 * plans one repeating reminder, while Notifications plans separate evenings.
 */
#include "services/notifications/notifications.h"

#include "platform/desktop_notifications.h"
#include "providers/local/desktop_notifier.h"
#include "providers/providers.h"
#include "services/notifications/game_notifications.h"
#include "support/services_test.h"

namespace qm {
namespace {

using namespace std::chrono;
using namespace testing;

class NotificationsTest : public ServicesTest {
 protected:
  void Patch(const OrderedJson& patch) { app.PatchAsset("NotificationsDataRuntime.json", patch); }

  // The clock is set after Launch, so the planners see this time only when the app is next left.
  // kToday is a local time and has to be converted.
  void LaunchAt(minutes timeOfDay) {
    Launch();
    Clock::SetUtcNow(Clock::ToUtc(kToday + timeOfDay));
  }

  static const std::vector<LocalNotification>& Scheduled() {
    // The cast to a reference throws std::bad_cast if another notifier was chosen.
    return dynamic_cast<DesktopNotifier&>(*Providers::Chosen().notifier).Scheduled();
  }

  static constexpr LocalTime kToday = local_days(year(2025) / 6 / 1);
};

TEST_F(NotificationsTest, TheReminderIsDeliveredDailyWhileMinimisedAndCancelledOnReturn) {
  Patch({{"lstNotiTitle", {{{"notiTitleContent", "X"}, {"notiEmojiTitle", 34}}}}});
  LaunchAt(19h);
  app->Focus(false);
  ASSERT_THAT(Scheduled(), SizeIs(1));
  EXPECT_EQ(Scheduled()[0].fireTime, kToday + 19h + 30min);
  EXPECT_EQ(Scheduled()[0].channelId, "channel_id");
  EXPECT_EQ(Scheduled()[0].intentData, "Opened from Q4RSDK Big Picture Notification");

  app->Pause(true);
  // Returns the total shown so far, not the number added. The wait lets frames run, in which due
  // reminders are delivered.
  const auto shownAfter = [this](seconds time) {
    Clock::Advance(static_cast<double>(time.count()));
    app->Wait(2);
    return DesktopNotifications::Recorded().size();
  };
  EXPECT_EQ(shownAfter(29min), 0u);
  ASSERT_EQ(shownAfter(1min), 1u);
  EXPECT_EQ(DesktopNotifications::Recorded()[0].title, "\U0001F3C6X\U0001F3C6");
  EXPECT_TRUE(std::filesystem::exists(DesktopNotifications::Recorded()[0].picture));
  app->Pause(false);
  // The app has resumed but not regained focus, so the reminder is still active. Three daily times
  // pass, yet the total rises only from 1 to 2.
  EXPECT_EQ(shownAfter(72h), 2u) << "missed days do not pile up";
  app->Focus(true);
  // Regaining focus cancelled the reminder, so three more days add nothing.
  EXPECT_EQ(shownAfter(72h), 2u);
}

TEST_F(NotificationsTest, APlainReminderGoesByItsOwnDelay) {
  Patch({{"notificationType", 0}});
  LaunchAt(8h);
  app->Focus(false);
  ASSERT_THAT(Scheduled(), SizeIs(1));
  // Left at 8:00, so the reminder is due three hours later, and not at 19:30.
  EXPECT_EQ(Scheduled()[0].fireTime, kToday + 11h);
  EXPECT_EQ(Scheduled()[0].repeatInterval, 24h);
  EXPECT_FALSE(Scheduled()[0].bigPicture);
}

TEST_F(NotificationsTest, NothingIsScheduledAfterTheTimeOfDayOrFromAnEmptyList) {
  // 19:30 has passed, and this planner does not move on to the next day.
  LaunchAt(21h);
  app->Focus(false);
  EXPECT_THAT(Scheduled(), IsEmpty());
  for (const char* list : {"lstBigPictures", "lstNotiTitle", "lstNotiDescription", "lstNotiSummary"}) {
    // Drops the previous round's patch, so that only one list is empty at a time. In the first
    // round there is no such file, which remove accepts.
    std::filesystem::remove(app.options.assetsFolder / "NotificationsDataRuntime.json");
    Patch({{list, Json::array()}});
    LaunchAt(8h);
    app->Focus(false);
    EXPECT_THAT(Scheduled(), IsEmpty()) << list;
  }
}

TEST_F(NotificationsTest, AskingForPermissionEndsInAToast) {
  Launch();
  Stage::FindFirst<GameNotifications>()->RequestPermission();
  app->Wait(0.2f);
  EXPECT_TRUE(Driver::ShowsText("Permission Granted"));
}

TEST_F(NotificationsTest, TheSecondPlannerPlansAMonthOfEveningsOncePerAbsence) {
  // Leaving at 10:00 plans days 0 to 30, which is 31 evenings. At 20:00 today's 19:30 is over, so
  // days 1 to 30 leave 30.
  for (const auto& [leftAt, firstDay] : {std::pair{10h, 0}, {20h, 1}}) {
    Launch();
    // Takes away the first planner, whose reminder would otherwise be in the same schedule.
    Stage::FindFirst<GameNotifications>()->Remove();
    Stage::Root("Planner").Add<Notifications>();
    app->Step();
    Clock::SetUtcNow(Clock::ToUtc(kToday + leftAt));
    app->Focus(false);
    app->Pause(true);
    ASSERT_THAT(Scheduled(), SizeIs(31 - firstDay));
    EXPECT_EQ(Scheduled().front().fireTime, kToday + days(firstDay) + 19h + 30min);
    EXPECT_EQ(Scheduled().back().fireTime, kToday + days(30) + 19h + 30min);
    EXPECT_EQ(Scheduled().back().title, "Quillmarsh\U0001F389");
    app->Pause(false);
    EXPECT_THAT(Scheduled(), IsEmpty());
    app->Pause(true);
    // Leaving again plans the same number, not twice as many.
    EXPECT_THAT(Scheduled(), SizeIs(31 - firstDay));
  }
}

}  // namespace
}  // namespace qm
