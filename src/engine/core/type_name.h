#pragma once

#include <string>
#include <typeinfo>

namespace qm {

// A class's name as written in the source, without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace qm
