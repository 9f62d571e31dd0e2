/*
 * Damages a text at random, either in its raw bytes or, when it parses as JSON, in the values of
 * the parsed tree. MutateText chooses the way and is called again for strings inside the tree, so
 * that JSON nested in a string is damaged in its own structure. The randomness comes from the
 * Random passed in, so equal draws on an equal text give equal damage.
 */
#include "app/mutations.h"

#include <array>
#include <vector>

#include "platform/json.h"

namespace qm {
namespace {

// Kept as JSON text and parsed when used. Among them are the ends of the signed 32-bit and 64-bit
// ranges, 4294967296, which is one more than 32 unsigned bits hold, and 1e300, which fits a double
// but not a float.
constexpr const char* kNumbers[] = {"0",
                                    "1",
                                    "2",
                                    "3",
                                    "5",
                                    "9",
                                    "-1",
                                    "-2",
                                    "64",
                                    "255",
                                    "1000",
                                    "65536",
                                    "0.5",
                                    "1e-30",
                                    "1e30",
                                    "1e300",
                                    "2147483647",
                                    "-2147483648",
                                    "4294967296",
                                    "9223372036854775807",
                                    "-9223372036854775808"};
// Each entry must be valid JSON, because parse throws on anything else; that is why the strings
// carry their own quotes.
constexpr const char* kValues[] = {"null",
                                   "true",
                                   "false",
                                   "[]",
                                   "{}",
                                   "[[]]",
                                   "[null]",
                                   R"("")",
                                   R"(" ")",
                                   R"("-1")",
                                   R"("nan")",
                                   R"("{0}{9}%s%n")",
                                   R"("<color=#")",
                                   R"("../x")",
                                   R"("a\r\nb\u0000c")",
                                   R"("\ud83d\ude42\u65e5")",
                                   R"("9999-12-31T23:59:59Z")",
                                   R"("0001-01-01T00:00:00+14:00")"};

// Gives an index from 0 to count - 1, as Range leaves out its upper end.
size_t Below(size_t count, Random& random) {
  return static_cast<size_t>(random.Range(0, static_cast<int>(count)));
}

// Searches from a random spot for a digit and replaces the whole number around it: in "a 12.5 b",
// hitting the 5 replaces all of 12.5. With no digit from that spot on, the text stays as it is.
std::string MutateNumber(std::string text, Random& random) {
  constexpr char kDigits[] = "0123456789";
  size_t start = text.find_first_of(kDigits, Below(text.size(), random));
  if (start == std::string::npos) return text;
  // When the number begins the text, nothing is found and npos + 1 wraps round to 0, the right
  // start.
  start = text.find_last_not_of("0123456789.-", start) + 1;
  const size_t end = std::min(text.find_first_not_of("0123456789.-", start), text.size());
  return text.replace(start, end - start,
                      random.Chance(0.5f) ? random.Pick(kNumbers) : std::to_string(random.Range(0, 40)));
}

// Lists the value itself and everything nested in it. The pointers hold only until a container
// among them changes.
void CollectValues(OrderedJson& value, std::vector<OrderedJson*>& all) {
  all.push_back(&value);
  if (!value.is_structured()) return;
  for (OrderedJson& item : value) CollectValues(item, all);
}

// Makes one change at a node picked evenly from the whole tree; the root may be picked as well.
void MutateValue(OrderedJson& root, Random& random) {
  std::vector<OrderedJson*> all;
  CollectValues(root, all);
  OrderedJson& value = *random.Pick(all);
  if (random.Chance(0.15f)) {
    value = OrderedJson::parse(random.Chance(0.7f) ? random.Pick(kValues) : random.Pick(kNumbers));
  } else if (value.is_number()) {
    value = OrderedJson::parse(random.Pick(kNumbers));
  } else if (value.is_boolean()) {
    value = !value.get<bool>();
  } else if (value.is_string()) {
    value = random.Chance(0.7f) ? OrderedJson(MutateText(value.get<std::string>(), random))
                                : OrderedJson::parse(random.Pick(kValues));
  } else if (value.is_null() || value.empty()) {
    // The copy is made first, since the node picked may be this one or one that contains it.
    value = OrderedJson(*random.Pick(all));
  } else if (value.is_array() && random.Chance(0.5f)) {
    // Copied before the push, which can move the array's items to new memory.
    value.push_back(OrderedJson(value[Below(value.size(), random)]));
  } else {
    // Empty containers were dealt with above, so there is something to erase.
    value.erase(std::next(value.begin(), static_cast<ptrdiff_t>(Below(value.size(), random))));
  }
}

}  // namespace

std::string MutateBytes(std::string bytes, Random& random) {
  const size_t at = Below(bytes.size(), random);
  // Cut to what is left: at index 5 of 8 bytes, a draw of 60 becomes 3.
  const size_t length = std::min<size_t>(random.Pick(std::array{1, 1, 2, 8, 60}), bytes.size() - at);
  const auto anyByte = static_cast<char>(random.Range(0, 256));
  switch (random.Range(0, 6)) {
    case 0: return bytes.replace(at, 1, 1, anyByte);
    case 1: return bytes.insert(at, random.Pick(std::array{1, 1, 300}), anyByte);
    case 2: return bytes.erase(at, length);
    case 3: return bytes.insert(at, bytes.substr(at, length));
    case 4: return bytes.replace(at, length, bytes.substr(Below(bytes.size(), random), length));
    default: return bytes.substr(0, random.Chance(0.2f) ? 0 : at);
  }
}

std::string MutateText(std::string text, Random& random) {
  if (random.Chance(0.15f)) return MutateBytes(std::move(text), random);
  auto json = ParseOrderedJson(text);
  if (!json)
    return random.Chance(0.7f) ? MutateNumber(std::move(text), random) : MutateBytes(std::move(text), random);
  // Each turn collects the nodes anew, because the one before may have moved or removed some.
  for (int i = random.Pick(std::array{1, 1, 2, 4}); i > 0; --i) MutateValue(*json, random);
  return DumpAsciiJson(*json);
}

}  // namespace qm
