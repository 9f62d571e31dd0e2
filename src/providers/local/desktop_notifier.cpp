/*
 * Checks a schedule in memory once a real second, from a routine on an object that outlives scene
 * changes, and also whenever PausedTick fires. Both paths run the same pass: show what is due,
 * move repeats past the present, erase the rest.
 */
#include "providers/local/desktop_notifier.h"

#include "engine/run/paused_tick.h"
#include "engine/scene/stage.h"
#include "platform/desktop_notifications.h"

namespace qm {
namespace {

constexpr float kCheckSeconds = 1;

Routine Repeat(Action action) {
  for (;;) {
    co_await RealSeconds(kCheckSeconds);
    action();
  }
}

}  // namespace

DesktopNotifier::DesktopNotifier() {
  Object& host = Stage::Root("Desktop Notifier");
  host.KeepAcrossScenes();
  host.StartRoutine(Repeat(Guard([this] { DeliverDue(); })));
  PausedTick.Subscribe(*this, &DesktopNotifier::DeliverDue);
}

void DesktopNotifier::DeliverDue() {
  if (_scheduled.empty()) return;
  const LocalTime now = Clock::LocalNow();
  for (LocalNotification& due : _scheduled) {
    if (due.fireTime > now) continue;
    DesktopNotifications::Show({due.title, due.text, due.bigPicture ? due.bigPicture->path : ""});
    const auto interval = due.repeatInterval.value_or(std::chrono::seconds(0));
    // Skips the missed repeats in one step: due at 0, every 10 seconds, now 25 gives 10 * (2 + 1)
    // = 30.
    if (interval.count() > 0) due.fireTime += interval * ((now - due.fireTime) / interval + 1);
  }
  // Repeats lie after `now` by this point, so only shown one-time entries go.
  std::erase_if(_scheduled, [now](const LocalNotification& shown) { return shown.fireTime <= now; });
}

}  // namespace qm
