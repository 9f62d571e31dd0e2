#pragma once

#include <string>

namespace qm {

// A flag as the services' logs and labels spell it.
inline std::string FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace qm
