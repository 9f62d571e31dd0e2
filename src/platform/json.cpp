/*
 * Parses and prints both JSON types through shared templates. Text is scanned for its depth before
 * the parser sees it, and a parse error comes back as a discarded value instead of an exception.
 */
#include "platform/json.h"

namespace qm {
namespace {

constexpr int kMaxDepth = 128;

bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  // Brackets inside strings do not count, and a backslash skips the next character, so \" does not
  // end a string. 128 open brackets pass; the scan stops at the 129th.
  for (size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    const char c = text[i];
    if (c == '\\') ++i;
    if (c == '"') quoted = !quoted;
    if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
  }
  return depth > kMaxDepth;
}

template <class Value>
std::optional<Value> Parse(std::string_view text) {
  if (NestsTooDeeply(text)) return std::nullopt;
  Value value = Value::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return std::optional<Value>(std::in_place, std::move(value));
}

std::string Dump(const auto& value, bool ascii) {
  return value.dump(-1, ' ', ascii, Json::error_handler_t::replace);
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) { return Parse<Json>(text); }
std::optional<OrderedJson> ParseOrderedJson(std::string_view text) { return Parse<OrderedJson>(text); }

std::string DumpJson(const Json& value) { return Dump(value, false); }
std::string DumpJson(const OrderedJson& value) { return Dump(value, false); }
std::string DumpAsciiJson(const Json& value) { return Dump(value, true); }
std::string DumpAsciiJson(const OrderedJson& value) { return Dump(value, true); }

}  // namespace qm
