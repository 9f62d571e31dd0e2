#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace qm {

// Sounds are Ogg Vorbis assets named by path, and volumes run from 0 to 1. With no audio device both players
// keep their state and stay silent. A sound that cannot be loaded is logged once.

// Plays one looping track at a time.
class MusicPlayer {
 public:
  // The track that is playing already just goes on.
  static void Play(std::string_view path);
  static void Restart();
  static void Stop();
  static void SetPaused(bool paused);
  static const std::string& Track();
  static float Volume();
  static void SetVolume(float volume);
};

// Plays short effects, many at once.
class EffectsPlayer {
 public:
  static void Play(std::string_view path, float volume = 1);
  static void SetPaused(bool paused);
  static float Volume();
  static void SetVolume(float volume);

  // Reads an Ogg Vorbis file outside the assets as an effect that Play knows by `name`; false if it is none.
  static bool Load(std::string name, const std::filesystem::path& file);

  // Raised for every effect asked for, with its path and its volume times the player's.
  static Event<std::string_view, float>& Played();
};

}  // namespace qm
