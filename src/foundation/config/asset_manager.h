#pragma once

#include <optional>
#include <string>

#include "engine/render/painter.h"
#include "engine/scene/stage.h"

namespace qm {

// Loads assets by path. Each loader gives an empty result when there is nothing at the path.
class AssetManager {
 public:
  // The text of a JSON asset; `path` has no extension.
  static std::optional<std::string> LoadConfig(const std::string& path);
  // A way of drawing pictures, from a JSON asset such as {"color": "#ffb938", "additive": true, "grey":
  // false}. Throws AssetError for a malformed one.
  static std::optional<PictureStyle> LoadMaterial(const std::string& path);
  static Picture LoadSprite(const std::string& path);
  static std::optional<Bitmap> LoadTexture(const std::string& path);
  // What makes an instance of the view template under the object it is given.
  static ViewBuilder LoadPrefab(const std::string& path);
  // The view template `path` + `name`, looked up once for each name.
  static ViewBuilder LoadFx(const std::string& path, const std::string& name);
};

}  // namespace qm
