#pragma once

#include <string>
#include <vector>

#include "sounds/clip.h"

namespace qm::sounds {

// A finished sound, under the name of its file.
struct NamedClip {
  std::string name;
  Clip clip;
};

std::vector<NamedClip> MakeEffects();
std::vector<NamedClip> MakeMusic();

}  // namespace qm::sounds
