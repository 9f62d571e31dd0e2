#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace qm {

enum class SceneName { Q4RLoading = 0, Home = 1, Gameplay = 2 };

// One scene for each minigame. The numbers are the ids of the home list.
enum class SceneGamePlay {
  TicTacToe = 0,
  BlockEndless = 1,
  ScrewPuzzle = 2,
  Escape = 3,
  Block = 4,
  Connect = 5,
  OneStroke = 6,
  HexaFall = 7,
  AirHockey = 8
};

inline constexpr int kMinigameCount = 9;

// The name that the scene is registered under.
constexpr std::string_view NameOf(SceneName scene) {
  return std::array{"Q4RLoading", "Home", "Gameplay"}.at(static_cast<size_t>(scene));
}

constexpr std::string_view NameOf(SceneGamePlay scene) {
  constexpr std::array kNames{"TicTacToe", "BlockEndless", "ScrewPuzzle", "Escape",   "Block",
                              "Connect",   "OneStroke",    "HexaFall",    "AirHockey"};
  return kNames.at(static_cast<size_t>(scene));
}

// The minigame whose scene is registered under `name`, if one is.
constexpr std::optional<SceneGamePlay> GameplaySceneNamed(std::string_view name) {
  for (int id = 0; id < kMinigameCount; ++id) {
    if (NameOf(static_cast<SceneGamePlay>(id)) == name) return static_cast<SceneGamePlay>(id);
  }
  return std::nullopt;
}

}  // namespace qm
