#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Red, green, blue and straight alpha, each 0 to 1. White unless said otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // `Color::Rgb(0xff6b6b)`
  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
  static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }

  // "#" and 3, 4, 6 or 8 hexadecimal digits, or one of the basic HTML colour names.
  static std::optional<Color> Parse(std::string_view text);
  // "#rrggbb", without the alpha.
  std::string Hex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Mixed with white or black; `amount` is 0 to 1.
  constexpr Color Lighter(float amount) const {
    return (*this * (1 - amount) + White() * amount).WithAlpha(a);
  }
  constexpr Color Darker(float amount) const { return (*this * (1 - amount)).WithAlpha(a); }

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  bool operator==(const Color&) const = default;
};

}  // namespace qm
