#include "tybrel/counters/resource_counter.h"

#include <map>

#include "tybrel/core/guarded.h"
#include "tybrel/core/thread_utils.h"
#include "tybrel/core/tybrel_host.h"

namespace qm {
namespace {

// Unsigned, so that an absurd sum wraps round and is refused as negative instead of overflowing.
Guarded<std::map<ResourceInfo, uint64_t>> countMap;

}  // namespace

void ResourceCounter::Summarize(ResourceInfo flow, int64_t amount) {
  // Both count only the first time.
  TybrelHost::OnGameStop("ResourceCounter", 0, FlushCountMap);
  TybrelThreadUtils::Schedule(FlushCountMap, kTybrelFlushInterval);
  (*countMap.Lock())[std::move(flow)] += static_cast<uint64_t>(amount);
}

void ResourceCounter::FlushCountMap() {
  const auto sums = std::exchange(*countMap.Lock(), {});
  for (const auto& [flow, sum] : sums) {
    ResourceLog(flow.MaxPassedLevel, flow.FlowType, flow.ItemType, flow.ItemId, flow.Currency,
                static_cast<int64_t>(sum));
  }
}

}  // namespace qm
