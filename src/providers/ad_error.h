#pragma once

#include <fmt/format.h>

#include <string>

namespace qm {

// Why an ad did not load or show.
struct AdError {
  int code = 0;
  std::string description;

  std::string Text() const { return fmt::format("{} : {}", code, description); }
};

}  // namespace qm
