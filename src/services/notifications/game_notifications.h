#pragma once

#include <string>

#include "engine/scene/object.h"

namespace qm {

// Schedules one repeating reminder, drawn from NotificationsData, whenever the app loses the focus, and
// cancels it when the player comes back.
class GameNotifications : public Component {
 public:
  // A reminder without a picture first fires that many seconds after the focus was lost.
  explicit GameNotifications(int bigPictureNotificationTime)
      : _plainDelaySeconds(bigPictureNotificationTime) {}

  // For a button: asks for permission and shows the answer as a toast.
  void RequestPermission();
  static void PermissionGranted(bool hasPermission, const std::string& message);

 protected:
  void OnStart() override;
  void OnFocus(bool focused) override;

 private:
  void Schedule();

  int _plainDelaySeconds;
  std::string _bigPictureFile;
};

}  // namespace qm
