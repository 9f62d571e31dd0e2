/*
 * Synthesises the single notes and noises that sounds are mixed from. The pitched instruments and
 * Knock are settings for Tone, which adds up decaying sine waves, while Glide and Puff compute
 * their own samples. Tone, Glide and Puff each hand Render a function that it calls once per
 * sample before fading the end. Those functions carry a phase or filter values from call to call,
 * so samples have to be computed in order.
 */
#include "sounds/instruments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

namespace qm::sounds {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Overtones above this sound sharp on small speakers.
constexpr double kHighestHertz = 9000;
constexpr double kVibratoHertz = 5;
constexpr double kVibratoOnsetSeconds = 0.35;
constexpr double kPuffDamping = 0.8;

// `ratio` multiplies the pitch. A pair such as 1 and 1.003 drifts in and out of step: at 440 Hz
// the two are 1.32 Hz apart, which is heard as a slow shimmer.
struct Overtone {
  double ratio;
  double gain;
  double decaySeconds;  // To about a third.
};

struct Envelope {
  double attackSeconds;
  double releaseSeconds;
  double vibrato = 0;  // As a share of the pitch.
};

// Rises from 0 to 1 along half a cosine, 0.5 midway. The first test also keeps a `seconds` of 0
// from becoming a divisor.
double Swell(double t, double seconds) {
  return t >= seconds ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / seconds);
}

// Calls `sample(t)` for every sample in turn, then fades the end.
template <class Sample>
Wave Render(double seconds, double releaseSeconds, Sample sample) {
  Wave wave(Samples(seconds));
  for (std::size_t i = 0; i < wave.size(); ++i) {
    wave[i] = static_cast<float>(sample(static_cast<double>(i) / kSampleRate));
  }
  FadeOut(wave, releaseSeconds);
  return wave;
}

Wave Tone(double hertz, double seconds, Envelope envelope, std::initializer_list<Overtone> overtones) {
  double phase = 0;
  return Render(seconds + envelope.releaseSeconds, envelope.releaseSeconds, [&](double t) {
    const double waver =
        envelope.vibrato * Swell(t, kVibratoOnsetSeconds) * std::sin(kTurn * kVibratoHertz * t);
    phase += kTurn * hertz * (1 + waver) / kSampleRate;
    double sum = 0;
    for (const Overtone& overtone : overtones) {
      // Marimba's ratio of 9.2, for instance, drops out for notes above about 978 Hz.
      if (hertz * overtone.ratio > kHighestHertz) continue;
      sum += overtone.gain * std::exp(-t / overtone.decaySeconds) * std::sin(phase * overtone.ratio);
    }
    return sum * Swell(t, envelope.attackSeconds);
  });
}

}  // namespace

// A letter's place in kLetters is its number of semitones above C, the blanks being the black
// keys. Bb3 gives 11 - 9 - 1 - 12 = -11 semitones from A4, about 233 Hz. The octave is the last
// character, so it has one digit. An unknown letter or a text of fewer than two characters throws.
double Pitch(std::string_view note) {
  constexpr std::string_view kLetters = "C D EF G A B";
  const std::size_t letter = note.size() < 2 ? kLetters.npos : kLetters.find(note.front());
  if (letter == kLetters.npos) throw std::invalid_argument("not a note: " + std::string(note));
  const int accidental = (note[1] == '#') - (note[1] == 'b');
  const int fromA4 = static_cast<int>(letter) - 9 + accidental + 12 * (note.back() - '4');
  return 440 * std::exp2(fromA4 / 12.0);
}

Wave Marimba(double hertz, double seconds) {
  return Tone(hertz, seconds, {0.003, 0.2},
              {{1, 1, 0.26}, {2, 0.08, 0.15}, {4, 0.24, 0.05}, {9.2, 0.05, 0.015}});
}

// The release grows with the note up to 0.7 s: held for 0.04 s, it rings on for 0.08 s.
Wave Bell(double hertz, double seconds) {
  return Tone(hertz, seconds, {0.003, std::min(0.7, 2 * seconds)},
              {{1, 0.8, 0.5}, {1.003, 0.2, 0.6}, {2, 0.22, 0.28}, {3, 0.09, 0.14}, {5.4, 0.04, 0.05}});
}

Wave Pluck(double hertz, double seconds) {
  return Tone(
      hertz, seconds, {0.004, 0.15},
      {{1, 1, 0.4}, {2, 0.5, 0.22}, {3, 0.26, 0.13}, {4, 0.12, 0.08}, {5, 0.07, 0.05}, {7, 0.03, 0.03}});
}

Wave Keys(double hertz, double seconds) {
  return Tone(hertz, seconds, {0.008, 0.4},
              {{1, 0.8, 1.1}, {1.002, 0.2, 1.3}, {2, 0.28, 0.55}, {3, 0.08, 0.3}, {7, 0.025, 0.06}});
}

// Holding for 0.85 of the time lets the release of a long note end within its own slot: 1 s gives
// 0.85 + 0.12 = 0.97 s.
Wave Flute(double hertz, double seconds) {
  return Tone(hertz, seconds * 0.85, {0.04, 0.12, 0.005},
              {{1, 0.65, 4}, {2, 0.15, 2}, {3, 0.06, 1}, {4, 0.015, 1}});
}

// The swell takes 0.5 s, so a note held for less begins to fade before it reaches full level.
Wave Pad(double hertz, double seconds) {
  return Tone(hertz, seconds, {0.5, 0.7, 0.001},
              {{1, 0.7, 9}, {1.004, 0.25, 9}, {2.003, 0.22, 6}, {2.995, 0.09, 4}, {4, 0.03, 3}});
}

Wave Bass(double hertz, double seconds) {
  // The strong overtones carry the line on speakers that cannot play the root.
  return Tone(hertz, seconds * 0.85, {0.012, 0.12},
              {{1, 1, 0.9}, {2, 0.5, 0.45}, {3, 0.2, 0.25}, {4, 0.07, 0.12}});
}

// Half the time is held and half is release, so the wave lasts `seconds` in all. The decays shrink
// with it, and the uneven ratios keep it from sounding like a clear note.
Wave Knock(double hertz, double seconds) {
  return Tone(hertz, seconds / 2, {0.0015, seconds / 2},
              {{1, 1, seconds / 4}, {2.32, 0.45, seconds / 7}, {3.9, 0.2, seconds / 12}});
}

// The square root makes the slide fastest at the start: from 480 to 860 Hz, a quarter of the time
// covers half the interval, up to about 642 Hz.
Wave Glide(double fromHertz, double toHertz, double seconds) {
  double phase = 0;
  return Render(seconds, seconds / 2, [&](double t) {
    const double along = t / seconds;
    phase += kTurn * fromHertz * std::pow(toHertz / fromHertz, std::sqrt(along)) / kSampleRate;
    return (std::sin(phase) + 0.15 * std::sin(2 * phase)) * std::exp(-2.5 * along) * Swell(t, 0.004);
  });
}

// Passes white noise through a band filter whose centre slides evenly in pitch. The seed comes
// from `fromHertz`, so the same call repeats the same noise.
Wave Puff(double fromHertz, double toHertz, double seconds, double attackSeconds) {
  // The generator's raw output is the same in every standard library; its distributions are not.
  std::minstd_rand noise(static_cast<unsigned>(fromHertz));
  double low = 0;
  double band = 0;
  double smooth = 0;
  return Render(seconds, seconds / 2, [&](double t) {
    const double hertz = fromHertz * std::pow(toHertz / fromHertz, t / seconds);
    // Tunes the filter for this one sample. The value stays below 1 for bands under a sixth of the
    // sample rate, 7350 Hz.
    const double step = 2 * std::sin(std::numbers::pi * hertz / kSampleRate);
    const double white = 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
    // The order counts: `band` needs this sample's `low`, and `smooth`, which takes off more of
    // the hiss above the band, needs the new `band`.
    low += step * band;
    band += step * (white - low - kPuffDamping * band);
    smooth += step * (band - smooth);
    return 2 * smooth * Swell(t, attackSeconds) * std::exp(-3 * std::max(0.0, t - attackSeconds) / seconds);
  });
}

}  // namespace qm::sounds
