/*
 * Fetches the settings asset through a cache and rejects shape lists that could not carry a run or
 * the tutorial, so that shapes can be dealt from them later.
 */
#include "games/endless_blocks/rules/game_play_settings.h"

#include <algorithm>

#include "foundation/data/data_asset.h"
#include "games/endless_blocks/rules/shape_bag.h"

namespace qm::Quarnel {
namespace {

void CheckShapes(const std::vector<BlockShapeInfo>& shapes) {
  for (const BlockShapeInfo& info : shapes) {
    const std::string& name = info.blockShape.name;
    Require(!Shape::Parse(info.blockShape.rows).cells.empty(), fmt::format("shape \"{}\" has no cell", name));
    Require(std::ranges::count(kBlockSpriteTags, info.blockSpriteTag) > 0,
            fmt::format("shape \"{}\" names no block picture", name));
  }
}

void Check(const GamePlaySettings& settings) {
  const auto& standard = settings.standardBlockShapesInfo;
  CheckShapes(standard);
  CheckShapes(settings.advancedBlockShapesInfo);
  // The tutorial's numbers are indexes into this list, so it must be longer than the largest: a 6
  // there demands seven shapes.
  Require(std::ssize(standard) > std::ranges::max(kTutorialShapes), "has too few shapes for the tutorial");
  // Without a copy in the pool, a refilled bag would still be empty when a shape is drawn.
  Require(std::ranges::any_of(standard, [](const auto& info) { return info.spawnProbability > 0; }),
          "has no shape that can be drawn");
}

}  // namespace

const GamePlaySettings& GamePlaySettings::Get() {
  return CachedAsset<GamePlaySettings>::Get("Setting/BlockEndlessSettings", Check);
}

}  // namespace qm::Quarnel
