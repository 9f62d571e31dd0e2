#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/stage.h"
#include "platform/unicode.h"

namespace qm {

// General utilities for the services.
class Q4RFunction {
 public:
  // The name that downloadable content is filed under; nothing for a platform that has none.
  static std::optional<std::string> GetPlatformName();
  static std::optional<std::string> GetPlatformForAssetBundles(std::string_view platform);
  static std::string GetStreamingAssetsPath();

  static void OpenURL(std::string_view url);
  static bool IsInternetAvailable();

  static void LoadScene(std::string sceneName, LoadMode sceneMode = LoadMode::Single);
  // Start it on an object that outlives the load, or `callBack` is never reached.
  static Routine AsyncLoadScene(std::string sceneName, LoadMode sceneMode, Action callBack);

  // The member that `value` names, in any case. The `count` members of T count from 0 and have a NameOf.
  template <class T>
  static std::optional<T> ParseEnum(std::string_view value, int count) {
    for (int i = 0; i < count; ++i) {
      if (Unicode::ToLower(NameOf(static_cast<T>(i))) == Unicode::ToLower(value)) return static_cast<T>(i);
    }
    return std::nullopt;
  }

  // Shortened, 1500 is "1.5K" and 2000000 is "2M".
  static std::string ToString(int64_t value, bool isShortened);

  // One from each in turn, then the rest of the longer.
  template <class T>
  static std::vector<T> ShuffleArraySequence(const std::vector<T>& array1, const std::vector<T>& array2) {
    std::vector<T> mixed;
    for (size_t i = 0; i < std::max(array1.size(), array2.size()); ++i) {
      if (i < array1.size()) mixed.push_back(array1[i]);
      if (i < array2.size()) mixed.push_back(array2[i]);
    }
    return mixed;
  }

  // Cuts the text into pieces of `len` characters; the last may be shorter.
  static std::vector<std::string> SubStringLimitLenght(std::string_view target, int len);
};

}  // namespace qm
