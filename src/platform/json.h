#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace qm {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;  // keeps members in the order they were added

// Nothing when `text` is not JSON, or nests so deeply that copying or printing it could overflow the stack.
std::optional<Json> ParseJson(std::string_view text);
std::optional<OrderedJson> ParseOrderedJson(std::string_view text);

// Compact UTF-8 text. Never throws: bytes that are not UTF-8 become U+FFFD.
std::string DumpJson(const Json& value);
std::string DumpJson(const OrderedJson& value);

// The same in 7-bit text, with \u escapes for everything else.
std::string DumpAsciiJson(const Json& value);
std::string DumpAsciiJson(const OrderedJson& value);

}  // namespace qm
