#pragma once

#include <string>

namespace qm {

// The scene in which the app starts: the intro, the consent popup, and the service objects that outlive it.
void BuildLoadingScene(const std::string& firstScene);

}  // namespace qm
