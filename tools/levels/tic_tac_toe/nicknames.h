#pragma once

#include <string>
#include <vector>

namespace qm::levels::tic_tac_toe {

// The table of opponents' nicknames, composed from lists of harmless words with a fixed seed.
std::vector<std::string> ComposeNicknames();

}  // namespace qm::levels::tic_tac_toe
