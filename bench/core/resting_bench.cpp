// What the app costs while nobody touches it, in a real window drawn by OpenGL in software, beside the floor:
// a bare program that redraws a small clip under six translucent layers. Beside a screen where nothing moves
// stands the still floor: the same program drawing nothing, only looking for events each frame with its sound
// device playing. The app runs on each screen twice,
// drawing only what changes and, as it used to, everything, so that both figures come from the same run.

#include <optional>

#include "bench/programs/say.h"
#include "bench/support/budget.h"
#include "bench/support/programs.h"
#include "bench/support/virtual_screen.h"
#include "support/temp_folder.h"

namespace qm::bench {
namespace {

// A screen where nothing moves costs no more than this, in percent of a core.
constexpr double kStillBudget = 1;
// On the home screen and the chapter menus, drawing what changes costs at most this share of drawing all.
constexpr double kShareOfFullRedraw = 0.2;
// Processor figures over a few seconds differ by some percent between two runs of the same work.
constexpr double kRunToRun = 1.05;

struct Rest {
  double cpu = 0;
  ScreenWatch::Changes changes;
};

using Rests = std::map<std::string, Rest>;

// Runs the program on the screen and gives each screen that it rested on.
Rests RunResting(const VirtualScreen& screen, const std::string& program, const ProgramOptions& base,
                 std::vector<std::string>& lost) {
  Rests rests;
  std::optional<ScreenWatch> watch;
  ProgramOptions options = base;
  options.display = screen.Name();
  options.heard = [&](const std::string& moment, double figure) {
    const auto named = [&moment](std::string_view what) {
      return moment.starts_with(what) ? std::optional(moment.substr(what.size())) : std::nullopt;
    };
    if (named("measuring ")) watch.emplace(screen, kRestingWindow.width * kRestingWindow.height);
    if (const auto name = named("cpu ")) rests[*name] = {figure, watch->Stop()};
    if (const auto name = named("lost ")) lost.push_back(*name);
  };
  RunProgram(program, options);
  return rests;
}

struct Stop {
  std::string name;
  // With a finger moving, where what counts is that drawing less does not cost more.
  bool touched = false;
};

// The screens that the app can be measured on, each in a run of its own from a fresh start.
std::vector<Stop> Stops() {
  std::vector<Stop> stops;
  const TempFolder folder;
  const auto heard = [&stops](const std::string& moment, double) {
    for (const bool touched : {false, true}) {
      const std::string_view kind = touched ? "touched " : "stop ";
      if (moment.starts_with(kind)) stops.push_back({moment.substr(kind.size()), touched});
    }
  };
  RunProgram("quillmarsh-bench-app", {.arguments = AppArguments("stops", folder.Path()), .heard = heard});
  return stops;
}

void RunApp(const VirtualScreen& screen, const std::string& stop, bool fullRedraw, Rests& rests,
            std::vector<std::string>& lost) {
  const TempFolder folder;
  rests.merge(RunResting(screen, "quillmarsh-bench-app",
                         {.arguments = AppArguments("rest:" + stop, folder.Path()),
                          .environment = fullRedraw ? "QUILLMARSH_FULL_REDRAW=1" : ""},
                         lost));
}

bool IsMenu(const std::string& name) { return name == "Home" || name.ends_with("chapter menu"); }

}  // namespace

QM_MEASURE(Resting) {
  const VirtualScreen screen;
  std::vector<std::string> lost;
  // Each screen is measured both ways one after the other, the two in turn first, and the floor at the
  // start, the middle and the end, so that all meet much the same load on the machine.
  std::vector<double> floors;
  std::vector<double> stillFloors;
  const auto measureFloor = [&] {
    floors.push_back(
        RunResting(screen, "quillmarsh-bench-floor", {.arguments = "rest"}, lost).at("the floor").cpu);
    stillFloors.push_back(
        RunResting(screen, "quillmarsh-bench-floor", {.arguments = "still"}, lost).at("the still floor").cpu);
  };
  Rests drawn;
  Rests full;
  const auto stops = Stops();
  for (size_t i = 0; i < stops.size(); ++i) {
    if (i == 0 || i == stops.size() / 2) measureFloor();
    for (const bool fullRedraw : {i % 2 == 1, i % 2 == 0})
      RunApp(screen, stops[i].name, fullRedraw, fullRedraw ? full : drawn, lost);
  }
  measureFloor();
  const double floor = Percentile(floors, 0.5);

  Report("Resting: the floor, the median of three", floor, "%");
  Report("Resting: the still floor, the median of three", Percentile(stillFloors, 0.5), "%");
  for (const auto& [name, touched] : stops) {
    if (!drawn.contains(name) || !full.contains(name)) continue;
    const Rest& rest = drawn.at(name);
    const Rest& old = full.at(name);
    const std::string what = (touched ? "In play: " : "Resting: ") + name;
    // The old way shows every frame whole, so what changes is seen best there.
    const ScreenWatch::Changes& changes = old.changes;
    Report(what + ", full redraw", old.cpu, "%");
    Report(what + ", share of the window that changes", 100 * changes.share, "%");
    if (touched) {
      Report(what, rest.cpu, "%", kRunToRun * old.cpu);
      continue;
    }
    // Where much moves, as on the air hockey menu, redrawing it costs its share of a full redraw.
    Report(what, rest.cpu, "%",
           changes.any ? floor + std::max(floor, old.cpu * changes.share) : kStillBudget);
    if (IsMenu(name))
      Report(what + ", against full redraw", 100 * rest.cpu / old.cpu, "%", 100 * kShareOfFullRedraw);
  }
  for (const std::string& name : lost) ReportMissing("Resting: " + name);
}

}  // namespace qm::bench
