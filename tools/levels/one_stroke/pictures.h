#pragma once

#include <span>
#include <string_view>

namespace qm::one_stroke {

// A figure drawn by hand, in the form that Sketch::Parse reads. The generator doubles lines where a single
// stroke needs it, and adds what its chapter is about.
struct Picture {
  int chapter;
  std::string_view name;
  std::string_view polylines;
};

// The first picture of each chapter opens it.
std::span<const Picture> Pictures();

}  // namespace qm::one_stroke
