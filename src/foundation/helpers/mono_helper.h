#pragma once

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/render/picture.h"
#include "engine/scene/object.h"

namespace qm {

// Small conveniences over the engine: delayed calls, downloads and picture conversion.
class MonoHelper {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  // Routines for the caller to start. The seconds are game time; a callback may be empty.
  static Routine DoSomeThing(float seconds, Action callback);
  static Routine DoSomeThingAfterFrame(int frameWait, Action callback);

  // Whether the interface takes or blocks pointers at that screen point.
  static bool RaycastUi(float x, float y);

  // PNG or JPEG; nothing when the file is missing or is neither.
  static std::optional<Bitmap> LoadPNG(const std::filesystem::path& filePath);
  // As PNG in Base64.
  static std::string GetStringTexture(const Bitmap& texture);
  // `h` rows of `w` pixels taken from the source in order, transparent outside the circle.
  static Bitmap TextureCircleMask(int h, int w, float r, float cx, float cy, const Bitmap& sourceTex);

  // Both end with `owner`. The picture is empty when the download fails.
  static Task DownloadTexture(SceneItem& owner, std::string url,
                              std::function<void(std::optional<Bitmap>)> callback);
  static Task DownloadText(SceneItem& owner, std::string url, TextCallback onSuccess, TextCallback onFailure);

  static bool IsFirstLaunch(const std::string& name);
  static void SetIsFirstLaunchDone(const std::string& name);

  static std::istringstream GenerateStreamFromString(const std::string& s) { return std::istringstream(s); }
};

}  // namespace qm
