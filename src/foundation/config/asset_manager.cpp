/*
 * Answers requests for assets by path and reports an absent one as an empty value that the caller
 * can test. Textures are drawn from sprites, and effects are view templates whose builders are
 * kept in a map between calls. A material that exists but is malformed throws instead.
 */
#include "foundation/config/asset_manager.h"

#include <map>

#include "engine/assets/assets.h"
#include "foundation/data/data_asset.h"
#include "platform/per_run.h"

namespace qm {
namespace {

struct MaterialAsset {
  std::string color = "#ffffff";
  bool additive = false;
  bool grey = false;
  QM_RECORD(color, additive, grey)
};

std::map<std::string, ViewBuilder> effects;
const PerRun kReset{effects};

}  // namespace

std::optional<std::string> AssetManager::LoadConfig(const std::string& path) {
  return Assets::Read(path + ".json");
}

std::optional<PictureStyle> AssetManager::LoadMaterial(const std::string& path) {
  const std::string file = path + ".json";
  // Tested first so that absence gives an empty result; after this, a fault throws.
  if (!Assets::Find(file)) return std::nullopt;
  const auto material = ReadDataAsset<MaterialAsset>(path);
  const auto color = Color::Parse(material.color);
  if (!color) throw AssetError(file, "color is not a colour");
  return PictureStyle{
      .color = *color, .blend = material.additive ? Blend::Additive : Blend::Normal, .grey = material.grey};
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
  // The builder owns a copy of the path, so it may outlive the argument.
  return [path](Object& parent) { Stage::Instantiate(path, parent); };
}

ViewBuilder AssetManager::LoadFx(const std::string& path, const std::string& name) {
  // The key leaves out `path`: the first template found for a name serves later calls. A miss
  // stays empty and is looked up again.
  ViewBuilder& effect = effects[name];
  if (!effect) effect = LoadPrefab(path + name);
  return effect;
}

}  // namespace qm
