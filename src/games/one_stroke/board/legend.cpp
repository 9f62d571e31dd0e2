/*
 * Chooses one picture and one sentence for the caption by testing the nodes and pairs of the
 * stroke, then hands both to SetCaption.
 */
#include "games/one_stroke/board/legend.h"

#include "games/one_stroke/board/art.h"
#include "shell/screen/puzzle_table.h"

namespace qm::one_stroke {
namespace {

struct Entry {
  const char* picture;
  const char* text;
};

Entry EntryFor(const Stroke& stroke) {
  const auto anyNode = [&](auto test) {
    // std::invoke is needed because the node tests are passed as pointers to members, which
    // test(node.second) could not call.
    return std::ranges::any_of(stroke.nodes(),
                               [&](const auto& node) { return std::invoke(test, node.second); });
  };
  const auto anyPair = [&](auto test) {
    return std::ranges::any_of(stroke.pairs(), [&](const auto& pair) { return test(pair.second); });
  };
  // The first match wins, so the order of these tests is the priority: a figure with a wormhole
  // and a double line explains only the wormhole.
  if (anyNode(&OneStrokeNode::triggerToChangeDirection))
    return {art::kTrigger, "Turns the arrows that touch it"};
  if (anyNode(&OneStrokeNode::isWormHole)) return {art::kWormHole, "Go in here, carry on from its twin"};
  if (anyPair([](const NodePair& pair) { return !pair.twoWay; })) return {art::kArrow, "Follow the arrows"};
  if (anyPair([](const NodePair& pair) { return pair.lineCount > 1; })) {
    return {art::kDoubleLine, "Pass once for each line"};
  }
  return {art::kNormal, "Draw every line in one stroke"};
}

}  // namespace

void ExplainFigure(Object& caption, const Stroke& stroke) {
  const Entry entry = EntryFor(stroke);
  SetCaption(caption, entry.text, entry.picture);
}

}  // namespace qm::one_stroke
