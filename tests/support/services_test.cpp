#include "support/services_test.h"

#include <thread>

#include "providers/local/journal.h"

namespace qm {

bool ServicesTest::Await(const std::function<bool()>& condition) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + 20s;
  while (!condition()) {
    if (steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
    app->Step();
  }
  return true;
}

void ServicesTest::AwaitReplies() {
  EXPECT_TRUE(Await([] { return Http::Pending() == 0; }));
  app->Step();
}

std::vector<std::string> ServicesTest::Events(std::string_view journal) {
  std::vector<std::string> events;
  for (const OrderedJson& entry : Journal(journal).Entries()) {
    events.push_back(entry["event"].get<std::string>() + " " + DumpJson(entry["parameters"]));
  }
  return events;
}

}  // namespace qm
