/*
 * Gives records their shared fields and turns them into wrappers ready to send. TybrelMessageInit
 * fills one shared block per run; each new VazMessage copies it into its own JSON, the derived
 * constructor adds its fields, and Wrap() adds the running number and the address. A later change
 * to the block does not reach records that exist already.
 */
#include "tybrel/records/vaz_message.h"

#include "tybrel/ab/tybrel_config.h"
#include "tybrel/core/guarded.h"
#include "tybrel/core/log_utils.h"
#include "tybrel/core/settings.h"
#include "tybrel/core/time_utils.h"
#include "tybrel/counters/retention_counter.h"
#include "tybrel/storage/info_utils.h"
#include "tybrel/storage/tybrel_data.h"

namespace qm {
namespace {

struct Static {
  std::string GameId, GameName, Platform, AppVersion, DeviceId, AbTestingVariable, AbTestingValue, AccountId;
  int RetentionDay = 0;
  std::string SDKVersion, InstallDay;

  // The macro uses the member names as JSON keys, so renaming a member changes what the collector
  // receives.
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Static, GameId, GameName, Platform, AppVersion, DeviceId, AbTestingVariable,
                                 AbTestingValue, AccountId, RetentionDay, SDKVersion, InstallDay)
};
Guarded<Static> common;

// "name:value_name:value".
std::string JoinTestedValues() {
  std::string joined;
  for (const ConfigObject& tested : TybrelConfig::TestingConfigs()) {
    joined += (joined.empty() ? "" : "_") + tested.Name + ":" + ConfigValueText(tested.Value);
  }
  return joined;
}

}  // namespace

// The parentheses matter: with braces the JSON library may wrap the object in an array. The 0
// holds the place until Wrap().
VazMessage::VazMessage(Kind kind) : _kind(kind), _fields(*common.Lock()) { _fields["ApiId"] = 0; }

std::string VazMessage::GetAPI() const { return TybrelSettings::Get().collectorHost + _kind.path; }

DataWrapper VazMessage::Wrap() {
  // The count is stored under the class name, so renaming a kind restarts its numbers. A second
  // Wrap() of the same record would draw another one.
  _fields["ApiId"] = TybrelData::Increment(std::string(_kind.className) + "app_id");
  DataWrapper wrapper{.Data = DumpJson(_fields), .URL = GetAPI(), .neverGivenUp = _kind.neverGivenUp};

  std::string shown = wrapper.Data;
  if (_fields.contains("PurchaseToken")) {
    // Masks a copy, since the wrapper must still carry the real token.
    Json masked = _fields;
    masked["PurchaseToken"] = kMaskedToken;
    shown = DumpJson(masked);
  }
  TybrelLogUtils::Info("Message created : " + shown, kTybrelMessageColor);
  return wrapper;
}

void TybrelMessageInit::Init() {
  const TybrelInfo info = TybrelInfoUtils::Get();
  // RetentionCounter::Init must have run by now, or the day is fixed at 0 for the run. The block
  // is built before the lock is taken, so no other module is called while it is held.
  Static fields{.GameId = info.GameId,
                .GameName = info.GameName,
                .Platform = info.Platform,
                .AppVersion = info.AppVersion,
                .DeviceId = info.DeviceId,
                .AbTestingVariable = TybrelConfig::RunningAbTesting(),
                .AbTestingValue = JoinTestedValues(),
                .AccountId = TybrelInfoUtils::AccountID(),
                .RetentionDay = RetentionCounter::Retention(),
                .SDKVersion = "2.1.7",
                .InstallDay = TybrelTimeUtils::DateToString(RetentionCounter::FirstLoginDate())};
  *common.Lock() = std::move(fields);
}

}  // namespace qm
