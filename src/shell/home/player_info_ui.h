#pragma once

#include "engine/engine.h"
#include "foundation/core/singleton.h"

namespace qm {

// The player's avatar and name at the top of the home screen.
class PlayerInfoUI : public Singleton<PlayerInfoUI> {
 public:
  // Brings the scene's header up to date, if it has one.
  static void Refresh();

  PlayerInfoUI();

  void Init();

 protected:
  void OnStart() override { Init(); }

 private:
  Ref<Image> _avatar;
  Ref<Text> _txtName;
};

}  // namespace qm
