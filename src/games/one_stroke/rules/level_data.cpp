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
  return member == object.end() || member->is_null() ? fallback : member->get<T>();
}

Json ListOrNull(const std::vector<int>& list) { return list.empty() ? Json() : Json(list); }

void CheckLinks(const OneStrokeLevelData& level) {
  for (const auto& [index, node] : level.nodes) {
    const auto isOtherNode = [&](int other) {
      return other != node.nodeIndex && level.nodes.contains(other);
    };
    const bool paired = !node.isWormHole() || (isOtherNode(node.wormHoleIndex) &&
                                               level.nodes.at(node.wormHoleIndex).wormHoleIndex == index);
    if (!IsOnGrid(index) || !paired || !std::ranges::all_of(node.nextIndexsTwoWay, isOtherNode) ||
        !std::ranges::all_of(node.nextIndexsOneWay, isOtherNode)) {
      throw std::invalid_argument(fmt::format("node {} of level {} is faulty", index, level.levelIndex));
    }
  }
  if (!std::ranges::all_of(level.steps, IsOnGrid)) {
    throw std::invalid_argument(fmt::format("the solution of level {} leaves the grid", level.levelIndex));
  }
}

OneStrokeLevelData ReadLevel(const Json& json) {
  OneStrokeLevelData level{.steps = Member<std::vector<int>>(json, "2"),
                           .levelIndex = Member<int>(json, "3")};
  for (const Json& node : Member<Json>(json, "1")) {
    const int index = Member<int>(node, "1");
    level.nodes[index] = {.nodeIndex = index,
                          .nextIndexsTwoWay = Member<std::vector<int>>(node, "2"),
                          .nextIndexsOneWay = Member<std::vector<int>>(node, "3"),
                          .wormHoleIndex = Member<int>(node, "4", kNoNode),
                          .triggerToChangeDirection = Member<bool>(node, "5")};
  }
  CheckLinks(level);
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
