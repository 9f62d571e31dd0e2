#pragma once

#include <string>
#include <string_view>

namespace qm {

// Where the system keeps a font file of that name; just the name when it has none.
std::string SystemFontPath(std::string_view file);

}  // namespace qm
