#pragma once

#include <string>

namespace qm {

// The desktop's clipboard; in a run without a window, one of the app's own.
class Clipboard {
 public:
  static std::string Text();
  static void SetText(const std::string& text);
};

}  // namespace qm
