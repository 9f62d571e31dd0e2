#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <vector>

// The records of a level text. Positions are world units, with the middle of the wall at the origin.
namespace qm::ScrewPuzzle {

inline constexpr int kLevelCount = 120;

struct PositionData {
  float x = 0, y = 0, z = 0;

  glm::vec2 Flat() const { return {x, y}; }
};

struct ColorData {
  float r = 0, g = 0, b = 0, a = 0;
};

struct ObjectPosition {
  PositionData pos;
  PositionData scale;
  PositionData rot;  // Degrees; z is the turn in the plane of the wall.
};

struct TutorialStep : ObjectPosition {
  int step = 0;
};

// `pos` is in the world, `scale` is relative to the board that carries the bomb.
struct BombData : ObjectPosition {
  // A board without a bomb stores one of no size.
  bool Exists() const { return scale.x * scale.x + scale.y * scale.y + scale.z * scale.z >= 9.9999994e-11f; }
};

struct BoardData : ObjectPosition {
  int layer = 0;  // Boards of one layer collide; a higher layer is drawn in front.
  ColorData color;
  BombData bomb;
  int type = 0;  // Index in LevelConvert::boards, or -1 for a name that is not there.
};

struct SlotData : ObjectPosition {
  bool hasNail = false;
  bool hasLock = false;
};

struct HintData : ObjectPosition {
  int hintId = 0;
};

struct KeyData : ObjectPosition {
  int layer = 0;
  ColorData color;
};

struct SaveAbleAd : ObjectPosition {};

struct LevelData {
  std::vector<TutorialStep> tuts;
  std::vector<SlotData> slots;
  std::vector<BoardData> board;
  std::vector<HintData> hints;
  std::optional<KeyData> key;
  std::optional<SaveAbleAd> ad;
  int time = 0;
};

}  // namespace qm::ScrewPuzzle
