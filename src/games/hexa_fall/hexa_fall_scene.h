#pragma once

namespace qm::hexa_fall {

void BuildHexaFallScene();

}  // namespace qm::hexa_fall
