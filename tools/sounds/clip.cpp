/*
 * Does the arithmetic on sample buffers: placing parts in time, fading, looping, adding a room and
 * setting the level. Reverberate feeds the dry wave to six echo lines side by side, then passes
 * their sum through three diffusers in turn. MatchLoudness measures a clip with Loudness and Peak
 * before it scales it, so it belongs after the mixing. Times in seconds become sample counts
 * through Samples.
 */
#include "sounds/clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qm::sounds {
namespace {

// Leaves room for the encoder's overshoot and for several sounds playing at once.
constexpr float kPeakCeiling = 0.6f;

// Delay lengths in samples: primes, so that the reflections never line up into a pitch.
constexpr std::array<std::size_t, 6> kEchoDelays{1087, 1201, 1303, 1439, 1543, 1667};
constexpr std::array<std::size_t, 3> kDiffuserDelays{241, 367, 523};
constexpr float kEchoDamping = 0.4f;
constexpr float kDiffusion = 0.55f;

// A delay line fed back on itself. The feedback brings an echo down to a thousandth (-60 dB) after
// `decaySeconds`: for 1087 samples and 0.45 s it is 0.001^(1087/19845), about 0.685 per pass. The
// damping blends in earlier samples on the way round, so high tones die sooner than low ones.
void AddEcho(Wave& room, const Wave& dry, std::size_t delay, double decaySeconds) {
  const auto feedback = static_cast<float>(std::pow(0.001, delay / (decaySeconds * kSampleRate)));
  Wave line(delay);
  float damped = 0;
  for (std::size_t i = 0; i < room.size(); ++i) {
    // Read before it is overwritten, the slot still holds what went in `delay` samples ago.
    float& slot = line[i % delay];
    room[i] += slot / kEchoDelays.size();
    damped = std::lerp(slot, damped, kEchoDamping);
    slot = (i < dry.size() ? dry[i] : 0) + damped * feedback;
  }
}

// An all-pass filter: it smears the echoes in time but keeps the strength of each frequency,
// because kDiffusion is applied with opposite signs on the way in and out.
void Diffuse(Wave& room, std::size_t delay) {
  Wave line(delay);
  for (std::size_t i = 0; i < room.size(); ++i) {
    float& slot = line[i % delay];
    const float in = room[i] + kDiffusion * slot;
    room[i] = slot - kDiffusion * in;
    slot = in;
  }
}

}  // namespace

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

void Mix(Wave& wave, const Wave& part, double atSeconds, float gain) {
  const std::size_t start = Samples(atSeconds);
  wave.resize(std::max(wave.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) wave[start + i] += part[i] * gain;
}

// The last sample is multiplied by 0, and going backwards the factor climbs along half a cosine,
// 0.5 midway. A wave shorter than `seconds` is faded over its whole length.
void FadeOut(Wave& wave, double seconds) {
  const std::size_t count = std::min(wave.size(), Samples(seconds));
  for (std::size_t i = 0; i < count; ++i) {
    wave[wave.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / count));
  }
}

// With a length of 100, sample 230 lands on 30, so a tail longer than the loop wraps more than
// once. A shorter wave is padded with silence.
void FoldIntoLoop(Wave& wave, std::size_t length) {
  for (std::size_t i = length; i < wave.size(); ++i) wave[i % length] += wave[i];
  wave.resize(length);
}

Wave Reverberate(const Wave& dry, float wet, double decaySeconds, std::size_t spread) {
  Wave room(dry.size() + Samples(decaySeconds));
  for (std::size_t delay : kEchoDelays) AddEcho(room, dry, delay + spread, decaySeconds);
  for (std::size_t delay : kDiffuserDelays) Diffuse(room, delay + spread);
  Wave result = dry;
  Mix(result, room, 0, wet);
  return result;
}

float Peak(const Clip& clip) {
  float peak = 0;
  for (const Wave& wave : clip) {
    for (float sample : wave) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

// Keeps a running sum of squares, adding the newest sample and dropping the one that leaves the
// window. The sum is divided by the full window, so a shorter clip measures quieter: 25 ms at a
// constant full scale in a 50 ms window gives about -3 dB.
float Loudness(const Clip& clip, double windowSeconds) {
  const std::size_t window = Samples(windowSeconds);
  double energy = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < clip.front().size(); ++i) {
    for (const Wave& wave : clip) {
      energy += wave[i] * wave[i];
      if (i >= window) energy -= wave[i - window] * wave[i - window];
    }
    loudest = std::max(loudest, energy);
  }
  return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window * clip.size())));
}

// Going from -25 to -19 dB takes a gain of 10^(6/20), about 2. If the peak is 0.5, the ceiling
// allows just 0.6 / 0.5 = 1.2, and the clip ends near -23.4 dB.
void MatchLoudness(Clip& clip, float decibels, double windowSeconds) {
  const float wanted = std::pow(10.0f, (decibels - Loudness(clip, windowSeconds)) / 20);
  const float gain = std::min(wanted, kPeakCeiling / Peak(clip));
  for (Wave& wave : clip) {
    for (float& sample : wave) sample *= gain;
  }
}

}  // namespace qm::sounds
