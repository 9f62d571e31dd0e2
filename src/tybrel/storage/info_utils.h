#pragma once

#include <string>

#include "platform/clock.h"
#include "tybrel/tybrel_init.h"

namespace qm {

// The device, the app and the install as records describe them. The names are in lower case.
struct TybrelInfo {
  std::string GameId;
  std::string GameName;
  std::string Platform;
  std::string AppVersion;
  std::string SdkCoreVersion;
  std::string DeviceName;
  std::string DeviceId;
  UtcTime FirstLogInDateTime;
  int64_t FirstLogInMillis = 0;
};

// Gathers TybrelInfo once a run, and keeps the account id. As a module it does so on the main thread,
// which is where a phone gives these values out.
class TybrelInfoUtils final : public ITybrelInit {
 public:
  static TybrelInfo Get();
  static std::string GetDeviceId();

  // The device id until another has been set.
  static std::string AccountID();
  // Lands within about a second, and reaches records from the next start on.
  static void SetAccountID(std::string id);

  void Init() override;
  int GetPriority() const override { return 30; }
  bool InitInMainThread() const override { return true; }
  std::string Name() const override { return "TybrelInfoUtils"; }
};

}  // namespace qm
