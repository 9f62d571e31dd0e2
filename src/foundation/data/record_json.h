#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/data/record.h"
#include "platform/json.h"

// Turns records (see QM_RECORD) into JSON and back. A member may be a number, flag, enum, text or record, or
// an optional, a vector or a map from int or text of those.
namespace qm::record {

using Json = OrderedJson;

template <class T>
concept Record = requires {
  typename T::IsRecord;
};

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

// Calls `visit(name, member)` for each member of `record`.
void ForEachMember(auto& record, auto visit) {
  record.VisitMembers([&](std::string_view names, auto&... members) {
    const auto takeName = [&names] {
      names.remove_prefix(names.find_first_not_of(", "));
      const std::string name(names.substr(0, names.find(',')));
      names.remove_prefix(name.size());
      return name;
    };
    (visit(takeName(), members), ...);
  });
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (Record<T>) {
    Json object = Json::object();
    ForEachMember(value, [&](const std::string& name, const auto& member) { object[name] = ToJson(member); });
    return object;
  } else if constexpr (kIs<T, std::optional>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (kIs<T, std::vector>) {
    Json array = Json::array();
    for (const auto& item : value) array.push_back(ToJson(item));
    return array;
  } else if constexpr (kIs<T, std::map>) {
    Json object = Json::object();
    for (const auto& [key, item] : value) object[fmt::to_string(key)] = ToJson(item);
    return object;
  } else {
    return Json(value);
  }
}

// Reads as much as it can and lists the rest. A member that is absent keeps its value; so does one of the
// wrong kind, while such an item of a list or map is left out. Unknown members are ignored.
class Reader {
 public:
  // One line for each value that could not be read, such as "playerInfo.coin is not a whole number".
  std::vector<std::string> faults;

  // False when `json` as a whole is of the wrong kind.
  template <class T>
  bool Read(const Json& json, T& value, const std::string& where = "") {
    if constexpr (Record<T>) {
      if (!json.is_object()) return Refuse(where, "an object");
      ForEachMember(value, [&](const std::string& name, auto& member) {
        const auto found = json.find(name);
        if (found != json.end()) Read(*found, member, where.empty() ? name : where + "." + name);
      });
    } else if constexpr (kIs<T, std::optional>) {
      typename T::value_type inner{};
      if (!json.is_null() && !Read(json, inner, where)) return false;
      value = json.is_null() ? T() : T(std::move(inner));
    } else if constexpr (kIs<T, std::vector>) {
      if (!json.is_array()) return Refuse(where, "a list");
      value.clear();
      for (size_t i = 0; i < json.size(); ++i) {
        typename T::value_type item{};
        if (Read(json[i], item, fmt::format("{}[{}]", where, i))) value.push_back(std::move(item));
      }
    } else if constexpr (kIs<T, std::map>) {
      if (!json.is_object()) return Refuse(where, "an object");
      value.clear();
      for (auto entry = json.begin(); entry != json.end(); ++entry) {
        const std::string place = where + "." + entry.key();
        const auto key = ReadKey<typename T::key_type>(entry.key(), place);
        typename T::mapped_type item{};
        if (key && Read(entry.value(), item, place)) value[*key] = std::move(item);
      }
    } else {
      return ReadPlain(json, value, where);
    }
    return true;
  }

 private:
  template <class T>
  bool ReadPlain(const Json& json, T& value, const std::string& where) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) return Refuse(where, "true or false");
    } else if constexpr (std::is_enum_v<T>) {
      if (!Fits<std::underlying_type_t<T>>(json)) return Refuse(where, "a whole number");
    } else if constexpr (std::is_integral_v<T>) {
      if (!Fits<T>(json)) return Refuse(where, "a whole number in range");
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!json.is_number()) return Refuse(where, "a number");
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!json.is_string()) return Refuse(where, "a text");
    }
    value = json.get<T>();
    return true;
  }

  template <class T>
  static bool Fits(const Json& json) {
    if (json.is_number_unsigned()) return std::in_range<T>(json.get<uint64_t>());
    return json.is_number_integer() && std::in_range<T>(json.get<int64_t>());
  }

  template <class Key>
  std::optional<Key> ReadKey(const std::string& text, const std::string& where) {
    if constexpr (std::is_same_v<Key, std::string>) {
      return text;
    } else {
      return ParseKey(text, where);
    }
  }

  std::optional<int> ParseKey(std::string_view text, const std::string& where) {
    int key = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
    if (error == std::errc() && end == text.data() + text.size()) return key;
    Refuse(where, "a numbered entry");
    return std::nullopt;
  }

  bool Refuse(const std::string& where, std::string_view wanted) {
    faults.push_back(fmt::format("{} is not {}", where.empty() ? "the content" : where, wanted));
    return false;
  }
};

// Throws a std::exception that says where `text` stops being JSON.
Json ParseOrThrow(std::string_view text);

// The value that `text` holds. Throws a std::exception at the first fault.
template <class T>
T Parse(std::string_view text) {
  T value{};
  Reader reader;
  reader.Read(ParseOrThrow(text), value);
  if (!reader.faults.empty()) throw std::invalid_argument(reader.faults.front());
  return value;
}

}  // namespace qm::record
