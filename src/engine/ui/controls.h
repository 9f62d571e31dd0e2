#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/render/text.h"

namespace qm {

// Controls are behaviour only; whoever builds one gives it its looks.

// Makes its object's rectangle clickable.
class Button : public Component, public PointerHandler {
 public:
  static constexpr bool kCopyable = true;

  void OnClick(const PointerEvent& event) override;

  // While false it still blocks pointers but does not click.
  bool interactable = true;
  Event<> Clicked;
};

// A value chosen by pressing and dragging along the object's rectangle.
class Slider : public Component, public PointerHandler, public DragHandler {
 public:
  struct Parts {
    // Moved along the rectangle; a child anchored at its centre.
    Ref<Object> handle;
    // Its fill amount follows the value.
    Ref<Image> fill;
    FillMode direction = FillMode::LeftToRight;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
  };

  explicit Slider(const Parts& parts) : _parts(parts), _value(parts.min) {}

  float Value() const { return _value; }
  // 0 to 1.
  float Normalized() const;
  // Raises Changed if the value changes, unless told not to.
  void SetValue(float value, bool notify = true);
  void SetRange(float min, float max);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  bool interactable = true;
  Event<float> Changed;

 protected:
  void OnLayout() override;

 private:
  Parts _parts;
  float _value;
};

// Shows the chosen option in a label, and the list of options below itself when clicked.
class Dropdown : public Component, public PointerHandler {
 public:
  // The rows of the list are as large as the object, in the label's style on `rowPicture`.
  Dropdown(const Ref<Text>& label, std::vector<std::string> options, Picture rowPicture, Color rowColor = {});

  int Value() const { return _value; }
  void SetValue(int index, bool notify = true);

  void OnClick(const PointerEvent& event) override;

  Event<int> Changed;

 protected:
  void OnDisable() override { Close(); }

 private:
  void Close();

  Ref<Text> _label;
  std::vector<std::string> _options;
  Picture _rowPicture;
  Color _rowColor;
  int _value = 0;
  Ref<Object> _list;
};

}  // namespace qm
