#pragma once

#include <compare>
#include <string>

#include "tybrel/counters/internal_log_manager.h"

namespace qm {

// What makes two resource flows the same.
struct ResourceInfo {
  int MaxPassedLevel = 0;
  qm::FlowType FlowType = qm::FlowType::Source;
  std::string ItemType;
  std::string ItemId;
  std::string Currency;

  auto operator<=>(const ResourceInfo&) const = default;
};

// Adds up resource flows, and turns each sum into one record every few seconds and at each game stop.
// Safe on any thread.
class ResourceCounter : InternalLogManager {
 public:
  // Nothing is checked until the sum becomes a record.
  static void Summarize(ResourceInfo flow, int64_t amount);
  static void FlushCountMap();
};

}  // namespace qm
