#pragma once

#include <cstddef>
#include <string_view>

namespace qm::utf8 {

inline constexpr char32_t kInvalid = 0xfffd;

inline bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

// The offsets of the characters after and before the one at `at`, held to the ends of the text.
inline size_t Next(std::string_view text, size_t at) {
  if (at < text.size()) ++at;
  while (at < text.size() && IsContinuation(text[at])) ++at;
  return at;
}

inline size_t Previous(std::string_view text, size_t at) {
  if (at > 0) --at;
  while (at > 0 && IsContinuation(text[at])) --at;
  return at;
}

inline int Length(std::string_view text) {
  int length = 0;
  for (size_t at = 0; at < text.size(); at = Next(text, at)) ++length;
  return length;
}

// The code point of one character's bytes, or kInvalid.
inline char32_t Decode(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character.front());
  const size_t length = lead < 0x80   ? 1
                        : lead < 0xc2 ? 0
                        : lead < 0xe0 ? 2
                        : lead < 0xf0 ? 3
                        : lead < 0xf5 ? 4
                                      : 0;
  if (length != character.size()) return kInvalid;
  char32_t code = length == 1 ? lead : lead & 0x7fU >> length;
  for (const char byte : character.substr(1)) code = code << 6 | (static_cast<unsigned char>(byte) & 0x3fU);
  return code;
}

}  // namespace qm::utf8
