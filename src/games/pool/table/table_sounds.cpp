/*
 * Gathers the impacts of a frame by kind, keeping the fastest, and plays them in LateUpdate.
 */
#include "games/pool/table/table_sounds.h"

#include "foundation/feedback/sounds.h"

namespace qm::pool {
namespace {

struct Voice {
  Sounds::Track track;
  // An impact this fast is at full volume.
  float loudSpeed;
};

// In the order of TableSounds::Kind.
constexpr std::array<Voice, 4> kVoices{{{"Audio/Effects/Sfx_Pool_Cue.ogg", 50},
                                        {"Audio/Effects/Sfx_Pool_Ball.ogg", 35},
                                        {"Audio/Effects/Sfx_Pool_Cushion.ogg", 45},
                                        {"Audio/Effects/Sfx_Pool_Pocket.ogg", 8}}};
constexpr float kSilentSpeed = 0.3f;

}  // namespace

void TableSounds::Hit(Kind kind, float speed) {
  float& hardest = _hardest.at(static_cast<size_t>(kind));
  hardest = std::max(hardest, speed);
}

void TableSounds::LateUpdate() {
  for (size_t i = 0; i < kVoices.size(); ++i) {
    // Reset even when the hit is too soft to play, so that nothing carries over into a later
    // frame.
    const float speed = std::exchange(_hardest[i], 0);
    // The root lifts soft hits: a ball contact at 8.75, a quarter of 35, plays at 0.5.
    if (speed > kSilentSpeed)
      Sounds::PlaySound(kVoices[i].track, std::sqrt(Clamp01(speed / kVoices[i].loudSpeed)));
  }
}

}  // namespace qm::pool
