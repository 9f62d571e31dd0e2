/*
 * Registers the command line for the screw puzzle levels: composing them by family, measuring how
 * often random play wins, and drawing all starts into one picture. The last two put the levels on
 * a Rig, which one run reuses from level to level.
 */
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "foundation/theme/palette.h"
#include "games/screw_puzzle/rules/dimensions.h"
#include "games/screw_puzzle/rules/level_convert.h"
#include "levels/command.h"
#include "levels/common/pack_file.h"
#include "levels/generate_command.h"
#include "levels/screw_puzzle/composer.h"
#include "levels/screw_puzzle/rig.h"

namespace qm::levels::screws {
namespace {

void Generate(const std::filesystem::path& folder, const std::string& only) {
  // Solutions for the shipped levels have a folder of their own; for another target they go
  // beneath it.
  const auto solutions = folder == Assets::ShippedFolder() ? ShippedSolutions() : folder / "solutions";
  for (size_t i = 0; i < kFamilyNames.size(); ++i) {
    // The position in kFamilyNames is cast to the Family, so both must keep the same order. An
    // empty name selects every family.
    if (only.empty() || only == kFamilyNames[i]) Compose(static_cast<Family>(i), folder, solutions);
  }
}

// A row for each ten levels: their mean, then each level's own figure.
void PrintOdds() {
  constexpr int kGames = 100;
  constexpr int kLevelsInRow = 10;
  Rig rig;
  for (int first = 1; first <= ScrewPuzzle::kLevelCount; first += kLevelsInRow) {
    std::vector<float> odds;
    // A row always reads ten levels, so the level count must be a multiple of ten, or the last row
    // would ask for levels beyond the end.
    for (int level = first; level < first + kLevelsInRow; ++level) {
      odds.push_back(100 * rig.RandomWinRate(ScrewPuzzle::ReadLevel(level), kGames, level));
    }
    fmt::print("{:3}-{:<3} {:5.1f}%  {:3.0f}\n", first, first + kLevelsInRow - 1,
               std::reduce(odds.begin(), odds.end()) / kLevelsInRow, fmt::join(odds, " "));
  }
}

// The start of every level, fifteen to a row.
void WriteContactSheet(const std::filesystem::path& file) {
  constexpr int kColumns = 15;
  constexpr Vec2i kCell{255, 350};
  Rig rig;
  // The division drops a remainder, so the level count must fill whole rows of fifteen for every
  // cell to have its place.
  Bitmap sheet(kColumns * kCell.x, ScrewPuzzle::kLevelCount / kColumns * kCell.y);
  for (int i = 0; i < ScrewPuzzle::kLevelCount; ++i) {
    // A level without a file is passed over and leaves its cell undrawn, so the others keep their
    // places.
    if (!Assets::Find(ScrewPuzzle::LevelPath(i + 1))) continue;
    rig.Start(ScrewPuzzle::ReadLevel(i + 1), Pace::Quick());
    Stage::Root("Number", Place::Center({-4.2f, 6.3f}))
        .Add<Text>(std::to_string(i + 1), TextStyle{.size = 0.7f});
    const Color ground = (i / kColumns + i) % 2 == 0 ? theme::kNightBottom : theme::kCell;
    const Bitmap cell = CaptureWorld(Rect::Around({0, 0}, ScrewPuzzle::kWallSize), kCell, ground).Rasterize();
    for (int y = 0; y < kCell.y; ++y) {
      // Copies one pixel row of four channels. Level 17 has i = 16, so it lands in column 1 and
      // row 1, at x 255 and y 350.
      std::copy_n(cell.Pixel(0, y), 4 * kCell.x,
                  sheet.Pixel(i % kColumns * kCell.x, i / kColumns * kCell.y + y));
    }
  }
  // A bare file name has no parent path; making it absolute first gives the current folder.
  WriteAsset(std::filesystem::absolute(file).parent_path(), file.filename().string(), sheet.EncodePng());
}

const Commands kCommands([](CLI::App& app) {
  const auto family = std::make_shared<std::string>();
  CLI::App& game = AddGenerateCommand(
      app, "screw-puzzle", [family](const std::filesystem::path& folder) { Generate(folder, *family); });
  // AddGenerateCommand must have made "generate" by now, as get_subcommand throws for a name it
  // does not know.
  game.get_subcommand("generate")
      ->add_option("--family", *family, "Only the levels of one family")
      ->check(CLI::IsMember(std::vector<std::string>(kFamilyNames.begin(), kFamilyNames.end())));
  game.add_subcommand("odds", "Prints how often random legal moves win, by tens of levels")
      ->callback(PrintOdds);
  game.add_subcommand("sheet", "Draws the start of every level into one picture")
      ->add_option_function<std::string>("FILE", WriteContactSheet, "The PNG file to write")
      ->required();
});

}  // namespace
}  // namespace qm::levels::screws
