#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/render/text.h"

namespace qm {

struct TextFieldStyle {
  TextStyle text{.align = Align::Left};
  // Shown faintly while the field is empty.
  std::string placeholder;
  Insets padding{24, 12, 24, 12};
  // In characters; 0 is no limit.
  int maxLength = 0;
  bool multiline = false;
  // Only digits and a leading minus.
  bool numeric = false;
};

// Editable plain text in its object's rectangle, with a caret, paste and composed input. It makes its own
// label and caret; the background is the builder's.
class TextField : public Component, public PointerHandler, public KeyboardHandler {
 public:
  explicit TextField(TextFieldStyle style = {});

  const std::string& GetText() const { return _text; }
  // Raises nothing, and is not held to the length limit.
  void SetText(std::string text);
  void Focus();
  bool HasFocus() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnKey(std::string_view name) override;
  void OnText(std::string_view text) override;
  void OnComposition(std::string_view text) override;
  void OnKeyboardFocus(bool focused) override;

  Event<const std::string&> Changed;
  // Return was pressed in a single-line field.
  Event<const std::string&> Submitted;
  // The field lost the focus, by Return too.
  Event<const std::string&> EditEnded;

 protected:
  void OnDisable() override;
  void OnLayout() override;

 private:
  void Erase(size_t from, size_t to);
  void Refresh();

  TextFieldStyle _style;
  std::string _text;
  std::string _composition;
  // A byte offset into the text.
  size_t _caretAt = 0;
  double _blinkStart = 0;
  Ref<Object> _view;
  Ref<Text> _label;
  Ref<Text> _placeholder;
  Ref<Image> _caret;
};

}  // namespace qm
