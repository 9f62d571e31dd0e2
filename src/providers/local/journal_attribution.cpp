/*
 * Writes events and ad revenue to a journal in place of a service. Start admits events and
 * StartAdRevenue admits revenue, each on its own; what comes earlier is dropped, not queued.
 * Initialize has to precede Start, or the listener misses the conversion answer.
 */
#include "providers/local/journal_attribution.h"

#include <fmt/format.h>

#include "platform/log.h"

namespace qm {

void JournalAttribution::Initialize(const std::string& /*devKey*/, const std::string& /*appId*/,
                                    std::optional<ConversionListener> listener) {
  _listener = std::move(listener);
}

void JournalAttribution::Start() {
  _started = true;
  // Called within Start, after `_started` is set, so the listener may already send events. A
  // listener must have `onConversionData` filled in, since calling an empty function throws.
  if (_listener) _listener->onConversionData(R"({"status":"organic"})");
}

void JournalAttribution::SendEvent(const std::string& name, const Values& values) {
  if (_started) _journal.Append({{"event", name}, {"parameters", values}});
}

void JournalAttribution::ReportAdRevenue(const AdRevenue& revenue) {
  if (!_reportsRevenue) return;
  _journal.Append({{"event", "ad_revenue"},
                   {"monetizationNetwork", revenue.monetizationNetwork},
                   {"mediationNetwork", revenue.mediationNetwork},
                   {"revenue", revenue.revenue},
                   {"currency", revenue.currency},
                   {"parameters", revenue.extras}});
}

void JournalAttribution::DebugLog(const std::string& tag, const std::string& text) {
  if (_debug) Log::Info(fmt::format("Attribution: {}: {}", tag, text));
}

}  // namespace qm
