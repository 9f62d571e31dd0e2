#pragma once

#include <cstddef>
#include <vector>

namespace qm::sounds {

inline constexpr int kSampleRate = 44100;

// One channel of sound, full scale at ±1.
using Wave = std::vector<float>;

// A sound of one channel (effects) or two (music), all of the same length.
using Clip = std::vector<Wave>;

std::size_t Samples(double seconds);

// Adds `part` to `wave` from `atSeconds` on, lengthening `wave` as needed.
void Mix(Wave& wave, const Wave& part, double atSeconds = 0, float gain = 1);

// Takes the last `seconds` smoothly down to silence.
void FadeOut(Wave& wave, double seconds);

// Cuts `wave` to `length` samples and adds what hung over to its start, so that it loops without a seam.
void FoldIntoLoop(Wave& wave, std::size_t length);

// The wave in a small soft room, `decaySeconds` longer. Different values of `spread` (in samples) give
// unrelated reflections, one for each ear.
Wave Reverberate(const Wave& dry, float wet, double decaySeconds, std::size_t spread = 0);

float Peak(const Clip& clip);

// The RMS level of the loudest stretch of `windowSeconds`, in dB of full scale.
float Loudness(const Clip& clip, double windowSeconds);

// Scales the clip to that loudness, or as near to it as its peaks allow.
void MatchLoudness(Clip& clip, float decibels, double windowSeconds);

}  // namespace qm::sounds
