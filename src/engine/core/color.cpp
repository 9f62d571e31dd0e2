/*
 * Reads colours from text and writes them back as hexadecimal. Color::Parse sends text that starts
 * with '#' to ParseDigits and looks anything else up in a fixed table of names; both ways end in
 * an empty result, not an exception, when the text is no colour.
 */
#include "engine/core/color.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/text.h"

namespace qm {
namespace {

// The names must be in lower case, since Parse lowers its input before comparing.
constexpr std::pair<std::string_view, uint32_t> kNames[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x00008b}, {"fuchsia", 0xff00ff}, {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lime", 0x00ff00},    {"lightblue", 0xadd8e6},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},    {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},     {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00}};

std::optional<Color> ParseDigits(std::string_view digits) {
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
    return std::nullopt;
  // Up to four digits are one per channel, otherwise two: "f80" gives 15, 8 and 0 out of 15, and
  // "ff8000" gives 255, 128 and 0 out of 255. Without alpha digits the fourth channel stays 1.
  const size_t width = digits.size() <= 4 ? 1 : 2;
  std::array<float, 4> channels{1, 1, 1, 1};
  for (size_t i = 0; i < digits.size() / width; ++i) {
    const char* first = digits.data() + i * width;
    unsigned value = 0;
    // from_chars stops at the first character that is no digit, so the whole width must have been
    // used: "1g" stops after one and is refused.
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    channels[i] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseDigits(text.substr(1));
  const std::string lower = AsciiLower(text);
  for (const auto& [name, rgb] : kNames) {
    if (name == lower) return Rgb(rgb);
  }
  return std::nullopt;
}

std::string Color::Hex() const {
  // Clamping keeps each channel to two digits, and 0.5 becomes 127.5, which rounds to 128, "80".
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
}

}  // namespace qm
