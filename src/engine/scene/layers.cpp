/*
 * Turns names into numbers through two separate tables: object layers are positions in a growing
 * list, sorting layers are values in a map that can be extended or overwritten.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/per_run.h"

namespace qm {
namespace {

// The order must match Layers::kDefault and Layers::kUi, because a name's index is its id.
std::vector<std::string> layerNames{"Default", "UI"};
std::map<std::string, int, std::less<>> sortingLayers{
    {"Background", Sorting::kBackground}, {"Default", Sorting::kDefault}, {"UI", Sorting::kUi}};
const PerRun kReset{layerNames, sortingLayers};

}  // namespace

int Layers::Id(std::string_view name) {
  const auto id = static_cast<size_t>(std::ranges::find(layerNames, name) - layerNames.begin());
  // Index 64 is reached only by a new name when all 64 bits of a mask are taken; known names still
  // resolve.
  if (id == kCount) throw std::length_error("too many layers");
  if (id == layerNames.size()) layerNames.emplace_back(name);
  return static_cast<int>(id);
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  for (const auto name : names) mask |= Mask(Id(name));
  return mask;
}

int Sorting::Layer(std::string_view name) {
  const auto found = sortingLayers.find(name);
  return found == sortingLayers.end() ? kDefault : found->second;
}

void Sorting::NameLayer(std::string_view name, int layer) { sortingLayers[std::string(name)] = layer; }

}  // namespace qm
