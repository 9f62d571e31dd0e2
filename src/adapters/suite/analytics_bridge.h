#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"

namespace qm {

// Turns each call of the analytics hub into one event of the chosen backend suite, for as long as `owner`
// lives.
void ForwardHubEventsToSuite(const Tracked& owner);

// The one handler that is not subscribed: an achieved level is attribution's business.
void LogEventLevelAchieved(const std::string& level, int64_t score);

}  // namespace qm
