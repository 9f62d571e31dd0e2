/*
 * Collects the facts about the app, the device and the install, and hands out copies of them. The
 * first Get gathers them into `gathered`, and later calls reuse that; Init calls Get and logs most
 * of the result. The account id is kept apart from this set and is looked up in the store at each
 * call.
 */
#include "tybrel/storage/info_utils.h"

#include "platform/device.h"
#include "platform/unicode.h"
#include "tybrel/core/guarded.h"
#include "tybrel/core/log_utils.h"
#include "tybrel/core/thread_utils.h"
#include "tybrel/storage/tybrel_data.h"

namespace qm {
namespace {

constexpr const char* kAccountIdKey = "TYBREL_SDK_account_id";

Guarded<std::optional<TybrelInfo>> gathered;

TybrelInfo Gather() {
  const AppInfo app = Device::App();
  const DeviceInfo device = Device::Info();
  // One reading serves both dates below, so a first run stores the same instant twice. Later runs
  // get the stored values back instead.
  const UtcTime now = Clock::UtcNow();
  return {.GameId = Unicode::ToLower(app.packageId),
          .GameName = Unicode::ToLower(app.productName),
          .Platform = Unicode::ToLower(device.platform),
          .AppVersion = Unicode::ToLower(app.version),
          .SdkCoreVersion = "2.1.5",
          .DeviceName = Unicode::ToLower(device.name),
          .DeviceId = TybrelInfoUtils::GetDeviceId(),
          .FirstLogInDateTime = TybrelData::GetOrSet("FIRST_DATE", StoredTime{now}).time,
          .FirstLogInMillis = TybrelData::GetOrSet<int64_t>("CREATE_DATE", now.time_since_epoch().count())};
}

}  // namespace

TybrelInfo TybrelInfoUtils::Get() {
  const auto info = gathered.Lock();
  // The lock is held while gathering, so threads arriving meanwhile wait and share the result. If
  // Gather throws, nothing is kept and the next call tries again.
  if (!*info) *info = Gather();
  return **info;
}

std::string TybrelInfoUtils::GetDeviceId() { return Device::UniqueId(); }

// The device id is only a fallback here and is not written to the store.
std::string TybrelInfoUtils::AccountID() { return TybrelData::GetOrDefault(kAccountIdKey, GetDeviceId()); }

void TybrelInfoUtils::SetAccountID(std::string id) {
  TybrelThreadUtils::Execute([id = std::move(id)] { TybrelData::Save(kAccountIdKey, id); });
}

void TybrelInfoUtils::Init() {
  const TybrelInfo info = Get();
  for (const std::string& line :
       {"GameId :" + info.GameId, "GameName :" + info.GameName, "Platform :" + info.Platform,
        "AppVersion :" + info.AppVersion, "SdkCoreVersion :" + info.SdkCoreVersion,
        "DeviceName :" + info.DeviceName, "DeviceId :" + info.DeviceId}) {
    TybrelLogUtils::Info(line, kTybrelCoreColor);
  }
}

}  // namespace qm
