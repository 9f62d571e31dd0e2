/*
 * Builds the sound effects from short synthesised voices. Run and Chord place notes in time,
 * Layers stacks waves with their own gain and start, and InRoom adds a short reverberation. The
 * result goes through `add`, which puts a lead-in before it, sets its loudness and stores it under
 * its name. Since the level is set last, the gains inside a sound count only relative to one
 * another.
 */
#include <initializer_list>

#include "sounds/catalogue.h"
#include "sounds/instruments.h"

namespace qm::sounds {
namespace {

// Levels in dB over the loudest 50 ms. The more often a sound plays, the quieter it is.
constexpr double kLoudnessWindowSeconds = 0.05;
constexpr float kTouch = -19;
constexpr float kEvent = -17;
constexpr float kFanfare = -15;

// The encoder smears a sharp attack backwards; without this the file would open on a click.
constexpr double kLeadInSeconds = 0.006;

constexpr float kRoomWet = 0.3f;
constexpr double kRoomSeconds = 0.45;

// Written below as {wave, gain, start}, where what is left out means full gain from the beginning:
// {Bass(Pitch("C3"), 0.6), 0.5f, 0.57} is a bass note at half strength that enters at 0.57 s.
struct Layer {
  Wave wave;
  float gain = 1;
  double atSeconds = 0;
};

Wave Layers(std::initializer_list<Layer> layers) {
  Wave wave;
  for (const Layer& layer : layers) Mix(wave, layer.wave, layer.atSeconds, layer.gain);
  return wave;
}

// The notes one after the other, `stepSeconds` apart; the last is held for `lastSeconds`.
Wave Run(Instrument instrument, std::initializer_list<std::string_view> notes, double stepSeconds,
         double lastSeconds) {
  // Start times follow the step and not the length of the waves, so the ring of a note runs on
  // under the next one.
  Wave wave;
  std::size_t index = 0;
  for (std::string_view note : notes) {
    const bool last = index + 1 == notes.size();
    Mix(wave, instrument(Pitch(note), last ? lastSeconds : stepSeconds), index++ * stepSeconds);
  }
  return wave;
}

// The notes start 12 ms apart, as in a strum: three of them begin at 0, 0.012 and 0.024 s.
Wave Chord(Instrument instrument, std::initializer_list<std::string_view> notes, double seconds) {
  constexpr double kStrumSeconds = 0.012;
  Wave wave;
  int index = 0;
  for (std::string_view note : notes) Mix(wave, instrument(Pitch(note), seconds), index++ * kStrumSeconds);
  return wave;
}

// Keeps 0.15 s of the 0.45 s tail. Echoes have fallen to about a tenth by then, so a bare cut
// would be heard; the fade covers exactly the kept tail and leaves the length of the dry sound at
// full level.
Wave InRoom(const Wave& dry) {
  Wave wave = Reverberate(dry, kRoomWet, kRoomSeconds);
  wave.resize(dry.size() + Samples(kRoomSeconds / 3));
  FadeOut(wave, kRoomSeconds / 3);
  return wave;
}

}  // namespace

std::vector<NamedClip> MakeEffects() {
  std::vector<NamedClip> effects;
  const auto add = [&](std::string name, float decibels, Wave wave) {
    // The start time puts 265 samples of silence in front. The single wave makes this a clip of
    // one channel.
    Clip clip{Layers({{std::move(wave), 1, kLeadInSeconds}})};
    MatchLoudness(clip, decibels, kLoudnessWindowSeconds);
    effects.push_back({std::move(name), std::move(clip)});
  };

  add("Sfx_Tap", kTouch, Layers({{Glide(480, 860, 0.07)}, {Knock(1300, 0.025), 0.25f}}));
  // Played at a fifth of its volume, several at once.
  add("Sfx_Coin", kFanfare + 3, Run(Bell, {"G6", "C7"}, 0.055, 0.1));
  // The run's last note starts at 5 x 0.095 = 0.475 s, both chords land together at 0.6 s, and the
  // high bells follow at 0.75 s. These starts are fixed numbers, so a new step or note count means
  // setting them again.
  add("Sfx_Win", kFanfare,
      InRoom(Layers({{Run(Marimba, {"G4", "C5", "E5", "G5", "E5", "G5"}, 0.095, 0.1)},
                     {Chord(Bell, {"E5", "G5", "C6"}, 0.4), 0.6f, 0.6},
                     {Chord(Pluck, {"C3", "G3", "E4"}, 0.6), 0.35f, 0.6},
                     {Run(Bell, {"E6", "G6", "C7"}, 0.07, 0.2), 0.2f, 0.75}})));
  // The fourth note starts at 3 x 0.19 = 0.57 s, which is where the bass joins it.
  add("Sfx_Lose", kEvent,
      InRoom(
          Layers({{Run(Keys, {"G4", "Eb4", "D4", "C4"}, 0.19, 0.4)}, {Bass(Pitch("C3"), 0.6), 0.5f, 0.57}})));

  add("Sfx_Pick_Block", kTouch, Layers({{Glide(300, 620, 0.1)}, {Puff(900, 2000, 0.07, 0.015), 0.2f}}));
  add("Sfx_Release_Block", kEvent, Layers({{Knock(390, 0.1)}, {Glide(230, 130, 0.12), 0.7f}}));
  add("Sfx_One_Stroke_Connect", kTouch, InRoom(Pluck(Pitch("G5"), 0.04)));
  add("Sfx_Connect_Complete", kEvent, InRoom(Run(Marimba, {"E5", "A5"}, 0.065, 0.08)));
  // The second glide enters higher and 0.05 s late, so it overlaps the last 0.03 s of the first.
  add("Sfx_Connect_Empty", kTouch, Layers({{Glide(700, 1250, 0.08)}, {Glide(950, 1650, 0.07), 0.4f, 0.05}}));
  add("Sfx_Escape_Block_Click", kTouch, Layers({{Knock(560, 0.08)}, {Puff(1800, 900, 0.03), 0.4f}}));
  add("Sfx_TicTacToe_Click", kTouch, Layers({{Glide(900, 440, 0.09)}, {Knock(880, 0.04), 0.4f}}));
  // Three knocks 40 ms apart climb in pitch and gain, and the bell enters on the next step, at
  // 0.12 s.
  add("Sfx_Screw_Pick", kTouch,
      Layers({{Knock(1500, 0.03), 0.7f},
              {Knock(1750, 0.03), 0.8f, 0.04},
              {Knock(2050, 0.03), 0.9f, 0.08},
              {Bell(Pitch("E6"), 0.04), 0.4f, 0.12}}));

  add("Sfx_BlockEndless_Pick", kTouch,
      Layers({{Glide(390, 540, 0.06)}, {Glide(520, 800, 0.08), 0.8f, 0.035}}));
  add("Sfx_BlockEndless_Release", kEvent,
      Layers({{Glide(330, 150, 0.13)}, {Knock(700, 0.05), 0.5f}, {Knock(520, 0.05), 0.3f, 0.045}}));
  // The five bells start within 4 x 0.045 = 0.18 s, while the noise sweeps upwards beneath them.
  add("Sfx_BlockEndless_GetPoint", kEvent,
      InRoom(Layers(
          {{Run(Bell, {"C5", "E5", "G5", "C6", "E6"}, 0.045, 0.14)}, {Puff(1200, 5000, 0.3, 0.1), 0.2f}})));

  add("Sfx_Hexa_Star_Increase", kEvent, InRoom(Run(Bell, {"A5", "E6", "A6"}, 0.08, 0.2)));
  add("Sfx_Hexa_Block_Destroy", kEvent,
      Layers({{Glide(520, 170, 0.11)},
              {Puff(2600, 600, 0.18), 0.7f},
              {Knock(1150, 0.04), 0.3f, 0.05},
              {Knock(870, 0.04), 0.2f, 0.1}}));
  // The last marimba note starts at 0.28 s and is held until 0.38 s; the chord answers at 0.44 s.
  add("Sfx_Hexa_Try_Again", kEvent,
      InRoom(Layers({{Run(Marimba, {"E5", "C5", "A4"}, 0.14, 0.1)},
                     {Chord(Keys, {"F3", "C4", "A4"}, 0.35), 0.4f, 0.44}})));
  // The last plucked note starts at 5 x 0.055 = 0.275 s, ahead of the chord at 0.35 s.
  add("Sfx_Hexa_Revive", kFanfare,
      InRoom(Layers({{Run(Pluck, {"D4", "G4", "A4", "D5", "G5", "A5"}, 0.055, 0.1), 0.7f},
                     {Puff(500, 4000, 0.5, 0.3), 0.3f},
                     {Chord(Bell, {"B5", "D6"}, 0.25), 0.6f, 0.35}})));

  add("Sfx_Air_BallTouchMaterial", kEvent,
      Layers({{Knock(980, 0.07)}, {Knock(430, 0.06), 0.6f}, {Puff(3000, 2000, 0.02), 0.4f}}));
  add("Sfx_Air_BallWall", kTouch, Layers({{Knock(290, 0.09)}, {Puff(1100, 600, 0.04), 0.5f}}));
  // A falling thump, then two plucked chords: G major at 0.12 s, resolving to C major at 0.26 s.
  add("Sfx_Air_BallGoal", kFanfare,
      InRoom(Layers({{Glide(260, 90, 0.2)},
                     {Knock(640, 0.05), 0.5f, 0.04},
                     {Chord(Pluck, {"G4", "B4", "D5"}, 0.06), 0.35f, 0.12},
                     {Chord(Pluck, {"C5", "E5", "G5"}, 0.35), 0.4f, 0.26}})));

  add("Sfx_Pool_Cue", kTouch, Layers({{Knock(720, 0.05)}, {Puff(2200, 1200, 0.025), 0.5f}}));
  // The top overtone of the first knock lies at 3.9 x 2300 = 8970 Hz, just under kHighestHertz; a
  // slightly higher pitch would lose it and sound duller.
  add("Sfx_Pool_Ball", kEvent,
      Layers({{Knock(2300, 0.06)}, {Knock(1450, 0.08), 0.6f}, {Puff(5000, 3500, 0.012), 0.25f}}));
  add("Sfx_Pool_Cushion", kTouch, Layers({{Glide(240, 150, 0.09)}, {Puff(700, 350, 0.05), 0.4f}}));
  // Each knock is lower and fainter than the one before, at 0, 0.12 and 0.2 s.
  add("Sfx_Pool_Pocket", kEvent,
      Layers({{Glide(300, 120, 0.14)},
              {Knock(520, 0.06), 0.6f},
              {Knock(400, 0.06), 0.45f, 0.12},
              {Knock(350, 0.06), 0.25f, 0.2}}));
  return effects;
}

}  // namespace qm::sounds
