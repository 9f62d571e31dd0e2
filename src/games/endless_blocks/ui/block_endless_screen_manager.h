#pragma once

#include <vector>

#include "shell/shell.h"

namespace qm::Quarnel {

// The endless puzzle's screen. Its menu has a card for each board in place of chapters.
class BlockEndlessScreenManager : public MinigameScreenManager {
 public:
  explicit BlockEndlessScreenManager(const MinigameView& view);

  void InitMenu() override;
  int Score() const override;

 private:
  std::vector<Ref<ButtonCustom>> _btnPlay;
};

}  // namespace qm::Quarnel
