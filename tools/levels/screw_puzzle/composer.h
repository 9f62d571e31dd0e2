#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "levels/screw_puzzle/player.h"

namespace qm::levels::screws {

// The kinds of pattern. No family depends on another, so they can be composed side by side.
enum class Family { Figures, Lattices, Stacks, Rosettes };
inline constexpr std::array<std::string_view, 4> kFamilyNames = {"figures", "lattices", "stacks", "rosettes"};

Family FamilyOf(int level);

// Writes the family's level texts into the `assets` folder, and its solutions into a file in `solutions`.
void Compose(Family family, const std::filesystem::path& assets, const std::filesystem::path& solutions);

// Where the shipped levels' solutions are kept, beside the tests.
std::filesystem::path ShippedSolutions();
Moves ReadSolution(int level);

}  // namespace qm::levels::screws
