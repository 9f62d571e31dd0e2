/*
 * Gives the details of an analytics event one shape, a name with a typed value, and fixes the
 * spelling of the standard event and parameter names. Code that reports events can use these
 * constants, so that a misspelt name fails to compile instead of going out as a different event.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace qm {

struct AnalyticsParameter {
  std::string name;
  // Holds an empty string by default, as the first alternative. The kind is part of the value.
  std::variant<std::string, int64_t, double> value;

  // Equal only when the kinds match as well: a whole 5 and a 5.0 differ.
  bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

// The names that analytics services give a meaning of their own.
namespace standard_event {
// The text is what counts, not the constant's name: a changed string is a different event to a
// service.
inline constexpr char kAdImpression[] = "ad_impression";
inline constexpr char kAppOpen[] = "app_open";
inline constexpr char kEarnVirtualCurrency[] = "earn_virtual_currency";
inline constexpr char kLevelEnd[] = "level_end";
inline constexpr char kLevelStart[] = "level_start";
inline constexpr char kLevelUp[] = "level_up";
inline constexpr char kLogin[] = "login";
inline constexpr char kPostScore[] = "post_score";
inline constexpr char kSignUp[] = "sign_up";
inline constexpr char kSpendVirtualCurrency[] = "spend_virtual_currency";
inline constexpr char kTutorialBegin[] = "tutorial_begin";
inline constexpr char kTutorialComplete[] = "tutorial_complete";
inline constexpr char kUnlockAchievement[] = "unlock_achievement";
}  // namespace standard_event

namespace standard_parameter {
// These name an AnalyticsParameter, not an event. They are inline, so all sources that include
// them share one array for each name.
inline constexpr char kAchievementId[] = "achievement_id";
inline constexpr char kAdFormat[] = "ad_format";
inline constexpr char kAdPlatform[] = "ad_platform";
inline constexpr char kAdSource[] = "ad_source";
inline constexpr char kAdUnitName[] = "ad_unit_name";
inline constexpr char kCharacter[] = "character";
inline constexpr char kCurrency[] = "currency";
inline constexpr char kItemName[] = "item_name";
inline constexpr char kLevel[] = "level";
inline constexpr char kLocation[] = "location";
inline constexpr char kMethod[] = "method";
inline constexpr char kScore[] = "score";
inline constexpr char kSource[] = "source";
inline constexpr char kValue[] = "value";
inline constexpr char kVirtualCurrencyName[] = "virtual_currency_name";
}  // namespace standard_parameter

}  // namespace qm
