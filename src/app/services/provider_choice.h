#pragma once

namespace qm {

// Gives every outside service that has no provider yet its local one. A real service is attached here.
void ChooseProviders();

}  // namespace qm
