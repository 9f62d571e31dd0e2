/*
 * Turns chapters into JSON and back, and checks that a level's figure hangs together. Reading and
 * writing mirror each other, so a member renumbered on one side must be renumbered on the other.
 * Reading checks only the JSON's shape and types; Fault judges the content in a separate call.
 */
#include "games/one_stroke/rules/level_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace qm::one_stroke {
namespace {

using Json = nlohmann::ordered_json;

// A member that is absent or null reads as `fallback`.
template <class T>
T Member(const Json& object, const char* name, T fallback = {}) {
  if (!object.is_object()) throw std::invalid_argument("expected an object");
  const auto member = object.find(name);
  // get throws when the value has the wrong type. With T as Json the default fallback is null, and
  // a loop over null does nothing, so an absent list of nodes or levels reads as empty.
  return member == object.end() || member->is_null() ? fallback : member->get<T>();
}

// Member reads the null back as an empty list.
Json ListOrNull(const std::vector<int>& list) { return list.empty() ? Json() : Json(list); }

OneStrokeLevelData ReadLevel(const Json& json) {
  OneStrokeLevelData level{.steps = Member<std::vector<int>>(json, "2"),
                           .levelIndex = Member<int>(json, "3")};
  for (const Json& node : Member<Json>(json, "1")) {
    const int index = Member<int>(node, "1");
    // The node is filed under its own member "1", not its JSON key, and a later node with the same
    // index replaces an earlier one. An absent partner becomes kNoNode because 0 is a real grid
    // point.
    level.nodes[index] = {.nodeIndex = index,
                          .nextIndexsTwoWay = Member<std::vector<int>>(node, "2"),
                          .nextIndexsOneWay = Member<std::vector<int>>(node, "3"),
                          .wormHoleIndex = Member<int>(node, "4", kNoNode),
                          .triggerToChangeDirection = Member<bool>(node, "5")};
  }
  return level;
}

Json WriteLevel(const OneStrokeLevelData& level) {
  Json nodes = Json::object();
  for (const auto& [index, node] : level.nodes) {
    nodes[std::to_string(index)] = {{"1", node.nodeIndex},
                                    {"2", ListOrNull(node.nextIndexsTwoWay)},
                                    {"3", ListOrNull(node.nextIndexsOneWay)},
                                    {"4", node.wormHoleIndex},
                                    {"5", node.triggerToChangeDirection}};
  }
  return {{"1", nodes}, {"2", level.steps}, {"3", level.levelIndex}};
}

}  // namespace

// Returns the first fault met, taking the nodes in index order and then the solution.
std::optional<std::string> OneStrokeLevelData::Fault() const {
  for (const auto& [index, node] : nodes) {
    if (!IsOnGrid(index)) return fmt::format("has node {}, which is off the grid", index);
    const auto isOtherNode = [&](int other) { return other != index && nodes.contains(other); };
    for (const auto* list : {&node.nextIndexsTwoWay, &node.nextIndexsOneWay}) {
      const auto stray = std::ranges::find_if_not(*list, isOtherNode);
      if (stray == list->end()) continue;
      if (*stray == index) return fmt::format("has a line from node {} to itself", index);
      return fmt::format("has a line from node {} to node {}, which is not in its figure", index, *stray);
    }
    // Partners must name each other: if node 3 names 7 but 7 names 8, node 3 is reported.
    // isOtherNode is tested first because at would throw for a node the figure lacks.
    if (node.isWormHole() &&
        (!isOtherNode(node.wormHoleIndex) || nodes.at(node.wormHoleIndex).wormHoleIndex != index)) {
      return fmt::format("has wormhole {} without its partner {}", index, node.wormHoleIndex);
    }
  }
  if (!std::ranges::all_of(steps, IsOnGrid)) return "has a solution that leaves the grid";
  return std::nullopt;
}

OneStrokeChapterData OneStrokeChapterData::FromJson(std::string_view text) {
  const Json json = Json::parse(text);
  OneStrokeChapterData chapter{.chapterIndex = Member<int>(json, "1")};
  for (const Json& level : Member<Json>(json, "2")) chapter.levels.push_back(ReadLevel(level));
  return chapter;
}

std::string OneStrokeChapterData::ToJson() const {
  Json list = Json::array();
  for (const auto& level : levels) list.push_back(WriteLevel(level));
  return Json{{"1", chapterIndex}, {"2", list}}.dump();
}

}  // namespace qm::one_stroke
