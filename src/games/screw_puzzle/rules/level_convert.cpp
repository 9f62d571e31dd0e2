/*
 * Reads levels from their text form and writes them back. The text is a row of records, each with
 * a head such as "board:name" and, after a separator, a JSON body; ReadRecord adds one record to
 * the level. Faults travel upwards as LevelError and gain detail on the way: GetLevel adds the
 * record's number and ReadLevel the file's path. Only ReadLevel also checks that the level can be
 * played, so a caller of GetLevel gets values whose ranges have not been tested.
 */
#include "games/screw_puzzle/rules/level_convert.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/assets.h"
#include "games/screw_puzzle/rules/dimensions.h"
#include "platform/text.h"

namespace qm::ScrewPuzzle {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kRecordSeparator = "||";
constexpr std::string_view kBodySeparator = "~~";

// Beyond these the physics cannot make a body of a board.
constexpr float kMinScale = 0.1f;
constexpr float kMaxScale = 20;
constexpr float kMaxCoordinate = 1000;

// Only the text is lowered, so the word to compare with must be given in lower case.
bool IsWord(std::string_view text, std::string_view lowerCase) { return AsciiLower(text) == lowerCase; }

// A nested object that is missing or null reads as an empty one.
Json Nested(const Json& body, const char* key) {
  const auto found = body.find(key);
  return found == body.end() || found->is_null() ? Json::object() : *found;
}

// A coordinate that is missing reads as 0. A board without a scale therefore parses, and is turned
// down later by CheckPlace, as 0 is below kMinScale.
PositionData ReadVector(const Json& body, const char* key) {
  const Json vector = Nested(body, key);
  return {vector.value("x", 0.f), vector.value("y", 0.f), vector.value("z", 0.f)};
}

ColorData ReadColor(const Json& body) {
  const Json color = Nested(body, "color");
  return {color.value("r", 0.f), color.value("g", 0.f), color.value("b", 0.f), color.value("a", 0.f)};
}

ObjectPosition ReadPlace(const Json& body) {
  // Without this test a body that is a plain number would pass as an object with every field
  // missing.
  if (!body.is_object()) throw LevelError("an object is expected");
  return {ReadVector(body, "pos"), ReadVector(body, "scale"), ReadVector(body, "rot")};
}

// The index doubles as the BoardType. An unknown name gives -1, which CheckPlayable rejects.
int BoardIndex(std::string_view name) {
  const auto found = std::ranges::find(LevelConvert::boards, name);
  return found == LevelConvert::boards.end() ? -1 : static_cast<int>(found - LevelConvert::boards.begin());
}

void ReadRecord(std::string_view record, LevelData& level) {
  const auto parts = Split(record, kBodySeparator);
  const auto head = Split(parts[0], ':');
  // The body is parsed only after the tag is recognised, so a record of an unknown kind is skipped
  // whatever its body holds.
  const auto parseBody = [&parts] {
    if (parts.size() < 2) throw LevelError("the body is missing");
    return Json::parse(parts[1]);
  };
  const std::string_view tag = head[0];
  // A head without a colon is either the time or something to ignore, such as a blank record.
  if (head.size() == 1) {
    if (IsWord(tag, "time")) level.time = parseBody().get<int>();
    return;
  }

  const std::string_view name = head[1];
  if (IsWord(tag, "tut")) {
    const Json body = parseBody();
    level.tuts.push_back({ReadPlace(body), body.value("step", 0)});
  } else if (IsWord(tag, "board")) {
    const Json body = parseBody();
    // A board without a bomb still gets a BombData, with zeros in every field.
    level.board.push_back({ReadPlace(body), body.value("layer", 0), ReadColor(body),
                           BombData{ReadPlace(Nested(body, "bomb"))}, BoardIndex(name)});
  } else if (IsWord(tag, "slot")) {
    const Json body = parseBody();
    level.slots.push_back({ReadPlace(body), body.value("hasNail", false), body.value("hasLock", false)});
  } else if (IsWord(tag, "spr") && IsWord(name, "key")) {
    const Json body = parseBody();
    // A level holds one key, one ad and one time, so a later record replaces an earlier one.
    // Boards, slots, hints and tutorial steps pile up in the order of the text.
    level.key = KeyData{ReadPlace(body), body.value("layer", 0), ReadColor(body)};
  } else if (IsWord(tag, "savable") && IsWord(name, "ad")) {
    level.ad = SaveAbleAd{ReadPlace(parseBody())};
  } else if (IsWord(tag, "hint")) {
    const Json body = parseBody();
    level.hints.push_back({ReadPlace(body), body.value("hintId", 0)});
  }
}

// Four decimals, and none for a whole number.
Json Number(float value) {
  // The rounding is done in double, as a float 0.1 widened directly would be written with a tail
  // of stray digits. So 0.123456 becomes 0.1235 and 2.0 becomes 2. A whole value has to fit an
  // int.
  const double rounded = std::round(double{value} * 1e4) / 1e4;
  return rounded == std::floor(rounded) ? Json(static_cast<int>(rounded)) : Json(rounded);
}

Json Body(const ObjectPosition& place, const Json& ownFields = Json::object()) {
  const auto vector = [](const PositionData& v) {
    return Json{{"x", Number(v.x)}, {"y", Number(v.y)}, {"z", Number(v.z)}};
  };
  Json body{{"pos", vector(place.pos)}, {"scale", vector(place.scale)}, {"rot", vector(place.rot)}};
  // The object's own fields follow the three shared ones, and would overwrite them if they had the
  // same name.
  body.update(ownFields);
  return body;
}

Json ColorJson(const ColorData& c) {
  return {{"r", Number(c.r)}, {"g", Number(c.g)}, {"b", Number(c.b)}, {"a", Number(c.a)}};
}

void CheckPosition(const ObjectPosition& place) {
  for (const float coordinate : {place.pos.x, place.pos.y, place.rot.z}) {
    // Written as a negated test so that NaN, which fails every comparison, is rejected too.
    if (!(std::abs(coordinate) <= kMaxCoordinate)) throw LevelError("a position is out of range");
  }
}

void CheckPlace(const ObjectPosition& place) {
  for (const float scale : {place.scale.x, place.scale.y}) {
    // The size is tested without its sign, because a negative scale is a valid way to mirror a
    // board.
    if (!(std::abs(scale) >= kMinScale && std::abs(scale) <= kMaxScale))
      throw LevelError("a scale is out of range");
  }
  CheckPosition(place);
}

void CheckPlayable(const LevelData& level) {
  if (level.board.empty()) throw LevelError("it has no board");
  std::set<int> layers;
  for (const BoardData& board : level.board) {
    if (board.type < 0) throw LevelError("a board has an unknown name");
    CheckPlace(board);
    // The zeros of an absent bomb would fail the scale test, so it is checked only if it exists.
    if (board.bomb.Exists()) CheckPlace(board.bomb);
    layers.insert(board.layer);
  }
  // Distinct values count, not their size: layers 1, 5, 5 and 9 make three.
  if (std::ssize(layers) > kMaxLayers)
    throw LevelError(fmt::format("it has more than {} layers", kMaxLayers));
  for (const SlotData& slot : level.slots) CheckPlace(slot);
  if (level.key) CheckPlace(*level.key);
  // Hints and the ad need only a valid position; their scale is not tested.
  for (const HintData& hint : level.hints) CheckPosition(hint);
  if (level.ad) CheckPosition(*level.ad);
}

}  // namespace

LevelData LevelConvert::GetLevel(std::string_view data) {
  LevelData level;
  int number = 0;
  for (const std::string_view record : Split(data, kRecordSeparator)) {
    ++number;
    try {
      ReadRecord(record, level);
    } catch (const std::exception& fault) {
      throw LevelError(fmt::format("record {}: {}", number, fault.what()));
    }
  }
  return level;
}

std::string LevelConvert::GetText(const LevelData& level) {
  // The line break belongs to the body: in front of a head it would hide the record.
  std::string text;
  // The separator goes in front of each record but the first, so the text neither begins nor ends
  // with one.
  const auto write = [&text](std::string_view head, const Json& body) {
    text +=
        fmt::format("{}{}{}{}\n", text.empty() ? "" : kRecordSeparator, head, kBodySeparator, body.dump());
  };
  for (const BoardData& board : level.board) {
    write(
        fmt::format("board:{}", boards.at(board.type)),
        Body(board, {{"layer", board.layer}, {"color", ColorJson(board.color)}, {"bomb", Body(board.bomb)}}));
  }
  for (const SlotData& slot : level.slots) {
    write("slot:slot", Body(slot, {{"hasNail", slot.hasNail}, {"hasLock", slot.hasLock}}));
  }
  if (level.key) {
    write("spr:key", Body(*level.key, {{"layer", level.key->layer}, {"color", ColorJson(level.key->color)}}));
  }
  if (level.ad) write("savable:ad", Body(*level.ad));
  for (const HintData& hint : level.hints) write("hint:hint", Body(hint, {{"hintId", hint.hintId}}));
  for (const TutorialStep& tut : level.tuts) write("tut:step", Body(tut, {{"step", tut.step}}));
  // The body here is a bare number, not an object, which is how ReadRecord expects it. A time of 0
  // is left out.
  if (level.time != 0) write("time", level.time);
  return text;
}

std::string LevelPath(int level) { return fmt::format("ScrewPuzzleData/data_{}.txt", level); }

LevelData ReadLevel(int level) {
  const std::string path = LevelPath(level);
  try {
    const auto text = Assets::Read(path);
    if (!text) throw LevelError("the file is missing");
    LevelData data = LevelConvert::GetLevel(*text);
    // Has to come before the level is handed out, since BoardShape::Placed turns the type into a
    // BoardType without a test of its own.
    CheckPlayable(data);
    return data;
  } catch (const LevelError& fault) {
    // The message then reads like "ScrewPuzzleData/data_7.txt: record 3: the body is missing".
    throw LevelError(fmt::format("{}: {}", path, fault.what()));
  }
}

}  // namespace qm::ScrewPuzzle
