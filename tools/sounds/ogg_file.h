#pragma once

#include <filesystem>

#include "sounds/clip.h"

// Ogg Vorbis files at kSampleRate. Both functions throw std::runtime_error, naming the file, when they fail.
namespace qm::sounds {

void WriteOgg(const std::filesystem::path& file, const Clip& clip);
Clip ReadOgg(const std::filesystem::path& file);

}  // namespace qm::sounds
