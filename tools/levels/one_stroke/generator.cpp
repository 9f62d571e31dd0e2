/*
 * Builds the chapters in turn, each from its own random sequence, while one set of used outlines
 * passes through all of them. Within a chapter the hand-drawn pictures become levels first and
 * ornaments fill the remaining places; the result is then sorted by measured success rate and
 * numbered. Pictures and ornaments share one path: a candidate sketch is dressed and scored in
 * Rate, Best picks the least flawed, and Keep measures it again and records its outline. Random
 * draws happen in a fixed order, so one more or one fewer changes what comes after it in that
 * chapter.
 */
#include "levels/one_stroke/generator.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <stdexcept>

#include "levels/common/symmetry.h"
#include "levels/one_stroke/dressing.h"
#include "levels/one_stroke/geometry.h"
#include "levels/one_stroke/ornament.h"
#include "levels/one_stroke/pictures.h"

namespace qm::one_stroke {
namespace {

// In the order in which the chapters bring them in: chapter N is about feature N.
enum class Feature { kMultipleLines = 1, kArrows, kWormHoles, kTriggers };

struct ChapterPlan {
  int firstLines, lastLines;
  float firstRate, lastRate;  // Of random strokes; it falls by the same factor from level to level.
};
constexpr std::array<ChapterPlan, kChapterCount> kPlans{{{7, 35, 0.6f, 0.022f},
                                                         {7, 36, 0.5f, 0.012f},
                                                         {7, 37, 0.35f, 0.005f},
                                                         {7, 38, 0.35f, 0.003f},
                                                         {7, 40, 0.3f, 0.001f}}};

constexpr uint64_t kSeed = 0x0157'801E;
constexpr int kPlainLevels = 4;  // At a chapter's start, levels that have only its new feature.
constexpr int kCandidates = 90;
constexpr int kRoughTrials = 1000, kFineTrials = 40'000;
constexpr float kRoughError = 0.05f;
// Applied to the natural logarithm of the measured rate over the wanted one. A rate off by a
// factor of two costs 5 * 0.69, about 3.5, as much as three or four doubled lines in a picture.
constexpr float kRateWeight = 5;

struct Rated {
  OneStrokeLevelData level;
  Sketch sketch;
  float rate = 0;
  float flaws = 0;
};

using Outlines = std::set<std::vector<PairKey>>;

// Makes the levels of one chapter.
class ChapterMaker {
 public:
  ChapterMaker(int chapter, Outlines& taken)
      : _chapter(chapter), _plan(kPlans[chapter]), _random(kSeed + chapter), _taken(taken) {}

  // Pictures have to come first: an empty _levels is how FromPicture knows that it makes the
  // opening level, and the ornaments are compared with that level's rate.
  OneStrokeChapterData Make() {
    for (const Picture& picture : Pictures()) {
      if (picture.chapter == _chapter) Keep(FromPicture(picture));
    }
    // The ornaments' progress runs from 0 to 1 inclusive, which takes at least two of them.
    const int ornaments = kLevelsPerChapter - static_cast<int>(_levels.size());
    for (int i = 0; i < ornaments; ++i)
      Keep(BestOrnament(static_cast<float>(i) / (ornaments - 1), i < kPlainLevels));

    // Easiest first, hence the negated rate; at equal rates the shorter solution goes first. Level
    // numbers are given only after this.
    std::ranges::stable_sort(_levels, [](const Rated& a, const Rated& b) {
      return std::pair(-a.rate, a.level.steps.size()) < std::pair(-b.rate, b.level.steps.size());
    });
    OneStrokeChapterData chapter{.chapterIndex = _chapter};
    for (Rated& rated : _levels) {
      rated.level.levelIndex = static_cast<int>(chapter.levels.size());
      chapter.levels.push_back(std::move(rated.level));
    }
    return chapter;
  }

 private:
  // Chapter 0 uses no feature, as their numbers start at 1. A chance is drawn only for features of
  // earlier chapters in levels that are not plain.
  bool Uses(Feature feature, bool plain) {
    const int since = static_cast<int>(feature);
    return _chapter == since || (_chapter > since && !plain && _random.Chance(0.55f));
  }

  // Halfway through chapter 0 this gives the geometric mean of 0.6 and 0.022, about 0.115. A
  // picture with fewer lines than firstLines has negative progress and gets a rate above
  // firstRate.
  float RateAt(float progress) const {
    return _plan.firstRate * std::pow(_plan.lastRate / _plan.firstRate, progress);
  }

  std::optional<Rated> Rate(const Sketch& sketch, float flaws, float wantedRate, bool plain) {
    const int lines = sketch.LineCount();
    // Range leaves out its upper end: 28 lines give 1 to 3 triggers, and 3 to 7 arrows on top of
    // one for each trigger.
    const int triggers = Uses(Feature::kTriggers, plain) ? _random.Range(1, 2 + lines / 14) : 0;
    const bool hasArrows = Uses(Feature::kArrows, plain) || triggers > 0;
    const int arrows = hasArrows ? triggers + _random.Range(1 + lines / 10, 3 + lines / 5) : 0;
    auto level = Dress(sketch, arrows, triggers, _random);
    if (!level) return std::nullopt;
    // The floor of half a success keeps the logarithm below finite when no trial succeeds.
    const float rate = std::max(SuccessRate(level->nodes, kRoughTrials), 0.5f / kRoughTrials);
    // The level that opens the chapter has to stay its easiest.
    if (_chapter > 0 && !_levels.empty() && rate > _levels.front().rate - kRoughError) return std::nullopt;
    return Rated{std::move(*level), sketch, rate,
                 flaws + kRateWeight * std::abs(std::log(rate / wantedRate))};
  }

  // The least flawed of the first `count` candidates that `attempt` comes up with.
  static std::optional<Rated> Best(int count, const auto& attempt) {
    constexpr int kAttemptsPerCandidate = 2000;
    std::optional<Rated> best;
    // Only successful attempts count towards `count`; `left` bounds the failures too, so 90
    // candidates may take up to 180,000 attempts.
    for (int left = count * kAttemptsPerCandidate; left > 0 && count > 0; --left) {
      auto candidate = attempt();
      if (!candidate) continue;
      --count;
      if (!best || candidate->flaws < best->flaws) best = std::move(candidate);
    }
    return best;
  }

  Rated FromPicture(const Picture& picture) {
    const Sketch drawn = Sketch::Parse(picture.polylines);
    const bool opens = _levels.empty();
    const float progress =
        static_cast<float>(drawn.LineCount() - _plan.firstLines) / (_plan.lastLines - _plan.firstLines);
    auto best = Best(kCandidates / 4, [&]() -> std::optional<Rated> {
      Sketch sketch = drawn;
      if (_chapter == static_cast<int>(Feature::kWormHoles)) {
        const int node = _random.Pick(sketch.Nodes());
        sketch.wormHoles = KeyOf(node, levels::MapIndex(1, kGridSide, node));
        // Refuses a pair within one column, which includes a node that is its own image, and a
        // pair that a line already joins.
        if (SpanOf(*sketch.wormHoles).x == 0 || sketch.lines.contains(*sketch.wormHoles)) return std::nullopt;
      }
      const auto balanced = Balance(sketch);
      if (!balanced) return std::nullopt;
      const int doubled = balanced->LineCount() - drawn.LineCount();
      if (_chapter == 0 && doubled > 0) return std::nullopt;
      // An opening picture aims at a rate of 1, so the easier of two equally doubled candidates
      // wins.
      return Rate(*balanced, doubled, opens ? 1 : RateAt(progress), opens);
    });
    if (!best || !IsClear(drawn) || !FillsBoard(drawn.Nodes())) {
      throw std::logic_error(fmt::format("the picture \"{}\" does not make a level", picture.name));
    }
    return *best;
  }

  Rated BestOrnament(float progress, bool plain) {
    // The extra half keeps the truncated count from falling one short at the end: chapter 0 goes
    // from 7 to 35.5, which becomes 35. The brief stays the same for all candidates.
    const OrnamentBrief brief{static_cast<int>(std::lerp(_plan.firstLines, _plan.lastLines + 0.5f, progress)),
                              Uses(Feature::kMultipleLines, plain), Uses(Feature::kWormHoles, plain)};
    return Best(kCandidates,
                [&]() -> std::optional<Rated> {
                  const auto ornament = DrawOrnament(brief, _random);
                  if (!ornament || _taken.contains(ornament->sketch.OutlineKey())) return std::nullopt;
                  return Rate(ornament->sketch, ornament->flaws, RateAt(progress), plain);
                })
        .value();
  }

  void Keep(Rated rated) {
    // Replaces the rough rate, so sorting and the comparison with the opening level rest on 40,000
    // trials.
    rated.rate = SuccessRate(rated.level.nodes, kFineTrials);
    _taken.insert(rated.sketch.OutlineKey());
    _levels.push_back(std::move(rated));
  }

  int _chapter;
  ChapterPlan _plan;
  Random _random;
  Outlines& _taken;
  std::vector<Rated> _levels;
};

}  // namespace

std::vector<OneStrokeChapterData> GenerateChapters() {
  Outlines taken;
  // All pictures are entered before the first chapter, so an early ornament cannot take the
  // outline of a later chapter's picture.
  for (const Picture& picture : Pictures()) taken.insert(Sketch::Parse(picture.polylines).OutlineKey());
  std::vector<OneStrokeChapterData> chapters;
  for (int chapter = 0; chapter < kChapterCount; ++chapter)
    chapters.push_back(ChapterMaker(chapter, taken).Make());
  return chapters;
}

}  // namespace qm::one_stroke
