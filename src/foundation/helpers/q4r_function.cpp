/*
 * Offers static utilities for platform names, links, scene loading and text formatting. Scene
 * loads go through Stage, either at once or as a coroutine that reports when loading is over. The
 * text helpers work on their arguments alone.
 */
#include "foundation/helpers/q4r_function.h"

#include <fmt/format.h>

#include "engine/core/utf8.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/links.h"

namespace qm {

std::optional<std::string> Q4RFunction::GetPlatformName() {
  return GetPlatformForAssetBundles(Device::Info().platform);
}

std::optional<std::string> Q4RFunction::GetPlatformForAssetBundles(std::string_view platform) {
  // The match is exact and case-sensitive, so "android" gives nothing.
  for (const char* known : {"iOS", "Android", "WebGL", "OSX", "Windows"}) {
    if (platform == known) return known;
  }
  return std::nullopt;
}

std::string Q4RFunction::GetStreamingAssetsPath() {
  // The part before "!" names the archive, and the part after it a folder inside.
  return "jar:file://" + Files::ProgramFolder().string() + "!/assets";
}

void Q4RFunction::OpenURL(std::string_view url) {
  if (!url.empty()) Links::Open(url);
}

bool Q4RFunction::IsInternetAvailable() { return Device::IsReachable(); }

void Q4RFunction::LoadScene(std::string sceneName, LoadMode sceneMode) {
  Stage::Load(std::move(sceneName), sceneMode);
}

Routine Q4RFunction::AsyncLoadScene(std::string sceneName, LoadMode sceneMode, Action callBack) {
  // Gives the current frame a chance to finish before the load is asked for; the loop below then
  // checks once a frame.
  co_await NextFrame();
  LoadScene(sceneName, sceneMode);
  while (Stage::Loading()) co_await NextFrame();
  if (callBack) callBack();
}

std::string Q4RFunction::ToString(int64_t value, bool isShortened) {
  constexpr std::pair<double, char> kUnits[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
  const auto amount = static_cast<double>(value);
  // Largest unit first, so the first match wins: 1234567 skips B, and 123.4567 rounds to 123,
  // giving "1.23M". Negative values match no unit and are written in full.
  for (const auto& [unit, letter] : kUnits) {
    if (isShortened && amount >= unit)
      return fmt::format("{}{}", std::round(amount * 100 / unit) / 100, letter);
  }
  return std::to_string(value);
}

std::vector<std::string> Q4RFunction::SubStringLimitLenght(std::string_view target, int len) {
  std::vector<std::string> pieces;
  int characters = 0;
  for (char byte : target) {
    // Continuation bytes stay with their character, so no cut falls inside one. The empty test
    // makes sure a piece exists before back() is used.
    const bool startsCharacter = pieces.empty() || !utf8::IsContinuation(byte);
    // With `len` 2, "abcde" opens pieces at characters 0, 2 and 4: "ab", "cd", "e". A `len` below
    // 1 counts as 1, which also avoids a division by zero.
    if (startsCharacter && characters++ % std::max(len, 1) == 0) pieces.emplace_back();
    pieces.back() += byte;
  }
  return pieces;
}

}  // namespace qm
