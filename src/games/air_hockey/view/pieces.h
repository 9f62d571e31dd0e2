#pragma once

#include "engine/engine.h"
#include "foundation/theme/palette.h"
#include "games/air_hockey/rules/table_layout.h"

// The look of what moves on the table. Lengths are table units.
namespace qm::AirHockey {

inline constexpr const char* kBlueMallet = "Art/AirHockey/mallet_blue.svg";
inline constexpr const char* kRedMallet = "Art/AirHockey/mallet_red.svg";
inline constexpr const char* kBotMallet = "Art/AirHockey/mallet_bot.svg";
// White, to be tinted.
inline constexpr const char* kThinRing = "Art/AirHockey/ring.svg";

constexpr Color ColorOf(PlayerInfo player) {
  return player == PlayerInfo::PlayerOne ? theme::kSky : theme::kCoral;
}
constexpr const char* MalletOf(PlayerInfo player) {
  return player == PlayerInfo::PlayerOne ? kBlueMallet : kRedMallet;
}

// A soft light that adds to what lies under it.
Image& AddGlow(SceneItem& parent, Vec2 position, Vec2 size, Color color);

// Gives `puck` a child with its picture and glow, and returns that.
Object& DressPuck(Object& puck);
// Makes that child fall onto the table, inside a ring that closes in for `seconds`.
void DropIn(Object& look, float seconds);
// A streak behind the puck, in its style's colour, once it is played.
Particles& AddTrail(Object& puck);

// A mallet's picture, on a glow that brightens while a finger holds it.
class MalletView : public Component {
 public:
  MalletView(PlayerInfo owner, float radius);

  void SetPicture(const Picture& picture) { _body->SetPicture(picture); }
  void SetHeld(bool held);

 private:
  Ref<Image> _glow;
  Ref<Image> _body;
  bool _held = false;
};

}  // namespace qm::AirHockey
