/*
 * Edits a UTF-8 string and draws it with a caret. The input handlers change `_text`, `_caretAt` or
 * `_composition` and then call Refresh, which rebuilds the label and restarts the blink; OnLayout
 * places the caret and slides the label inside its clipping view. `_caretAt` must stay within
 * `_text` and between whole characters, since inserting and erasing start from it.
 */
#include "engine/ui/text_field.h"

#include "engine/core/utf8.h"
#include "engine/input/clipboard.h"
#include "engine/time/time.h"

namespace qm {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kPlaceholderAlpha = 0.45f;
constexpr Vec2 kCaretEms{0.07f, 1.1f};

}  // namespace

TextField::TextField(TextFieldStyle style) : _style(std::move(style)) {
  TextStyle text = _style.text;
  text.fit = false;
  text.wrap = _style.multiline;
  if (_style.multiline) text.verticalAlign = VerticalAlign::Top;

  // Accents, tails and the caret reach a little beyond the text's own box.
  const float overhang = text.size / 4;
  const Insets& pad = _style.padding;
  // The view grows by the overhang and the label is set in by as much, so the text keeps its
  // padding: at size 40 with padding 24 the view starts at 14 and the label at 24.
  _view = Child("View", Place::Fill({pad.left - overhang, pad.top - overhang, pad.right - overhang,
                                     pad.bottom - overhang}));
  _view->SetClipping(true);
  _label = _view->Child("Text", Place::Fill(overhang)).Add<Text>("", text);
  _caret = _label->Child("Caret", Place::Center({0, 0}, kCaretEms * text.size)).Add<Image>(text.color);
  text.color.a *= kPlaceholderAlpha;
  text.fit = true;
  _placeholder = _view->Child("Placeholder", Place::Fill(overhang)).Add<Text>(_style.placeholder, text);
  Refresh();
}

void TextField::SetText(std::string text) {
  _text = std::move(text);
  _caretAt = _text.size();
  Refresh();
}

void TextField::Focus() { SetFocus(this); }

bool TextField::HasFocus() const { return Focused() == Ref<Component>(Get<TextField>()); }

void TextField::OnPointerDown(const PointerEvent& event) {
  // During composition the label holds more than `_text`, so a byte found in it could not serve as
  // the caret's offset.
  if (_composition.empty()) _caretAt = _label->ByteAt(_label->ToLocal(event.world));
  Focus();
  Refresh();
}

void TextField::OnKey(std::string_view name) {
  // While the input method composes, the keys are its own.
  if (!_composition.empty()) return;
  const Vec2 lineUp(0, _style.text.size * _style.text.lineSpacing);
  if (name == "Backspace") return Erase(utf8::Previous(_text, _caretAt), _caretAt);
  if (name == "Delete") return Erase(_caretAt, utf8::Next(_text, _caretAt));
  if (name == "Paste") return OnText(Clipboard::Text());
  if (name == "Escape") return SetFocus(nullptr);
  if (name == "Return" || name == "Keypad Enter") {
    if (_style.multiline) return OnText("\n");
    // The focus goes first, so a Submitted handler that focuses the field again is not undone.
    SetFocus(nullptr);
    return Submitted(std::string(_text));
  }
  if (name == "Left") _caretAt = utf8::Previous(_text, _caretAt);
  if (name == "Right") _caretAt = utf8::Next(_text, _caretAt);
  if (name == "Up") _caretAt = _label->ByteAt(_label->CaretPosition(_caretAt) + lineUp);
  if (name == "Down") _caretAt = _label->ByteAt(_label->CaretPosition(_caretAt) - lineUp);
  if (name == "Home") _caretAt = 0;
  if (name == "End") _caretAt = _text.size();
  Refresh();
}

void TextField::OnText(std::string_view text) {
  const size_t sizeBefore = _text.size();
  int length = utf8::Length(_text);
  for (size_t at = 0; at < text.size() && (_style.maxLength <= 0 || length < _style.maxLength);) {
    const size_t next = utf8::Next(text, at);
    const std::string_view character = text.substr(at, next - at);
    const char32_t code = utf8::Decode(character);
    const bool printable =
        (code >= ' ' && code != 0x7f && code != utf8::kInvalid) || (code == '\n' && _style.multiline);
    // A minus goes in only at the start and only if none stands there. Refused characters are
    // skipped and the rest still enter, so "-1a2" in an empty numeric field gives "-12".
    const bool numeric =
        (code >= '0' && code <= '9') || (code == '-' && _caretAt == 0 && !_text.starts_with('-'));
    if (_style.numeric ? numeric : printable) {
      _text.insert(_caretAt, character);
      _caretAt += character.size();
      ++length;
    }
    at = next;
  }
  _composition.clear();
  Refresh();
  // This method only inserts, so an equal size means nothing was accepted. Handlers get a copy,
  // which stays whole if one of them calls SetText.
  if (_text.size() != sizeBefore) Changed(std::string(_text));
}

void TextField::OnComposition(std::string_view text) {
  _composition = text;
  Refresh();
}

void TextField::OnKeyboardFocus(bool focused) {
  _composition.clear();
  Refresh();
  if (!focused) EditEnded(std::string(_text));
}

void TextField::OnDisable() {
  if (HasFocus()) SetFocus(nullptr);
}

void TextField::Erase(size_t from, size_t to) {
  if (from == to) return;
  _text.erase(from, to - from);
  _caretAt = from;
  Refresh();
  Changed(std::string(_text));
}

void TextField::Refresh() {
  _label->SetPlainText(std::string(_text).insert(_caretAt, _composition));
  // The label is tested rather than `_text`, so composed text hides the placeholder too.
  _placeholder->SetActive(_label->GetText().empty());
  _blinkStart = Time::UnscaledNow();
}

// Shows the caret, and slides the text so that the caret stays in view.
void TextField::OnLayout() {
  const bool focused = HasFocus();
  _caret->SetActive(focused);
  if (!focused) return _label->SetPosition(Vec2(0));
  _caret->SetEnabled(std::fmod(Time::UnscaledNow() - _blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
  const Vec2 caret = _label->CaretPosition(_caretAt + _composition.size());
  _caret->SetLocalPosition(caret);

  const Rect box = _label->LocalRect();
  const float below = _style.multiline ? box.min.y - (caret.y - _style.text.size / 2) : 0;
  // The shift is zero while the caret is in the box. With a right edge of 100 and the caret at 130
  // the label moves 30 left; in a multiline field, a caret reaching 20 below the box moves it 20
  // up.
  _label->SetPosition({box.Clamp(caret).x - caret.x, std::max(below, 0.0f)});
}

}  // namespace qm
