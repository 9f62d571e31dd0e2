#pragma once

#include <functional>
#include <vector>

#include "services/loopback_server.h"
#include "support/app_test.h"

namespace qm {

// Steps frames until the condition holds, leaving worker threads and servers real time to do their share,
// which Driver::WaitUntil does not. False when it still does not hold after many real seconds.
// How much game time passes meanwhile depends on the machine, unless `frameSeconds` is 0.
bool StepUntil(TestApp& app, const std::function<bool()>& condition,
               float frameSeconds = Driver::kFrameSeconds);

// Steps until TybrelMain::InitComplete, before which a game sends no records. Throws if that never comes.
void AwaitAnalytics(TestApp& app);

// The records that the collector has received at a path such as "/ads-log", out of their envelopes.
std::vector<Json> ReceivedRecords(const LoopbackServer& server, std::string_view path);
// Those for that path which wait in the send queue, where they stay while no collector is set.
std::vector<Json> QueuedRecords(std::string_view path);

}  // namespace qm
