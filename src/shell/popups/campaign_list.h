#pragma once

#include <functional>
#include <vector>

#include "engine/engine.h"
#include "foundation/config/config_records.h"

namespace qm {

using PlayCampaign = std::function<void(const TicTacToeCampaignConfig&)>;

// One level of the campaign map: a lily pad, the stepping stones to the level before it, and some scenery.
class CampaignRowCellView : public Component {
 public:
  static constexpr float kHeight = 258;

  CampaignRowCellView();

  void SetData(int index, const TicTacToeCampaignConfig& data, PlayCampaign onPlayCampaign);
  // The lowest row has no level before it.
  void ShowTrail(bool shown) { _trail->SetActive(shown); }
  void OnPlay();

 private:
  void PlaceScenery(int index, bool reached);

  TicTacToeCampaignConfig _data;
  PlayCampaign _onPlayCampaign;
  Ref<Object> _trail;
  Ref<Object> _campaignCell;
  Ref<Object> _marker;
  Ref<Image> _scenery;
  Ref<Image> _ripple;
  Ref<Image> _imgBg;
  Ref<Image> _imgIconMode;
  Ref<Image> _imgLock;
  Ref<Text> _txtLevel;
  Ref<Text> _txtMode;
};

// Feeds the campaign's levels to a list on its object, the last level at the top.
class CampaignScroller : public Component {
 public:
  CampaignScroller() : _scroller(Add<VirtualList>()) {}

  // Opens on the player's level; a finished campaign opens at the top.
  void Init(PlayCampaign onPlayCampaign);

 private:
  Ref<VirtualList> _scroller;
  std::vector<TicTacToeCampaignConfig> _data;
};

}  // namespace qm
