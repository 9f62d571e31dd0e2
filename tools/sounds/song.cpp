/*
 * Renders a Song into a stereo clip that loops. Performance walks the bars, placing melody, band
 * and drums at their eighths in two dry channels, then adds reverberation and folds what rings
 * past the end back to the start. The length of the drums string is the bar length for every part.
 */
#include "sounds/song.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace qm::sounds {
namespace {

// Applies to melody, band and drums alike, whatever the swing.
constexpr float kOffBeatGain = 0.8f;
constexpr double kStrumSeconds = 0.011;
constexpr float kHallWet = 0.4f;
constexpr double kHallSeconds = 1.6;
constexpr std::size_t kRightEarSpread = 31;

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t length = std::min(text.find(' '), text.size());
    if (length > 0) words.push_back(text.substr(0, length));
    // The last word has no space after it, so the step is capped to stay inside the text. Repeated
    // spaces give empty words, which are skipped.
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return words;
}

// Plays a song onto two channels. Time is counted in eighths from the start.
class Performance {
 public:
  explicit Performance(const Song& song) : _song(song), _eighthsPerBar(song.drums.size()) {}

  Clip Play() {
    std::size_t start = 0;
    for (const Bar& bar : _song.bars) {
      PlayMelody(bar, start);
      for (const Accompanist& player : _song.band) Accompany(player, Words(bar.chord), start);
      PlayDrums(start);
      start += _eighthsPerBar;
    }
    // The hall is added before folding, so that its tail is carried into the loop as well.
    Clip clip{Reverberate(_left, kHallWet, kHallSeconds),
              Reverberate(_right, kHallWet, kHallSeconds, kRightEarSpread)};
    for (Wave& wave : clip) FoldIntoLoop(wave, Samples(Seconds(start)));
    return clip;
  }

 private:
  double Seconds(std::size_t eighth) const {
    // An eighth is half a beat, hence 30 and not 60. At 104 beats and a swing of 0.22, eighth 1
    // falls at 1.22 * 30 / 104 = 0.352 seconds and eighth 2 at 0.577.
    return (eighth + (eighth % 2 ? _song.swing : 0)) * 30 / _song.beatsPerMinute;
  }

  void Place(const Wave& wave, std::size_t eighth, float gain, float pan, double lateSeconds = 0) {
    if (eighth % 2) gain *= kOffBeatGain;
    // The square roots keep the summed power the same at any pan from -1 to 1; the centre gives
    // each side 0.707.
    Mix(_left, wave, Seconds(eighth) + lateSeconds, gain * std::sqrt((1 - pan) / 2));
    Mix(_right, wave, Seconds(eighth) + lateSeconds, gain * std::sqrt((1 + pan) / 2));
  }

  void PlayMelody(const Bar& bar, std::size_t start) {
    const auto words = Words(bar.melody);
    if (words.size() != _eighthsPerBar)
      throw std::invalid_argument("not a whole bar: " + std::string(bar.melody));
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i] == "-" || words[i] == ".") continue;
      // In "E5 - G5" the E5 has end 2 and lasts two eighths. A hold stops at the bar line.
      std::size_t end = i + 1;
      while (end < words.size() && words[end] == "-") ++end;
      Place(_song.lead(Pitch(words[i]), Seconds(end) - Seconds(i)), start + i, 1, 0);
    }
  }

  void Accompany(const Accompanist& player, const std::vector<std::string_view>& chord, std::size_t start) {
    const std::string_view pattern = player.pattern;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      if (pattern[i] == '-' || pattern[i] == '.') continue;
      const std::size_t end = std::min(pattern.find_first_not_of('-', i + 1), pattern.size());
      const bool whole = pattern[i] == '*';
      // With four notes '*' covers 1 to 3, started 0, 11 and 22 ms late; a digit covers just
      // itself.
      const std::size_t first = whole ? 1 : pattern[i] - '0';
      const std::size_t last = whole ? chord.size() - 1 : first;
      for (std::size_t note = first; note <= last; ++note) {
        Place(player.instrument(Pitch(chord.at(note)), Seconds(end) - Seconds(i)), start + i, player.gain,
              player.pan, (note - first) * kStrumSeconds);
      }
    }
  }

  // Drum sounds have fixed lengths, so there is no hold: any character other than these three is a
  // rest.
  void PlayDrums(std::size_t start) {
    for (std::size_t i = 0; i < _eighthsPerBar; ++i) {
      switch (_song.drums[i]) {
        case 'k': Place(Glide(130, 50, 0.16), start + i, 0.6f, 0); break;
        case 'w': Place(Knock(820, 0.06), start + i, 0.22f, -0.3f); break;
        case 's': Place(Puff(5500, 6500, 0.07, 0.012), start + i, 0.07f, 0.4f); break;
        default: break;
      }
    }
  }

  const Song& _song;
  std::size_t _eighthsPerBar;
  Wave _left;
  Wave _right;
};

}  // namespace

Clip Perform(const Song& song) { return Performance(song).Play(); }

}  // namespace qm::sounds
