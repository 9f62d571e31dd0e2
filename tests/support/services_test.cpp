/*
 * Waits for network answers, and turns journal entries into strings that tests can compare.
 */
#include "support/services_test.h"

#include "providers/local/journal.h"

namespace qm {

void ServicesTest::AwaitReplies() {
  // With frames of zero seconds the game clock stands still while real time passes; the single
  // step afterwards moves it by one frame.
  EXPECT_TRUE(StepUntil(
      app, [] { return Http::Pending() == 0; }, 0));
  app->Step();
}

std::vector<std::string> JournalEvents(std::string_view journal) {
  std::vector<std::string> events;
  for (const OrderedJson& entry : Journal(journal).Entries()) {
    events.push_back(entry["event"].get<std::string>() + " " + DumpJson(entry["parameters"]));
  }
  return events;
}

}  // namespace qm
