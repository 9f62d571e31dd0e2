/*
 * Builds the level editor's page: the board, the title and message labels, two number fields and
 * the buttons. The labels, fields and two container objects go to OneStrokeLevelGenerator in a
 * Widgets struct, and it does the rest of the work. Each button just calls one of its methods.
 */
#include "games/one_stroke/editor/editor_scene.h"

#include "foundation/foundation.h"
#include "games/one_stroke/editor/level_generator.h"
#include "shell/screen/puzzle_table.h"

namespace qm::one_stroke {
namespace {

// The controls stand in three columns under the board.
Place Slot(int column, int row) { return Place::Center({(column - 1) * 348, -470 - row * 170}, {324, 144}); }

// Some Chinese characters come from the fallback font, which has no bold.
TextStyle Message(float size, Color color) { return {.size = size, .color = color, .font = Font::Medium}; }

// Both fields sit in row 0, beside the Load button: column 0 is centred at (-348, -470) and column
// 1 at (0, -470).
TextField& NumberField(SceneItem& parent, std::string name, int column, std::string placeholder) {
  constexpr int kMostDigits = 4;
  return theme::InputField(parent, std::move(name), Slot(column, 0), std::move(placeholder), kMostDigits);
}

}  // namespace

void BuildEditorScene() {
  using Editor = OneStrokeLevelGenerator;
  Object& page = theme::SetUpScene().page.Child("Editor", Place::Center({}, Canvas::kReferenceSize));
  page.Add<ScaleToFit>();
  const BoardView board = BoardView::Build(
      theme::Well(page, "Board", Place::Center({0, 160}, Vec2(PuzzleTable::kWellSide))).Obj());
  // Parent of the three mark buttons, so that the editor can show or hide them with one SetActive
  // call.
  Object& marks = page.Child("Marks");

  TextStyle toastStyle = Message(40, theme::kAmber);
  toastStyle.wrap = true;
  const Editor::Widgets widgets{
      .level = theme::Label(page, "Title", Place::TopBand(100, 50), {}, Message(64, Color::White())),
      // Up to three lines, for a message that says what is wrong with a file.
      .toast = theme::Label(page, "Toast", Place::Top({0, -220}, {1020, 136}), {}, toastStyle),
      .input1 = NumberField(page, "Input 1", 0, "Chapter / node"),
      .input2 = NumberField(page, "Input 2", 1, "Level / node"),
      .initButtons = marks,
      .undoButton = page.Child("Undo Slot")};
  // The widgets must exist by now, since the editor's constructor calls show(), which sets the
  // title and switches the marks and the undo slot. The buttons come afterwards because they
  // subscribe to this editor.
  auto& editor = page.Add<Editor>(board, widgets);

  const auto addButton = [&](SceneItem& parent, const char* label, const Place& place, Color color,
                             const char* icon, void (Editor::*action)()) {
    theme::TextButton(parent, label, place, label, color, icon).onClick.Subscribe(editor, action);
  };
  addButton(page, "Load", Slot(2, 0), theme::kChrome, "document", &Editor::load);
  addButton(marks, "Wormhole", Slot(0, 1), theme::kSky, "", &Editor::setWormHole);
  addButton(marks, "Trigger", Slot(1, 1), theme::kViolet, "", &Editor::setTrigger);
  addButton(marks, "One-way", Slot(2, 1), theme::kTeal, "", &Editor::setDirection);
  // Sits inside the undo slot, the object the editor switches on only while the level can be
  // edited.
  addButton(*widgets.undoButton, "Undo", Slot(0, 2), theme::kChrome, "undo", &Editor::unDo);
  addButton(page, "Clear", Slot(1, 2), theme::kCoral, "trash", &Editor::clear);
  addButton(page, "Save", Slot(2, 2), theme::kGreen, "save", &Editor::save);
}

}  // namespace qm::one_stroke
