/*
 * Holds four tunes as strings and turns them into named stereo clips. Bars pair a chord with a
 * melody, and the band's patterns pick notes from that chord by position. MakeMusic hands each
 * tune to Record, which performs it and then sets its loudness. Within a tune the drums string
 * fixes how many eighths a bar has, and a melody of another length makes Perform throw.
 */
#include "sounds/catalogue.h"
#include "sounds/song.h"

namespace qm::sounds {
namespace {

// Levels in dB over the loudest three seconds. Music stays under the effects, and further back during play.
constexpr double kLoudnessWindowSeconds = 3;
constexpr float kHomeLevel = -23;
// 3 dB under the home level, or about 0.71 of its amplitude.
constexpr float kPlayLevel = -26;

// Voiced close together, so that a change of chord moves each voice by a step or two.
constexpr std::string_view kC = "C3 G3 C4 E4";
constexpr std::string_view kD = "D3 A3 D4 F#4";
constexpr std::string_view kDm = "D3 A3 D4 F4";
constexpr std::string_view kEm = "E2 G3 B3 E4";
constexpr std::string_view kF = "F2 A3 C4 F4";
// Only the top note differs from kF: E4 in place of F4.
constexpr std::string_view kF7 = "F2 A3 C4 E4";
constexpr std::string_view kFSharpM = "F#2 A3 C#4 F#4";
constexpr std::string_view kG = "G2 G3 B3 D4";
constexpr std::string_view kGm = "G2 Bb3 D4 F4";
constexpr std::string_view kA = "A2 A3 C#4 E4";
constexpr std::string_view kAm = "A2 A3 C4 E4";
constexpr std::string_view kBFlat = "Bb2 Bb3 D4 F4";
constexpr std::string_view kBm = "B2 B3 D4 F#4";

// A bouncing marimba tune in C.
Song LilyPadHop() {
  // Sixteen bars of eight eighths, at 30 / 104 seconds each, loop after about 36.9 seconds. The
  // swing of 0.22 delays the odd eighths by about 63 ms. The last bar climbs G4, B4, D5 to lead
  // back to the opening E5.
  return {.beatsPerMinute = 104,
          .swing = 0.22,
          .lead = Marimba,
          .band = {{Bass, "0--.0-1.", 0.55f},
                   {Pluck, "..*...**", 0.17f, -0.45f},
                   {Pad, "*-------", 0.07f, 0.45f}},
          .drums = "kswsksws",
          .bars = {{kC, "E5 - G5 E5 C5 - D5 E5"},
                   {kAm, "A5 - - G5 E5 - . ."},
                   {kF, "F5 - A5 F5 C5 - D5 F5"},
                   {kG, "G5 - - E5 D5 - . ."},
                   {kC, "E5 - G5 E5 C5 - D5 E5"},
                   {kEm, "B5 - - A5 G5 - E5 G5"},
                   {kF, "A5 - F5 A5 G5 - F5 E5"},
                   {kG, "D5 - - - . . G4 B4"},
                   {kF, "C5 - F5 - A5 - - G5"},
                   {kG, "B5 - G5 - D5 - - F5"},
                   {kEm, "E5 - G5 - B5 - A5 G5"},
                   {kAm, "A5 - - E5 C6 - B5 A5"},
                   {kDm, "F5 - A5 F5 D5 - E5 F5"},
                   {kG, "G5 - - D5 B4 - C5 D5"},
                   {kC, "E5 - D5 - C5 - - -"},
                   {kG, ". . G4 . B4 . D5 ."}}};
}

// A flute waltz in G.
Song ReedWaltz() {
  // A bar is six eighths here, in drums, patterns and melodies alike. The Marimba plays on eighths
  // 3 and 5, both off-beats, so its gain of 0.16 comes out as 0.128.
  return {
      .beatsPerMinute = 126,
      .swing = 0.08,
      .lead = Flute,
      .band = {{Bass, "0---..", 0.55f}, {Pluck, "..*.*.", 0.19f, -0.4f}, {Marimba, "...3.2", 0.16f, 0.5f}},
      .drums = "k.s.s.",
      .bars = {
          {kG, "B4 - D5 - G5 -"},  {kBm, "F#5 - - E5 D5 -"}, {kC, "E5 - G5 - E5 -"}, {kG, "D5 - - - . ."},
          {kAm, "C5 - E5 - A5 -"}, {kEm, "G5 - - F#5 E5 -"}, {kC, "E5 - D5 - C5 -"}, {kD, "A4 - - - . ."},
          {kG, "B4 - D5 - G5 -"},  {kBm, "B5 - - A5 F#5 -"}, {kC, "G5 - E5 - G5 -"}, {kG, "D5 - - - B4 -"},
          {kAm, "C5 - E5 - A5 -"}, {kD, "F#5 - - E5 F#5 -"}, {kG, "G5 - - - - -"},   {kG, ". . D5 E5 F#5 -"},
          {kEm, "G5 - - - E5 -"},  {kBm, "F#5 - - - D5 -"},  {kC, "E5 - - D5 C5 -"}, {kG, "D5 - B4 - G4 -"},
          {kAm, "A4 - C5 - E5 -"}, {kC, "G5 - - - E5 -"},    {kD, "D5 - - - C5 -"},  {kD, "A4 - - - . ."}}};
}

// Slow keys in F, sparse enough to think over.
Song StillWater() {
  // The Pluck waits for the bass, then goes up and down the upper notes: over kF7 it plays A3, C4,
  // E4, then C4, A3.
  return {
      .beatsPerMinute = 78,
      .swing = 0.1,
      .lead = Keys,
      .band = {{Bass, "0----0--", 0.55f}, {Pluck, ".123.21.", 0.26f, 0.45f}, {Pad, "*-------", 0.14f, -0.4f}},
      .drums = "..s...s.",
      .bars = {{kF7, "A4 - - C5 E5 - - -"},
               {kDm, "D5 - - - A4 - . ."},
               {kBFlat, "Bb4 - - D5 F5 - - -"},
               {kC, "E5 - D5 - C5 - . ."},
               {kF7, "A4 - - C5 G5 - - -"},
               {kAm, "E5 - - - C5 - . ."},
               {kGm, "D5 - - C5 Bb4 - A4 -"},
               {kC, "G4 - - - - - . ."},
               {kBFlat, ". . D5 F5 A5 - - -"},
               {kAm, "G5 - - E5 C5 - - -"},
               {kGm, ". . Bb4 D5 F5 - - -"},
               {kDm, "E5 - - D5 A4 - - -"},
               {kBFlat, "D5 - - - F5 - D5 -"},
               {kC, "C5 - - - G4 - Bb4 -"},
               {kF, "A4 - - - F4 - - -"},
               {kC, ". . . . E4 - G4 -"}}};
}

// A music box in D.
Song Fireflies() {
  // Without swing the eighths are evenly spaced, about 0.34 seconds apart, but the odd ones are
  // still played softer. The Pad's single '*' lasts the whole bar, about 2.7 seconds.
  return {.beatsPerMinute = 88,
          .swing = 0,
          .lead = Bell,
          .band = {{Bass, "0-----0-", 0.45f},
                   {Marimba, "1.23.232", 0.24f, -0.45f},
                   {Pad, "*-------", 0.11f, 0.4f}},
          .drums = "k..s..w.",
          .bars = {{kD, "F#5 - - A5 - - E5 F#5"},
                   {kBm, "D5 - - - B4 - . ."},
                   {kG, "B4 - - D5 - - G5 F#5"},
                   {kA, "E5 - - - - - . ."},
                   {kD, "F#5 - - A5 - - B5 A5"},
                   {kFSharpM, "F#5 - - - C#5 - . ."},
                   {kG, "D5 - - B4 - - D5 -"},
                   {kA, "C#5 - - - A4 - . ."},
                   {kBm, "B5 - - F#5 - - D5 -"},
                   {kFSharpM, "A5 - - F#5 - - C#5 -"},
                   {kG, "G5 - - D5 - - B4 D5"},
                   {kD, "F#5 - - - A4 - . ."},
                   {kEm, "G4 - B4 - E5 - G5 -"},
                   {kA, "E5 - - C#5 - - E5 -"},
                   {kD, "D5 - - - - - . ."},
                   {kA, ". . A4 - C#5 - E5 -"}}};
}

// The loudness is matched on the finished mix, so the gains in a band set only the balance against
// the lead, which plays at 1.
NamedClip Record(std::string name, const Song& song, float decibels) {
  Clip clip = Perform(song);
  MatchLoudness(clip, decibels, kLoudnessWindowSeconds);
  return {std::move(name), std::move(clip)};
}

}  // namespace

// A malformed melody in any tune throws out of here, and no partial list is returned.
std::vector<NamedClip> MakeMusic() {
  return {Record("Music_Home", LilyPadHop(), kHomeLevel), Record("Music_Home_1", ReedWaltz(), kHomeLevel),
          Record("Music_Gameplay", StillWater(), kPlayLevel),
          Record("Music_Gameplay_1", Fireflies(), kPlayLevel)};
}

}  // namespace qm::sounds
