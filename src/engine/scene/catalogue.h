#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/one_per_run.h"
#include "engine/scene/stage.h"

namespace qm {

// What Stage keeps: the builders, and the scene changes that wait for the end of the frame.
struct Catalogue : OnePerRun<Catalogue> {
  std::map<std::string, SceneBuilder, std::less<>> scenes;
  std::map<std::string, ViewBuilder, std::less<>> views;

  std::string current;
  std::optional<std::string> next;
  std::optional<std::string> held;
  std::vector<std::string> additions;
  Event<const std::string&> loaded;
  bool quitRequested = false;
};

}  // namespace qm
