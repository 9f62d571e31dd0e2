#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qm {

struct DesktopNotification {
  std::string title;
  std::string body;
  std::filesystem::path picture;  // may be empty

  bool operator==(const DesktopNotification&) const = default;
};

// Shows a notification through the desktop's notification service. Main thread only.
class DesktopNotifications {
 public:
  // False when the service cannot be reached.
  static bool Show(const DesktopNotification& notification);

  // Until the run ends, notifications are added to Recorded() instead of being shown.
  static void RecordOnly();
  static const std::vector<DesktopNotification>& Recorded();
};

}  // namespace qm
