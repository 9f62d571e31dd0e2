#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Hands web and mail links to the desktop. Main thread only.
class Links {
 public:
  // False for anything but an http, https or mailto link, and when the desktop's opener cannot be started.
  static bool Open(std::string_view url);

  // Until the run ends, links are logged and added to Recorded() instead of being opened.
  static void RecordOnly();
  static const std::vector<std::string>& Recorded();
};

}  // namespace qm
