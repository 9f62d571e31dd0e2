#include "levels/connect/coverings.h"

#include <bit>
#include <stdexcept>
#include <vector>

namespace qm::connect {
namespace {

// One bit a cell. Each row is followed by an unused bit, so that a shift never wraps into the next row.
using Cells = __uint128_t;
constexpr int kMaxSide = 10;

int Count(Cells cells) {
  return std::popcount(static_cast<uint64_t>(cells)) + std::popcount(static_cast<uint64_t>(cells >> 64));
}
Cells First(Cells cells) { return cells & -cells; }

// Grows every path from both of its ends, always at the tip with the fewest ways on.
class CoveringSearch {
 public:
  CoveringSearch(const Graph& level, int64_t maxGuesses)
      : _stride(level.side() + 1), _maxGuesses(maxGuesses) {
    const auto bit = [&](VertexId id) {
      return Cells{1} << (level[id].location.row * _stride + level[id].location.column);
    };
    for (VertexId id = 0; id < level.size(); ++id) {
      if (!level[id].isEnd()) {
        _empty |= bit(id);
      } else if (id < level[id].target) {
        _tips.insert(_tips.end(), {bit(id), bit(level[id].target)});
      }
    }
  }

  Coverings Run() {
    Search(_empty);
    return _result;
  }

 private:
  Cells Around(Cells cells) const { return cells << 1 | cells >> 1 | cells << _stride | cells >> _stride; }

  // Every region must lie between the two tips of some pair, and every pair must have a way to meet.
  bool AreRegionsServed(Cells empty) const {
    uint64_t stranded = 0;
    for (size_t i = 0; i < _tips.size(); i += 2) {
      if (_tips[i] && !(Around(_tips[i]) & _tips[i + 1])) stranded |= uint64_t{1} << i / 2;
    }
    while (empty) {
      Cells region = First(empty);
      for (Cells more; (more = Around(region) & empty & ~region);) region |= more;
      empty &= ~region;
      const Cells border = Around(region);
      bool served = false;
      for (size_t i = 0; i < _tips.size(); i += 2) {
        if (!(border & _tips[i]) || !(border & _tips[i + 1])) continue;
        served = true;
        stranded &= ~(uint64_t{1} << i / 2);
      }
      if (!served) return false;
    }
    return stranded == 0;
  }

  void Search(Cells empty) {
    Cells open = empty;
    for (const Cells tip : _tips) open |= tip;
    if (!open) {
      ++_result.count;
      return;
    }
    const Cells left = open << 1, right = open >> 1, up = open << _stride, down = open >> _stride;
    const Cells twoOpen = (left & right) | (up & down) | ((left | right) & (up | down));
    const Cells threeOpen = (left & right & (up | down)) | (up & down & (left | right));
    if (empty & ~twoOpen || !AreRegionsServed(empty)) return;

    size_t chosen = 0;
    Cells ways = 0;
    for (size_t i = 0; i < _tips.size(); ++i) {
      if (!_tips[i]) continue;
      // A cell with just two open neighbours has to link to both of them.
      const Cells forced = Around(_tips[i]) & empty & ~threeOpen;
      const Cells own = forced ? forced : Around(_tips[i]) & (empty | _tips[i ^ 1]);
      if (!own || Count(forced) > 1) return;
      if (!ways || Count(own) < Count(ways)) {
        chosen = i;
        ways = own;
      }
    }
    if (Count(ways) > 1 && ++_result.guesses > _maxGuesses) _result.gaveUp = true;

    const Cells tip = _tips[chosen], partner = _tips[chosen ^ 1];
    for (; ways && _result.count < 2 && !_result.gaveUp; ways &= ways - 1) {
      const Cells step = First(ways);
      _tips[chosen] = step == partner ? 0 : step;
      _tips[chosen ^ 1] = step == partner ? 0 : partner;
      Search(empty & ~step);
    }
    _tips[chosen] = tip;
    _tips[chosen ^ 1] = partner;
  }

  int _stride;
  int64_t _maxGuesses;
  Cells _empty = 0;
  std::vector<Cells> _tips;  // Two to a pair; none once the pair is joined.
  Coverings _result;
};

}  // namespace

Coverings CountCoverings(const Graph& level, int64_t maxGuesses) {
  if (level.side() > kMaxSide) throw std::invalid_argument("the grid is too large to count its coverings");
  return CoveringSearch(level, maxGuesses).Run();
}

}  // namespace qm::connect
