/*
 * Plays its way back to the home screen by tapping controls, and from there into a game. GoHome
 * looks, taps what WayOut picks and steps the app, until IsAtHome has held on two looks in a row.
 * OpenFromHome relies on that state, since it needs the cards within reach. Both end in GiveUp
 * when nothing helps.
 */
#include "app/way_home.h"

#include <fmt/ranges.h>

#include "app/controls.h"
#include "foundation/foundation.h"
#include "shell/home/game_cell_controller.h"

namespace qm {
namespace {

// 150 tries of 7 frames at 0.05 s give a way home 52.5 s of the app's time.
constexpr int kPatience = 150;
constexpr int kFramesBetweenTaps = 7;
constexpr float kLongFrameSeconds = 0.05f;

// Ends of paths, the most promising first.
constexpr std::string_view kWaysOut[] = {"/Home", "/Close",   "/Continue",       "/OK",
                                         "/Buy",  "/Decline", "/Cancel",         "/Outside",
                                         "/Back", "/Pause",   "/Top Bar/Button", "/Toggle UI"};

bool IsAtHome() {
  if (Stage::SceneName() != NameOf(SceneName::Home) || Q4RGameStatics::IsAnimating) return false;
  const auto cards = Stage::FindAll<GameCellController>();
  // Without cards all_of would hold, so an empty list has to be ruled out first.
  return !cards.empty() &&
         std::ranges::all_of(cards, [](auto card) { return IsWithinReach(*card->Find("Card")); });
}

Ref<Object> WayOut() {
  const auto controls = Controls();
  for (const std::string_view name : kWaysOut) {
    // The names are the outer loop, so a "/Home" anywhere wins over a "/Close" that is listed
    // earlier.
    for (const auto& control : controls) {
      if (control->Path().ends_with(name) && IsWithinReach(*control)) return control;
    }
  }
  return {};
}

[[noreturn]] void GiveUp(std::string_view what) {
  std::vector<std::string> paths;
  for (const auto& control : Controls()) {
    if (IsWithinReach(*control)) paths.push_back(control->Path());
  }
  throw std::runtime_error(fmt::format("{} in {} (time scale {}, animating {}); within reach: {}", what,
                                       Stage::SceneName(), Time::Scale(), Q4RGameStatics::IsAnimating,
                                       fmt::join(paths, ", ")));
}

}  // namespace

void GoHome(Driver& driver) {
  // Twice in a row, since a popup that was asked for takes a moment to show.
  for (int tries = 0, atHome = 0; atHome < 2; ++tries) {
    if (tries == kPatience) GiveUp("A dead end");
    atHome = IsAtHome() ? atHome + 1 : 0;
    if (const auto control = atHome > 0 ? nullptr : WayOut()) driver.Tap(control);
    // Steps even when nothing was tapped, so that an animation can end before the next look.
    driver.Step(kFramesBetweenTaps, kLongFrameSeconds);
  }
  if (Time::Scale() != 1) GiveUp("Time stands still");
}

void OpenFromHome(Driver& driver, std::string_view scene) {
  for (const auto& card : Stage::FindAll<GameCellController>()) {
    if (card && NameOf(static_cast<SceneGamePlay>(card->config.id)) == scene) driver.Tap(card);
  }
  // A scene that no card matches gets no tap, and ends here too once the wait runs out.
  if (!driver.WaitUntil([scene] { return Stage::SceneName() == scene; }, 3)) GiveUp("A card does nothing");
}

}  // namespace qm
