#pragma once

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace qm {

// A set of layers, one bit each.
using LayerMask = uint64_t;

// Named groups of objects, for physics filters and queries. A new object is on its parent's layer.
class Layers {
 public:
  static constexpr int kDefault = 0;  // "Default"
  static constexpr int kUi = 1;       // "UI", the layer of canvases
  static constexpr int kCount = 64;
  static constexpr LayerMask kAll = ~LayerMask{0};

  // The layer of that name, which is made on first use.
  static int Id(std::string_view name);
  static LayerMask Mask(std::initializer_list<std::string_view> names);
  static constexpr LayerMask Mask(int layer) { return LayerMask{1} << layer; }
};

// When an object is drawn: by layer, then by order, then in tree order (parents before children). Pointers
// meet objects the other way round. An object with no sorting of its own has its parent's.
struct Sorting {
  static constexpr int kBackground = -100;  // "Background"
  static constexpr int kDefault = 0;        // "Default"
  static constexpr int kUi = 100;           // "UI"

  int layer = kDefault;
  int order = 0;

  // A layer by name; an unknown name is the default layer.
  static int Layer(std::string_view name);
  static void NameLayer(std::string_view name, int layer);

  auto operator<=>(const Sorting&) const = default;
};

}  // namespace qm
