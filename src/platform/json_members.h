#pragma once

#include "platform/json.h"

// For replies from outside, which may have any shape.
namespace qm {

// Null when `object` is no object or has no such member.
template <class AnyJson>
const AnyJson& JsonMember(const AnyJson& object, const char* name) {
  static const AnyJson kNothing;
  const auto found = object.find(name);
  return found == object.end() ? kNothing : *found;
}

// Nothing unless that member is a text.
template <class AnyJson>
std::optional<std::string> TextMember(const AnyJson& object, const char* name) {
  const AnyJson& member = JsonMember(object, name);
  if (!member.is_string()) return std::nullopt;
  return member.template get<std::string>();
}

}  // namespace qm
