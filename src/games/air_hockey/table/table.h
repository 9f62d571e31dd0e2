#pragma once

#include "engine/scene/object.h"
#include "games/air_hockey/rules/table_layout.h"

namespace qm::AirHockey {

inline constexpr char kPlayerTag[] = "Player";
inline constexpr char kWallTag[] = "Wall";
inline constexpr char kGoalTag[] = "Goal";

// Gives `table` the bodies that stand still: walls, rounded corners and the two goals. Returns the power wall
// across player one's goal, which starts hidden.
Object& BuildTable(Object& table, const TableLayout& layout);

}  // namespace qm::AirHockey
