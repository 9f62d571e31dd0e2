#pragma once

#include <string_view>

// The tags, sorting layers and pictures of the things on the table.
namespace qm::ScrewPuzzle {

inline constexpr std::string_view kFloorTag = "UnderFloor";
inline constexpr std::string_view kKeyTag = "Key";
inline constexpr std::string_view kAdTag = "Ad";

// Within their sorting layer, boards are ordered by the level's `layer` values.
enum Depth { kWallDepth = -3, kSlotDepth, kKeyDepth, kBoardDepth, kNailDepth, kCoverDepth, kEffectDepth };

namespace art {
inline constexpr const char* kSlot = "Art/ScrewPuzzle/slot.svg";
inline constexpr const char* kScrew = "Art/ScrewPuzzle/screw.svg";
inline constexpr const char* kRaisedScrew = "Art/ScrewPuzzle/screw_raised.svg";
inline constexpr const char* kKey = "Art/ScrewPuzzle/key.svg";
inline constexpr const char* kLock = "Art/ScrewPuzzle/lock.svg";
inline constexpr const char* kBomb = "Art/ScrewPuzzle/bomb.svg";
inline constexpr const char* kAdCover = "Art/ScrewPuzzle/ad_cover.svg";
inline constexpr const char* kMarker = "Art/ScrewPuzzle/marker.svg";
inline constexpr const char* kDestroyScrew = "Art/ScrewPuzzle/destroy_screw.svg";
}  // namespace art

}  // namespace qm::ScrewPuzzle
