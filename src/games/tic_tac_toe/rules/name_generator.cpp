/*
 * Makes up a nickname from a random entry of a text table and, on a draw above 0.5, a random
 * number; the table stays in memory between calls.
 */
#include "games/tic_tac_toe/rules/name_generator.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "foundation/cipher/level_pack.h"
#include "games/tic_tac_toe/rules/chance.h"
#include "platform/log.h"
#include "platform/per_run.h"

namespace qm::Noughtix {

const std::vector<std::string>& NameGenerator::UserNames() {
  static std::optional<std::vector<std::string>> names;
  static const PerRun kReset{names};
  if (!names) {
    const auto text = Assets::Read(kTablePath);
    if (!text) Log::Error(fmt::format("{}: is missing", kTablePath));
    // Filled even when the read fails, so later calls neither try the file nor log the error again
    // while the value stands.
    names = LevelPack::Lines(text.value_or(""));
  }
  return *names;
}

std::string NameGenerator::GetUserName() {
  Random& random = GameRandom();
  const std::string suffix = random.Value() > 0.5f ? std::to_string(random.Range(0, 1000)) : "";
  return Extensions::GetRandom<std::string>(UserNames(), "Jester") + suffix;
}

}  // namespace qm::Noughtix
