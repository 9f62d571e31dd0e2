#pragma once

#include <string_view>

#include "sounds/clip.h"

// The voices that effects and music are made of. Every one starts and ends in silence, so they can be mixed
// anywhere without a click.
namespace qm::sounds {

// The frequency of a note such as "A4", "F#5" or "Bb3".
double Pitch(std::string_view note);

// Plays one note that is held for `seconds`; struck and plucked ones ring on a little longer.
using Instrument = Wave (*)(double hertz, double seconds);

Wave Marimba(double hertz, double seconds);
Wave Bell(double hertz, double seconds);
Wave Pluck(double hertz, double seconds);
Wave Keys(double hertz, double seconds);
Wave Flute(double hertz, double seconds);
Wave Pad(double hertz, double seconds);
Wave Bass(double hertz, double seconds);

// A knock on wood.
Wave Knock(double hertz, double seconds);

// A dying tone that slides in pitch: a bubble going up, a thud going down.
Wave Glide(double fromHertz, double toHertz, double seconds);

// A puff of noise in a band that slides in pitch and takes `attackSeconds` to swell.
Wave Puff(double fromHertz, double toHertz, double seconds, double attackSeconds = 0.002);

}  // namespace qm::sounds
