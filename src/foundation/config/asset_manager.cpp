#include "foundation/config/asset_manager.h"

#include <map>

#include "engine/assets/assets.h"
#include "platform/per_run.h"

namespace qm {
namespace {

std::map<std::string, ViewBuilder> effects;
const PerRun kReset{effects};

}  // namespace

std::optional<std::string> AssetManager::LoadConfig(const std::string& path) {
  return Assets::Read(path + ".json");
}

Picture AssetManager::LoadSprite(const std::string& path) {
  return Assets::Find(path) ? Picture(path) : Picture();
}

std::optional<Bitmap> AssetManager::LoadTexture(const std::string& path) {
  if (const Picture picture = LoadSprite(path)) return picture.Rasterize();
  return std::nullopt;
}

ViewBuilder AssetManager::LoadPrefab(const std::string& path) {
  if (!Stage::HasView(path)) return {};
  return [path](Object& parent) { Stage::Instantiate(path, parent); };
}

ViewBuilder AssetManager::LoadFx(const std::string& path, const std::string& name) {
  ViewBuilder& effect = effects[name];
  if (!effect) effect = LoadPrefab(path + name);
  return effect;
}

}  // namespace qm
