#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "foundation/data/record_json.h"
#include "platform/per_run.h"

namespace qm {

// Reads the JSON asset `name` (without its extension) into a record or a list of records. `check` may refuse
// the values by throwing. Any fault becomes an AssetError that names the file.
template <class T>
T ReadDataAsset(std::string_view name, void (*check)(const T&) = nullptr) {
  const std::string path = fmt::format("{}.json", name);
  const auto text = Assets::Read(path);
  if (!text) throw AssetError(path, "is missing");
  try {
    T value = record::Parse<T>(*text);
    if (check) check(value);
    return value;
  } catch (const std::exception& error) {
    throw AssetError(path, error.what());
  }
}

// For the `check` of a data asset.
inline void Require(bool holds, std::string_view fault) {
  if (!holds) throw std::invalid_argument(std::string(fault));
}

// Whether a stored number or enum lies from zero up to and including `last`.
template <class T>
bool InRange(T value, T last) {
  return value >= T{} && value <= last;
}

// Holds the one data asset of type T, read on first use and kept until the run ends.
template <class T>
class CachedAsset {
 public:
  static T& Get(std::string_view name, void (*check)(const T&) = nullptr) {
    static std::optional<T> asset;
    static const PerRun kReset{asset};
    if (!asset) asset = ReadDataAsset<T>(name, check);
    return *asset;
  }
};

}  // namespace qm
