/*
 * Checks the arguments of each kind of record and lays them out under the names the collector
 * expects. The base constructor has already copied in the shared fields, and SetFields merges the
 * record's own over them. Some kinds also read or change stored state: ad counts, funnel steps,
 * passed levels and the session number. A thrown check abandons the record before Wrap() can give
 * it a running number.
 */
#include "tybrel/records/records.h"

#include <fmt/format.h>

#include "platform/unicode.h"
#include "tybrel/core/exceptions.h"
#include "tybrel/core/guarded.h"
#include "tybrel/core/time_utils.h"
#include "tybrel/records/price.h"
#include "tybrel/storage/analytic_data.h"

namespace qm {
namespace {

using Text = ILog::Text;

constexpr int kTwoDays = 2 * 24 * 60 * 60;
constexpr size_t kMinLength = 2;

// Empty until the first session record of the run draws a number; later ones reuse it.
Guarded<std::optional<int>> sessionId;

void Check(bool holds, const char* fault) {
  if (!holds) throw VazMessageException(fault);
}

// The collector counts UTF-16 units.
void CheckLength(const char* what, Text text, size_t max) {
  // Counted after conversion, so a character outside the basic plane, such as most emoji, counts
  // as 2, and one alone meets the minimum.
  const size_t length = Unicode::ToUtf16(text).size();
  if (length >= kMinLength && length <= max) return;
  throw VazMessageException(fmt::format("{} length must be between {} and {}", what, kMinLength, max));
}

int SessionId() {
  // The lock is held across the increment, so two threads cannot draw two numbers for one run.
  const auto id = sessionId.Lock();
  if (!*id) *id = TybrelData::Increment("Session_Count") + 1;
  return **id;
}

}  // namespace

VazActionLog::VazActionLog(Text from, Text to, int time, int priority)
    : VazMessage({"VazActionLog", "/action-log"}) {
  Check(priority >= 0, "Action priority must not be negative");
  CheckLength("Action Log from", from, 50);
  CheckLength("Action Log to", to, 50);
  Check(time <= kTwoDays, "Action time too large");
  SetFields({{"From", from}, {"To", to}, {"Time", time}, {"Priority", priority}});
}

VazAdsLog::VazAdsLog(int maxPassedLevel, AdType type, Text adWhere) : VazMessage({"VazAdsLog", "/ads-log"}) {
  // Comes before the increment below, so a refused ad is not counted.
  CheckLength("Ad Log where", adWhere, 50);
  const bool interstitial = type == AdType::Interstitial;
  (interstitial ? AnalyticData::InterstitialAdCount : AnalyticData::RewardAdCount).Increment();
  SetFields(
      {{"Type", interstitial ? "Interstitial" : "Reward"}, {"AdWhere", adWhere}, {"Level", maxPassedLevel}});
}

VazFunnelLog::VazFunnelLog(Text funnelName, Text action, int priority, int level)
    : VazMessage({"VazFunnelLog", "/funnel-log"}) {
  CheckLength("Funnel Log funnelName", funnelName, 200);
  CheckLength("Funnel Log action", action, 200);
  Check(priority >= 0, "Funnel priority must not be negative");

  // Each step has its own key: step 2 of "intro" is stored as "intro2".
  const auto stepKey = [&](int step) { return funnelName + std::to_string(step); };
  const StoredTime now{.time = Clock::UtcNow(), .asUtc = true};
  // Checks and save form one unit, or two threads could both find the step free and join it twice.
  // A failed check throws before the save, which leaves the funnel as it was.
  TybrelData::Atomically([&] {
    // Step 0 has no predecessor and may start at once; step 3 needs the key of step 2.
    Check(priority == 0 || TybrelData::HasKey(stepKey(priority - 1)),
          "Funnel not created in order in this device instance");
    Check(!TybrelData::HasKey(stepKey(priority)), "This device already joined the funnel");
    TybrelData::Save(stepKey(priority), now);
  });
  // Every step reports the local day on which step 0 was entered, not its own. For step 0 that is
  // the time just saved, and `now` stands in if no time is stored.
  const Date entered = TybrelTimeUtils::LocalDate(TybrelData::GetOrDefault(stepKey(0), now).time);
  SetFields({{"Action", action},
             {"FunnelName", funnelName},
             {"Priority", priority},
             {"FunnelDay", TybrelTimeUtils::DateToString(entered)},
             {"Level", level}});
}

VazInAppLog::VazInAppLog(int maxPassedLevel, Text productId, Text currencyCode, Text price,
                         Text transactionId, Text purchaseToken, Text where)
    : VazMessage({"VazInAppLog", "/iap-log"}) {
  CheckLength("InApp Log where", where, 200);
  const std::optional<std::string> amount = NormalisePrice(price, currencyCode);
  // Must stay ahead of the dereference below, which is undefined on an empty optional.
  Check(amount.has_value(), "InApp Log price must be a number");
  // Wrap() and the masking of collector answers look the token up by the name "PurchaseToken", so
  // renaming it here alone would let it into the log.
  SetFields({{"ProductId", productId},
             {"CurrencyCode", currencyCode},
             {"Price", *amount},
             {"TransactionId", transactionId},
             {"PurchaseToken", purchaseToken},
             {"Where", where},
             {"Level", maxPassedLevel}});
}

VazLevelLog::VazLevelLog(int level, int duration, int wave, Text difficulty, LevelStatus status)
    : VazMessage({"VazLevelLog", "/level-log"}) {
  CheckLength("Level difficulty", difficulty, 20);
  const bool passed = status == LevelStatus::Pass;
  // The test for an earlier pass and the save of a new one must not be split, or two passes of one
  // level could both be accepted. A failed try saves no key, so the level may be logged again
  // until it is passed.
  TybrelData::Atomically([&] {
    const std::string passedKey = "HasPassedLevel" + std::to_string(level);
    Check(!TybrelData::HasKey(passedKey), "Already passed the level before");
    if (passed) TybrelData::Save(passedKey, TybrelTimeUtils::CurrentTimeSec());
    if (AnalyticData::MaxLevel.Get() < level) AnalyticData::MaxLevel.Set(level);
  });
  SetFields({{"Level", level},
             {"Duration", duration},
             {"Wave", wave},
             {"Difficulty", difficulty},
             {"Status", passed ? "Pass" : "Fail"}});
}

VazPropertyLog::VazPropertyLog(Text name, Text value, int priority)
    : VazMessage({"VazPropertyLog", "/property-log"}) {
  Check(priority >= 0, "Property priority must not be negative");
  CheckLength("Property Log name", name, 50);
  CheckLength("Property Log value", value, 50);
  SetFields({{"Name", name}, {"Value", value}, {"Priority", priority}});
}

VazResourceLog::VazResourceLog(int maxPassedLevel, FlowType flowType, Text itemType, Text itemId,
                               Text currency, int64_t amount)
    : VazMessage({"VazResourceLog", "/resource-log"}) {
  CheckLength("Resource Log itemType", itemType, 20);
  CheckLength("Resource Log itemId", itemId, 20);
  CheckLength("Resource Log currency", currency, 20);
  // ResourceCounter adds without checks and relies on this: a sum that wrapped past the int64_t
  // range into the negative is refused here.
  Check(amount >= 0, "Amount must not be negative");
  SetFields({{"FlowType", flowType == FlowType::Source ? "Source" : "Sink"},
             {"ItemType", itemType},
             {"ItemId", itemId},
             {"Currency", currency},
             {"Amount", amount},
             {"Level", maxPassedLevel}});
}

// With neverGivenUp set, the wrapper stays legal however many sends fail. There is nothing to
// check, as RetentionCounter supplies both values.
VazRetentionLog::VazRetentionLog(int day, Date localDate)
    : VazMessage({.className = "VazRetentionLog", .path = "/retention-log", .neverGivenUp = true}) {
  SetFields({{"Day", day}, {"LocalDate", TybrelTimeUtils::DateToString(localDate)}});
}

VazSessionLog::VazSessionLog(int maxPassedLevel, int sessionTime, Text gameMode)
    : VazMessage({.className = "VazSessionLog", .path = "/session-log", .neverGivenUp = true}) {
  // The shortest accepted session is 6 seconds and the longest 172800.
  Check(sessionTime > 5, "Session time must be greater than 5");
  Check(sessionTime <= kTwoDays, "Session time too large");
  // SessionId() is called after the checks, so a run whose stretches are all refused uses up no
  // session number.
  SetFields({{"SessionTime", sessionTime},
             {"GameMode", gameMode},
             {"Level", maxPassedLevel},
             {"SessionId", SessionId()}});
}

}  // namespace qm
