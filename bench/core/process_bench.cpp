// The budgets of the app as a process, beside the floor. Both run on SDL's offscreen OpenGL renderer.

#include "bench/support/budget.h"
#include "bench/support/programs.h"
#include "services/local_assets.h"
#include "services/loopback_server.h"
#include "support/temp_folder.h"

namespace qm::bench {
namespace {

// The caller owns the folder, so runs that are given the same one find what an earlier run left in
// it.
Moments RunApp(const std::string& episode, const TempFolder& folder) {
  return RunProgram("quillmarsh-bench-app", {.arguments = AppArguments(episode, folder.Path())});
}

}  // namespace

QM_MEASURE(Launch) {
  const TempFolder folder;
  std::vector<double> floor;
  std::vector<double> app;
  // Floor and app take turns, so that a change in the machine's load meets both.
  for (int i = 0; i < 9; ++i) {
    floor.push_back(RunProgram("quillmarsh-bench-floor").at("frame").ms);
    app.push_back(RunApp("launch", folder).at("frame").ms);
  }
  Report("App: launch to first frame, the floor", Percentile(floor, 0.5), "ms");
  // The budget moves with the machine: a floor of 150 ms allows the app 300.
  Report("App: launch to first frame", Percentile(app, 0.5), "ms", 2 * Percentile(floor, 0.5));
}

QM_MEASURE(Memory) {
  constexpr double kAboveFloorMib = 60;
  // What the allocator's and the driver's own ups and downs amount to.
  constexpr double kFlatMib = 5;
  const double floor = RunProgram("quillmarsh-bench-floor").at("frame").figure;
  // Both figures come from this one run, so their difference is growth within a single process.
  const auto tour = RunApp("tour", TempFolder());
  Report("App: memory, the floor", floor, "MiB");
  Report("App: memory after visiting every game", tour.at("toured").figure, "MiB", floor + kAboveFloorMib);
  Report("App: memory gained over 200 more scene changes",
         tour.at("changed").figure - tour.at("toured").figure, "MiB", kFlatMib);
}

// The app takes this figure itself, over 4 seconds that begin half a second after it asks to be
// minimised.
QM_MEASURE(Minimised) {
  Report("App: processor use while minimised", RunApp("minimise", TempFolder()).at("minimised").figure, "%",
         1);
}

QM_MEASURE(QuitWithServersHanging) {
  const TempFolder folder;
  LoopbackServer server;
  server.SetFault(LoopbackServer::kAnyPath, ServerFault::Stall);
  // Must be written before the app starts, as this is what points it at the stalled server.
  WriteLocalAssets(folder.Path() / "assets", server.Url());
  const auto run = RunApp("quit", folder);
  // A quick quit counts only if the data reached the disk, so a missing file ends the measure
  // before a time is reported.
  for (const char* file : {"q4rdatagamesave", "data/Sdk/Data.txt"}) {
    if (!std::filesystem::exists(folder.Path() / "data" / file))
      throw std::runtime_error(fmt::format("{} was not written", file));
  }
  // The app says "quit" right before it raises SIGTERM, so the seconds it ran before that are left
  // out.
  Report("App: quit with every server hanging", run.at("exit").ms - run.at("quit").ms, "ms", 2000);
}

}  // namespace qm::bench
