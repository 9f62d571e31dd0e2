/*
 * Registers the command line for tic-tac-toe: one command writes the table of nicknames, and the
 * other measures the strength of the AI levels by playing them against each other on four board
 * sizes.
 */
#include <fmt/format.h>

#include "games/tic_tac_toe/rules/name_generator.h"
#include "levels/command.h"
#include "levels/common/pack_file.h"
#include "levels/generate_command.h"
#include "levels/tic_tac_toe/nicknames.h"
#include "levels/tic_tac_toe/self_play.h"
#include "platform/log.h"

namespace qm::Noughtix {
namespace {

using namespace levels::tic_tac_toe;

void WriteNicknames(const std::filesystem::path& folder) {
  levels::WriteAsset(folder, NameGenerator::kTablePath,
                     fmt::format("{}\n", fmt::join(ComposeNicknames(), "\n")));
}

void PrintSelfPlay() {
  constexpr int kMatches = 1000;
  // The capture lasts as long as this object, so it must stay in scope until the last match is
  // over.
  const LogCapture quiet;  // the AI reports every move that it leaves to chance
  const std::tuple<const char*, Player, Player> pairings[] = {{"Hard - Medium", kHard, kMedium},
                                                              {"Medium - Easy", kMedium, kEasy},
                                                              {"Easy - random", kEasy, {}},
                                                              {"Hard - random", kHard, {}}};
  for (GameSettings board : {k3x3, k6x6, k9x9, k11x11}) {
    // Four boards with four pairings of 1000 matches each make 16000 matches a run.
    for (const auto& [name, first, second] : pairings) {
      const Tally tally = SelfPlay(board, first, second, kMatches);
      // The board width is printed on both sides of the "x". That needs numbered arguments, and
      // fmt does not let them mix with automatic ones.
      fmt::print("{0:>2}x{0:<2}  {1}  won {2:4}  lost {3:4}  drawn {4:4}  {5:5.1f}% of decided\n",
                 board.BoardWidth, name, tally.wins, tally.losses, tally.draws, 100 * tally.ShareOfDecided());
    }
  }
}

const levels::Commands kCommands{[](CLI::App& app) {
  levels::AddGenerateCommand(app, "tic-tac-toe", WriteNicknames)
      .add_subcommand("self-play", "Plays the levels of the AI against each other")
      ->callback(PrintSelfPlay);
}};

}  // namespace
}  // namespace qm::Noughtix
