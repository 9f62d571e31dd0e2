#pragma once

#include <vector>

#include "drive/driver.h"

// What a player can see to press.
namespace qm {

// Every active object that takes pointers, and is more than a backdrop.
std::vector<Ref<Object>> Controls();
// Whether a press on its middle would reach it.
bool IsWithinReach(const Object& control);

}  // namespace qm
