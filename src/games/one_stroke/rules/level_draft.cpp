/*
 * Records the designer's marks and grows a figure from clicks. The marks can change while there
 * are no steps; the first click saves the arrows, and each later one adds a line, fires the
 * clicked node's trigger and stores where the stroke then stands. unDo takes a click back, and
 * undoing the first one frees the marks again. toLevel uses the saved arrows to restore the
 * figure's starting state.
 */
#include "games/one_stroke/rules/level_draft.h"

namespace qm::one_stroke {

LevelDraft::LevelDraft(const OneStrokeLevelData& level) : _nodes(level.nodes), _steps(level.steps) {
  for (const auto& [index, node] : _nodes) {
    if (node.isWormHole()) _wormHoles[index] = node.wormHoleIndex;
    if (node.triggerToChangeDirection) _triggers.insert(index);
    for (const int head : node.nextIndexsOneWay) _directions.insert({index, head});
  }
}

bool LevelDraft::canMark(int first, int second) const {
  return _steps.empty() && IsOnGrid(first) && IsOnGrid(second) && first != second;
}

bool LevelDraft::setWormHole(int first, int second) {
  if (!canMark(first, second)) return false;
  // Read before the drops, which erase the answer. With 3 and 7 paired, a call with (3, 7) only
  // parts them, while (3, 5) frees 7 and pairs 3 with 5.
  const bool wasSet = exitOf(first) == second;
  dropWormHole(first);
  dropWormHole(second);
  if (wasSet) return true;
  for (const auto& [from, to] : {Direction{first, second}, Direction{second, first}}) {
    _triggers.erase(from);
    _directions.erase({from, to});
    _wormHoles[from] = to;
  }
  return true;
}

bool LevelDraft::setTrigger(int index) {
  if (!_steps.empty() || !IsOnGrid(index)) return false;
  if (_triggers.erase(index) > 0) return true;
  dropWormHole(index);
  _triggers.insert(index);
  return true;
}

bool LevelDraft::setDirection(int tail, int head) {
  if (!canMark(tail, head)) return false;
  if (_directions.erase({tail, head}) > 0) return true;
  if (exitOf(tail) == head) dropWormHole(tail);
  // A pair keeps at most one arrow: after (2, 5), a call with (5, 2) turns it round, and a second
  // (5, 2) takes it off.
  _directions.erase({head, tail});
  _directions.insert({tail, head});
  return true;
}

bool LevelDraft::gotoIndex(int index) {
  if (!IsOnGrid(index)) return false;
  if (_steps.empty()) {
    _startDirections = _directions;
    createNode(index);
    _steps.push_back(index);
    return true;
  }

  const int last = _steps.back();
  // Moves against an arrow stop here, so a one-way pair that gets past this line runs from last to
  // index.
  if (index == last || index == exitOf(last) || _directions.contains({index, last})) return false;
  OneStrokeNode& node = createNode(index);
  if (isOneWay(last, index)) {
    _nodes.at(last).addOneWayNode(index);
  } else {
    _nodes.at(last).addTwoWayNode(index);
    node.addTwoWayNode(last);
  }
  // The new line must be in place by now so that it turns with the others. If 5 and 9 are
  // partners, a click on 5 lists the line at 5 but stores 9, where the next line starts.
  fireTrigger(index);
  _steps.push_back(exitOf(index));
  return true;
}

void LevelDraft::unDo() {
  if (_steps.empty()) return;
  // Partners name each other, so exitOf also leads back: a stored 9 gives the clicked 5.
  const int clicked = exitOf(_steps.back());
  _steps.pop_back();
  if (_steps.empty()) {
    // The marks can change again now, and nodes kept from before would not follow them.
    _nodes.clear();
    return;
  }
  const int last = _steps.back();
  // Firing again turns the arrows back. It has to precede the deletion, because a one-way line
  // into a trigger is listed at the trigger until then, not at last.
  fireTrigger(clicked);
  _nodes.at(last).deleteOneConnectIndex(clicked);
  if (!isOneWay(last, clicked)) _nodes.at(clicked).deleteOneConnectIndex(last);
}

LevelDraft::NodeType LevelDraft::typeOf(int index) const {
  if (_wormHoles.contains(index)) return NodeType::NODE_TYPE_WORMHOLE;
  return _triggers.contains(index) ? NodeType::NODE_TYPE_TRIGGER : NodeType::NODE_TYPE_NORMAL;
}

bool LevelDraft::isSelected(int index) const {
  const auto node = _nodes.find(index);
  return std::ranges::count(_steps, index) > 0 ||
         (node != _nodes.end() && node->second.hasConnectedNode(_nodes));
}

NodePairs LevelDraft::pairs() const {
  NodePairs pairs = PairsOf(_nodes);
  for (const auto& [tail, head] : _directions) {
    pairs.try_emplace(KeyOf(tail, head), NodePair{.nodeIndex1 = tail, .nodeIndex2 = head, .twoWay = false});
  }
  return pairs;
}

OneStrokeLevelData LevelDraft::toLevel(int levelIndex) const {
  OneStrokeLevelData level{_nodes, _steps, levelIndex};
  // Undone clicks can leave nodes without lines. A wormhole end without lines stays if its partner
  // has some. The tests read _nodes because level.nodes shrinks meanwhile.
  std::erase_if(level.nodes, [&](const auto& entry) {
    const OneStrokeNode& node = entry.second;
    return !node.hasConnectedNode(_nodes) && !_nodes.at(node.exitIndex()).hasConnectedNode(_nodes);
  });
  for (const auto& [tail, head] : _startDirections) {
    if (level.nodes.contains(tail) && level.nodes.contains(head)) {
      // Lines that triggers left running from head to tail go back to the tail; where the arrow
      // already stands right, head lists none and nothing changes.
      level.nodes.at(head).reverseLinesTo(level.nodes.at(tail));
    }
  }
  return level;
}

void LevelDraft::dropWormHole(int index) {
  // The partner goes first, because exitOf needs the entry that the next line erases.
  _wormHoles.erase(exitOf(index));
  _wormHoles.erase(index);
}

int LevelDraft::exitOf(int index) const {
  const auto wormHole = _wormHoles.find(index);
  return wormHole == _wormHoles.end() ? index : wormHole->second;
}

OneStrokeNode& LevelDraft::createNode(int index) {
  // A wormhole never comes without its partner.
  for (const int each : {index, exitOf(index)}) {
    _nodes.try_emplace(each,
                       OneStrokeNode{.nodeIndex = each,
                                     .wormHoleIndex = _wormHoles.contains(each) ? exitOf(each) : kNoNode,
                                     .triggerToChangeDirection = _triggers.contains(each)});
  }
  return _nodes.at(index);
}

void LevelDraft::fireTrigger(int index) {
  if (!_triggers.contains(index)) return;
  _nodes.at(index).changeOneWayDirection(_nodes);
  // The declarations turn too, also those of pairs that have no lines yet.
  std::set<Direction> turned;
  for (const auto& [tail, head] : _directions) {
    turned.insert(tail == index || head == index ? Direction{head, tail} : Direction{tail, head});
  }
  _directions = std::move(turned);
}

}  // namespace qm::one_stroke
