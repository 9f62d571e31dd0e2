#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "providers/notifier.h"

namespace qm {

// Keeps a schedule and hands what is due to the desktop's notification service. The schedule ends with the
// run: a desktop has nothing that would deliver it once the app is closed.
class DesktopNotifier : public Notifier, public Tracked {
 public:
  DesktopNotifier();

  void RegisterChannel(const NotificationChannel& channel) override { _channels.push_back(channel); }
  void RequestPermission() override { _permission = NotificationPermission::Allowed; }
  NotificationPermission Permission() const override { return _permission; }
  void Schedule(const LocalNotification& notification) override { _scheduled.push_back(notification); }
  void CancelScheduled() override { _scheduled.clear(); }
  // A desktop notification leaves by itself, and cannot open the app.
  void DismissShown() override {}
  std::optional<std::string> OpenedFrom() const override { return std::nullopt; }

  const std::vector<NotificationChannel>& Channels() const { return _channels; }
  const std::vector<LocalNotification>& Scheduled() const { return _scheduled; }

 private:
  // A repeating notification that was missed several times shows once.
  void DeliverDue();

  std::vector<NotificationChannel> _channels;
  std::vector<LocalNotification> _scheduled;
  NotificationPermission _permission = NotificationPermission::NotRequested;
};

}  // namespace qm
