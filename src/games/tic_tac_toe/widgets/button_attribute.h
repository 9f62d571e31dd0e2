#pragma once

#include <string_view>

namespace qm::Noughtix {

// Names an operation of a component that an authoring tool may offer as a button.
struct ButtonAttribute {
  std::string_view MethodName;
};

}  // namespace qm::Noughtix
