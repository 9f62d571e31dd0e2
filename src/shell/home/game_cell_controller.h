/*
 * A game card that keeps its own config entry and passes itself to the callback when clicked.
 */
#pragma once

#include <functional>

#include "engine/engine.h"
#include "foundation/config/config_records.h"

namespace qm {

// One game's card on the home screen.
class GameCellController : public Component {
 public:
  using Callback = std::function<void(GameCellController&)>;

  // The home screen's grid takes this as its cell size, so card and cell change together.
  static constexpr Vec2 kSize{312, 380};

  GameCellController();

  void Init(const GameInfoConfig& entry, Callback onClick);
  void OnClick();

  GameInfoConfig config;

 private:
  Callback _onClick;
  Ref<Image> _imgTitleGame;
  Ref<Image> _imgMainGame;
  Ref<Object> _imgNew;
  Ref<Text> _txtName;
};

}  // namespace qm
