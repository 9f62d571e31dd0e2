/*
 * Builds the key by renumbering regions from 1 in the order a scan meets them, once for each
 * symmetry: 7 7 3 and 4 4 9 both read 1 1 2.
 */
#include "levels/common/symmetry.h"

#include <map>

namespace qm::levels {

std::vector<int> RegionGridKey(const std::vector<int>& cells, int side) {
  return LeastOverSymmetries([&](int symmetry) {
    std::map<int, int> orderMet;
    std::vector<int> key;
    for (int index = 0; index < side * side; ++index) {
      const int value = cells[MapIndex(symmetry, side, index)];
      const int next = static_cast<int>(orderMet.size()) + 1;
      key.push_back(value > 0 ? orderMet.try_emplace(value, next).first->second : value);
    }
    return key;
  });
}

}  // namespace qm::levels
