#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::AirHockey {

enum class AirHockeyDifficulty { Easy = 0, Medium = 1, Hard = 2, Extream = 3 };

// The stored record is keyed by these names, so their spelling must stay.
constexpr std::string_view NameOf(AirHockeyDifficulty difficulty) {
  return std::array{"Easy", "Medium", "Hard", "Extream"}.at(static_cast<size_t>(difficulty));
}

// The reverse of NameOf.
constexpr std::optional<AirHockeyDifficulty> DifficultyNamed(std::string_view name) {
  using enum AirHockeyDifficulty;
  for (const AirHockeyDifficulty difficulty : {Easy, Medium, Hard, Extream}) {
    if (NameOf(difficulty) == name) return difficulty;
  }
  return std::nullopt;
}

// How well a bot plays. Lengths are table units, and rates are per physics step.
struct DifficultySetting {
  std::string name = "default";
  // The share of aimless drift in where it wants to be.
  float wonderWeight = 0;
  // How fast a lunge grows.
  float chargeSpeed = 0;
  // It lunges at a puck nearer than this, and no further than this.
  float chargeDistance = 0;
  // It covers this share (`movementAcceleration`) of at most this distance (`movementSpeed`).
  float movementSpeed = 0;
  float movementAcceleration = 0;
};

// One for each difficulty. docs/games/air_hockey.md has the win rates that they give.
inline std::vector<DifficultySetting> ShippedDifficulties() {
  return {
      {"Easy", 0.18f, 0.08f, 1.4f, 0.5f, 0.11f},
      {"Medium", 0.14f, 0.13f, 1.4f, 0.7f, 0.18f},
      {"Hard", 0.08f, 0.14f, 1.35f, 1.0f, 0.185f},
      {"Extream", 0.04f, 0.15f, 1.3f, 1.3f, 0.21f},
  };
}

}  // namespace qm::AirHockey
