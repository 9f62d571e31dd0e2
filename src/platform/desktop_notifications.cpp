/*
 * Starts notify-send for a notification or, once recording is on, adds it to a list instead.
 */
#include "platform/desktop_notifications.h"

#include "platform/device.h"
#include "platform/per_run.h"
#include "platform/process.h"

namespace qm {
namespace {

bool recordOnly = false;
std::vector<DesktopNotification> recorded;
const PerRun kReset{recordOnly, recorded};

}  // namespace

bool DesktopNotifications::Show(const DesktopNotification& notification) {
  if (recordOnly) {
    recorded.push_back(notification);
    return true;
  }
  std::vector<std::string> command = {"notify-send", "--app-name=" + Device::App().productName};
  if (!notification.picture.empty()) command.push_back("--icon=" + notification.picture.string());
  // The "--" ends the options, so a title that begins with a dash is still taken as text.
  command.insert(command.end(), {"--", notification.title, notification.body});
  return StartProcess(std::move(command));
}

void DesktopNotifications::RecordOnly() { recordOnly = true; }
// This is the live list, so a later Show may move its elements.
const std::vector<DesktopNotification>& DesktopNotifications::Recorded() { return recorded; }

}  // namespace qm
