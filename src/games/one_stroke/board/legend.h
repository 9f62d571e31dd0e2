#pragma once

#include "engine/engine.h"
#include "games/one_stroke/rules/stroke.h"

namespace qm::one_stroke {

// The line under the board that explains the newest thing in the figure.
class Legend : public Component {
 public:
  Legend();

  void Explain(const Stroke& stroke);

 private:
  Ref<Image> _icon;
  Ref<Text> _text;
};

}  // namespace qm::one_stroke
