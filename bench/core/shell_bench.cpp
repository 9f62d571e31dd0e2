#include "bench/support/budget.h"
#include "support/minigame_test.h"

namespace qm::bench {
namespace {

QM_MEASURE(HomeScreen) {
  MinigamePlayer player;
  // From the intro, so that the first time finds none of the home screen's pictures made.
  Driver& driver = player.app.Start();
  ReportStarts("Home: scene change", driver, [&] {
    if (Stage::SceneName() == "Home") Scenes::ChangeScene(SceneName::Home);
    driver.WaitUntil([] { return Stage::SceneName() == "Home"; });
    driver.Wait(1);
  });
  for (const std::string popup : {"Shop", "Ranking"}) {
    ReportStarts("Home: open " + popup, driver, [&] {
      if (Driver::Has("Panel/Close")) driver.Tap("Panel/Close");
      driver.Tap("Dock/" + popup);
      player.Settle();
    });
  }
  ReportFrames("Home: scrolling the ranking", driver, [&] {
    const Rect list = Driver::Get("Panel/List").WorldRect();
    for (const float end : {0.9f, 0.9f, 0.1f, 0.1f}) {
      driver.Drag(list.At({0.5f, 1 - end}), list.At({0.5f, end}), 20);
      driver.Wait(1);
    }
  });
}

}  // namespace
}  // namespace qm::bench
