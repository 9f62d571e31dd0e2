#include "games/one_stroke/editor/level_generator.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "games/one_stroke/one_stroke_level_manager.h"
#include "platform/text.h"

namespace qm::one_stroke {
namespace {

constexpr float kToastSeconds = 3;

constexpr const char* kNoLevelTitle = "请先加载关卡";  // Load a level first.
constexpr const char* kTitle = "第 {} 章节第 {} 关";   // Chapter N, level M.
constexpr const char* kLoaded = "关卡数据加载成功";    // Level loaded.
constexpr const char* kNewLevel =
    "还没有该关卡数据， 你可以开始重新设计了";            // No such level yet; start designing.
constexpr const char* kLoadFirst = "请先设置加载的关卡";  // Choose the level to load first.
constexpr const char* kClearFirst = "要修改这个关卡，请先清除之前的数据";   // Clear this level to change it.
constexpr const char* kCleared = "数据清除成功，可以开始重新设计这个关卡";  // Cleared; design it afresh.
constexpr const char* kUnfinished =
    "保存失败，你还没有设计完该关卡，无法保存";            // Not saved: nothing is drawn.
constexpr const char* kSaved = "保存成功 第{}章节第{}关";  // Saved chapter N, level M.
constexpr const char* kSaveFailed = "保存失败";            // Not saved.
constexpr const char* kBadNodes =
    "节点编号须在 0 到 80 之间，且不能相同";  // Nodes are 0 to 80, and must differ.
// The chapter file cannot be read, and is left as it is: why.
constexpr const char* kUnreadable = "章节文件无法读取，未作任何改动：{}";
// This level is faulty (why); clear it to design it afresh.
constexpr const char* kFaultyLevel = "该关卡数据有误（{}），清除后可重新设计";
// Appended: these other levels are faulty, and a save keeps them as they are.
constexpr const char* kFaultyOthers = "；第 {} 关数据有误，保存时原样保留";

int TakeNumber(TextField& field) {
  const int number = WholeNumber(field.GetText()).value_or(-1);
  field.SetText({});
  return number;
}

}  // namespace

OneStrokeLevelGenerator::OneStrokeLevelGenerator(const BoardView& board, const Widgets& widgets)
    : _board(board), _widgets(widgets) {
  for (int index = 0; index < kGridPoints; ++index) {
    auto& node = board.nodesPanel->Child({}).Add<OnstrokeGeneratorNodeController>(board.area, index);
    node.Pressed.Subscribe(*this, &OneStrokeLevelGenerator::gotoIndex);
    _nodeControllers.emplace_back(node);
  }
  show();
}

void OneStrokeLevelGenerator::init() {
  _chapterData.reset();
  _draft = {};
  _isOriData = false;
}

void OneStrokeLevelGenerator::initAccordingNodes(const OneStrokeLevelData& level) {
  _draft = LevelDraft(level);
  _isOriData = true;
}

void OneStrokeLevelGenerator::load() {
  const auto [chapter, level] = takeInputs();
  init();
  if (chapter < 0 || level < 0) {
    showToast(kLoadFirst);
  } else {
    loadChapter(chapter, level);
  }
  show();
}

void OneStrokeLevelGenerator::loadChapter(int chapter, int level) {
  auto [stored, fault] = OneStrokeLevelManager::ReadChapterFile(chapter);
  if (!fault.empty()) return showToast(fmt::format(kUnreadable, fault));
  _chapterData = std::move(stored).value_or(OneStrokeChapterData{});
  // Saving goes by this number, and must not land in another chapter's file.
  _chapterData->chapterIndex = chapter;
  _levelIndex = level;

  std::string message = kNewLevel;
  std::vector<int> faultyOthers;
  for (const OneStrokeLevelData& each : _chapterData->levels) {
    const auto levelFault = each.Fault();
    if (each.levelIndex != level) {
      if (levelFault) faultyOthers.push_back(each.levelIndex);
    } else if (levelFault) {
      // Locked with nothing drawn: there is no figure to show, and a save keeps the stored one.
      _draft = {};
      _isOriData = true;
      message = fmt::format(kFaultyLevel, *levelFault);
    } else {
      initAccordingNodes(each);
      message = kLoaded;
    }
  }
  if (!faultyOthers.empty()) message += fmt::format(kFaultyOthers, fmt::join(faultyOthers, "、"));
  showToast(std::move(message));
}

void OneStrokeLevelGenerator::clear() {
  if (!_chapterData) return showToast(kLoadFirst);
  _draft = {};
  _isOriData = false;
  showToast(kCleared);
  show();
}

void OneStrokeLevelGenerator::save() {
  if (_draft.steps().empty()) return showToast(kUnfinished);
  // The file as it is now, whatever happened to it since the load: this level is replaced, and every other
  // one is kept as it is stored, faulty or not.
  auto [stored, fault] = OneStrokeLevelManager::ReadChapterFile(_chapterData->chapterIndex);
  if (!fault.empty()) return showToast(fmt::format(kUnreadable, fault));
  OneStrokeChapterData chapter = std::move(stored).value_or(OneStrokeChapterData{});
  chapter.chapterIndex = _chapterData->chapterIndex;
  std::erase_if(chapter.levels, [&](const auto& level) { return level.levelIndex == _levelIndex; });
  const OneStrokeLevelData level = _draft.toLevel(_levelIndex);
  chapter.levels.push_back(level);
  std::ranges::stable_sort(chapter.levels, {}, &OneStrokeLevelData::levelIndex);
  if (!OneStrokeLevelManager::saveChapterDataToGenerator(chapter)) return showToast(kSaveFailed);

  showToast(fmt::format(kSaved, chapter.chapterIndex, _levelIndex));
  _chapterData = std::move(chapter);
  initAccordingNodes(level);
  show();
}

void OneStrokeLevelGenerator::unDo() {
  if (isEditable()) _draft.unDo();
  show();
}

void OneStrokeLevelGenerator::setWormHole() {
  const auto [first, second] = takeInputs();
  reportMark(_draft.setWormHole(first, second));
}

void OneStrokeLevelGenerator::setTrigger() { reportMark(_draft.setTrigger(takeInputs().first)); }

void OneStrokeLevelGenerator::setDirection() {
  const auto [tail, head] = takeInputs();
  reportMark(_draft.setDirection(tail, head));
}

void OneStrokeLevelGenerator::gotoIndex(int nodeIndex) {
  if (!isEditable()) return showToast(_chapterData ? kClearFirst : kLoadFirst);
  if (_draft.gotoIndex(nodeIndex)) show();
}

std::pair<int, int> OneStrokeLevelGenerator::takeInputs() {
  return {TakeNumber(*_widgets.input1), TakeNumber(*_widgets.input2)};
}

void OneStrokeLevelGenerator::reportMark(bool accepted) {
  if (!accepted) showToast(kBadNodes);
  show();
}

void OneStrokeLevelGenerator::show() {
  _widgets.level->SetText(_chapterData ? fmt::format(kTitle, _chapterData->chapterIndex, _levelIndex)
                                       : kNoLevelTitle);
  _widgets.initButtons->SetActive(isEditable() && _draft.steps().empty());
  _widgets.undoButton->SetActive(isEditable());
  for (const auto& node : _nodeControllers) node->Show(_draft);

  const NodePairs pairs = _draft.pairs();
  std::erase_if(_nodeLines, [&](const auto& entry) {
    if (!pairs.contains(entry.first)) entry.second->Destroy();
    return !entry.second;
  });
  for (const auto& [key, pair] : pairs) {
    auto& view = _nodeLines[key];
    if (!view) view = _board.nodeLinesPanel->Child({}).Add<OneStrokeGeneratorLines>(_board.area, pair);
    view->Show(pair);
  }
}

void OneStrokeLevelGenerator::showToast(std::string message) {
  _widgets.toast->SetText(std::move(message));
  After(kToastSeconds, [this] { cancelToast(); });
}

}  // namespace qm::one_stroke
