#pragma once

#include <string>

#include "engine/scene/stage.h"

namespace qm {

// Registers a view template on its first use, unless the app has put its own under that path. Returns `path`.
inline std::string DefaultView(std::string path, ViewBuilder build) {
  if (!Stage::HasView(path)) Stage::AddView(path, std::move(build));
  return path;
}

}  // namespace qm
