#pragma once

#include <array>

#include "engine/core/color.h"

namespace qm::connect {

// How one pair looks. Its symbol tells it from the others without the help of colour.
struct PairStyle {
  Color color;
  const char* symbol;
};

// Handed out in the order in which the pairs' first ends are met, row by row. A level with more pairs than
// these starts on them again.
inline constexpr std::array<PairStyle, 12> kPairStyles{{
    {Color::Rgb(0xff6b6b), "Art/Connect/symbol_heart.svg"},
    {Color::Rgb(0x45aaff), "Art/Connect/symbol_drop.svg"},
    {Color::Rgb(0x7ed957), "Art/Connect/symbol_triangle.svg"},
    {Color::Rgb(0xffb938), "Art/Connect/symbol_star.svg"},
    {Color::Rgb(0x9b6bff), "Art/Connect/symbol_moon.svg"},
    {Color::Rgb(0x2fd6c3), "Art/Connect/symbol_diamond.svg"},
    {Color::Rgb(0xff74c3), "Art/Connect/symbol_clover.svg"},
    {Color::Rgb(0xf1edff), "Art/Connect/symbol_ring.svg"},
    {Color::Rgb(0xb9743c), "Art/Connect/symbol_square.svg"},
    {Color::Rgb(0xfaf566), "Art/Connect/symbol_bolt.svg"},
    {Color::Rgb(0x27a05c), "Art/Connect/symbol_plus.svg"},
    {Color::Rgb(0x4d62f5), "Art/Connect/symbol_bars.svg"},
}};

}  // namespace qm::connect
