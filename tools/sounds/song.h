#pragma once

#include <string_view>
#include <vector>

#include "sounds/instruments.h"

namespace qm::sounds {

// A player who follows the chords. The pattern has one character for each eighth of a bar: a digit plays that
// note of the chord (0 is its bass note), '*' all but the bass, '-' holds, '.' rests.
struct Accompanist {
  Instrument instrument;
  std::string_view pattern;
  float gain;
  float pan = 0;  // -1 is left, 1 right.
};

struct Bar {
  std::string_view chord;   // The bass note, then the notes above it: "C3 G3 C4 E4".
  std::string_view melody;  // One word for each eighth: a note, "-" to hold or "." to rest.
};

// A piece of music that ends where it begins.
struct Song {
  double beatsPerMinute;
  double swing;  // How late the off-beat eighths come, as a share of an eighth.
  Instrument lead;
  std::vector<Accompanist> band;
  std::string_view drums;  // For each eighth: 'k' kick, 'w' wood block, 's' shaker or '.'.
  std::vector<Bar> bars;
};

// The song in stereo, with the last bar's ring carried into the first.
Clip Perform(const Song& song);

}  // namespace qm::sounds
