// The budgets of the app as a process, beside the floor. Both run on SDL's offscreen OpenGL renderer.

#include <cstdio>
#include <map>

#include "bench/support/budget.h"
#include "platform/files.h"
#include "services/local_assets.h"
#include "services/loopback_server.h"
#include "support/temp_folder.h"

namespace qm::bench {
namespace {

struct Moment {
  double ms = 0;
  double figure = 0;
};

// Runs one of bench/programs and gives the moments that it reported, and "exit".
std::map<std::string, Moment> Run(const std::string& program, const std::string& arguments = {}) {
  const std::string command = fmt::format(
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy QUILLMARSH_LOOPBACK_ONLY=1 LC_ALL=C exec '{}' {}",
      (Files::ProgramFolder() / program).string(), arguments);
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [start] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  std::map<std::string, Moment> moments;
  FILE* output = popen(command.c_str(), "r");
  std::array<char, 32> name{};
  for (double figure = 0; output && std::fscanf(output, "%31s %lf", name.data(), &figure) == 2;) {
    moments[name.data()] = {elapsed(), figure};
  }
  if (!output || pclose(output) != 0) throw std::runtime_error(program + " failed");
  moments["exit"] = {elapsed()};
  return moments;
}

std::map<std::string, Moment> RunApp(const std::string& episode, const TempFolder& folder) {
  return Run("quillmarsh-bench-app",
             fmt::format("{0} '{1}/data' '{1}/assets'", episode, folder.Path().string()));
}

}  // namespace

QM_MEASURE(Launch) {
  const TempFolder folder;
  std::vector<double> floor;
  std::vector<double> app;
  for (int i = 0; i < 9; ++i) {
    floor.push_back(Run("quillmarsh-bench-floor").at("frame").ms);
    app.push_back(RunApp("launch", folder).at("frame").ms);
  }
  Report("App: launch to first frame, the floor", Percentile(floor, 0.5), "ms");
  Report("App: launch to first frame", Percentile(app, 0.5), "ms", 2 * Percentile(floor, 0.5));
}

QM_MEASURE(Memory) {
  constexpr double kAboveFloorMib = 60;
  // What the allocator's and the driver's own ups and downs amount to.
  constexpr double kFlatMib = 5;
  const double floor = Run("quillmarsh-bench-floor").at("frame").figure;
  const auto tour = RunApp("tour", TempFolder());
  Report("App: memory, the floor", floor, "MiB");
  Report("App: memory after visiting every game", tour.at("toured").figure, "MiB", floor + kAboveFloorMib);
  Report("App: memory gained over 200 more scene changes",
         tour.at("changed").figure - tour.at("toured").figure, "MiB", kFlatMib);
}

QM_MEASURE(Minimised) {
  Report("App: processor use while minimised", RunApp("minimise", TempFolder()).at("minimised").figure, "%",
         1);
}

QM_MEASURE(QuitWithServersHanging) {
  const TempFolder folder;
  LoopbackServer server;
  server.SetFault(LoopbackServer::kAnyPath, ServerFault::Stall);
  WriteLocalAssets(folder.Path() / "assets", server.Url());
  const auto run = RunApp("quit", folder);
  for (const char* file : {"q4rdatagamesave", "data/Sdk/Data.txt"}) {
    if (!std::filesystem::exists(folder.Path() / "data" / file))
      throw std::runtime_error(fmt::format("{} was not written", file));
  }
  Report("App: quit with every server hanging", run.at("exit").ms - run.at("quit").ms, "ms", 2000);
}

}  // namespace qm::bench
