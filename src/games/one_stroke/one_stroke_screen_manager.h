#pragma once

#include "shell/screen/chapter_screen_manager.h"

namespace qm::one_stroke {

// The chapter screen of One Stroke, the one game that counts restarts.
class OneStrokeScreenManager : public ChapterScreenManager {
 public:
  static constexpr int kRestartsPerLevel = 3;

  explicit OneStrokeScreenManager(const MinigameView& view);

  void InitTopUI(int chapter) override;
};

}  // namespace qm::one_stroke
