#pragma once

#include "shell/popups/shell_popup.h"

namespace qm {

// One row of the leaderboard.
class LeaderboardInfoCell : public Component {
 public:
  static constexpr float kHeight = 149;

  LeaderboardInfoCell();

  void SetData(int index, const LeaderboardInfoConfig& data);

 private:
  Ref<Image> _imgMedal;
  Ref<Image> _imgAvatar;
  Ref<Text> _txtRank;
  Ref<Text> _txtName;
  Ref<Text> _txtScore;
};

// Feeds the built-in rows, in their stored order, to a list on its object.
class LeaderboardScroller : public Component {
 public:
  LeaderboardScroller() : _scroller(Add<VirtualList>()) {}

  void Init();

 private:
  Ref<VirtualList> _scroller;
};

// The scrolling list of best players.
class PopupLeaderboard : public LoadedPopup<PopupLeaderboard> {
 public:
  static constexpr char kView[] = "Prefabs/Popups/Leaderboard/Popup Leaderboard";

  static void Show();

  PopupLeaderboard();

  void OnBack() { Disable(); }

 private:
  Ref<LeaderboardScroller> _scroller;
};

}  // namespace qm
