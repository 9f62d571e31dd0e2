/*
 * Steps the app until background analytics work is done, and decodes the records that were
 * received by a test server or still wait to be sent.
 */
#include "support/analytics.h"

#include <thread>

#include "tybrel/sending/send_queues.h"
#include "tybrel/tybrel_main.h"

namespace qm {

bool StepUntil(TestApp& app, const std::function<bool()>& condition, float frameSeconds) {
  using namespace std::chrono_literals;
  // The limit is real time, however much game time the frames add up to.
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    app->Step(1, frameSeconds);
    // Gives other threads a chance to run between frames.
    std::this_thread::sleep_for(100us);
  }
  return true;
}

void AwaitAnalytics(TestApp& app) {
  if (!StepUntil(app, TybrelMain::InitComplete)) throw std::runtime_error("The analytics never started");
}

std::vector<Json> ReceivedRecords(const LoopbackServer& server, std::string_view path) {
  std::vector<Json> records;
  for (const ReceivedRequest& request : server.Received(path)) {
    // Data is a string that itself holds JSON, hence the second parse.
    records.push_back(Json::parse(request.BodyJson().at("Data").get<std::string>()));
  }
  return records;
}

std::vector<Json> QueuedRecords(std::string_view path) {
  std::vector<Json> records;
  for (const DataWrapper& wrapper : SendQueues::Waiting()) {
    // Only the end of the address is compared, so the host does not matter.
    if (wrapper.URL.ends_with(path)) records.push_back(Json::parse(wrapper.Data));
  }
  return records;
}

}  // namespace qm
