#include "providers/local/desktop_notifier.h"

#include "platform/desktop_notifications.h"

namespace qm {

void DesktopNotifier::DeliverDue() {
  if (_scheduled.empty()) return;
  const LocalTime now = Clock::LocalNow();
  for (LocalNotification& due : _scheduled) {
    if (due.fireTime > now) continue;
    DesktopNotifications::Show({due.title, due.text, due.bigPicture ? due.bigPicture->path : ""});
    const auto interval = due.repeatInterval.value_or(std::chrono::seconds(0));
    if (interval.count() > 0) due.fireTime += interval * ((now - due.fireTime) / interval + 1);
  }
  std::erase_if(_scheduled, [now](const LocalNotification& shown) { return shown.fireTime <= now; });
}

}  // namespace qm
