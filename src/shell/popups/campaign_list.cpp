/*
 * Lays the campaign out as a winding path in a virtual list whose first row is the highest level.
 * CampaignScroller keeps a reversed copy of the configs and binds a row view to an index when that
 * row is shown. The index decides where the pad, stones and plants go, while the level compared
 * with the saved progress decides whether the pad looks locked, current or past. A tap travels
 * from the pad through the row's stored callback to the owner of the list.
 */
#include "shell/popups/campaign_list.h"

#include "foundation/foundation.h"
#include "foundation/helpers/rect_transform_helper.h"
#include "services/call_if_set.h"
#include "shell/widgets/cell_button.h"
#include "shell/widgets/decor.h"

namespace qm {
namespace {

// Horizontal pad offsets, repeated every six rows. Neighbours differ by 200, also where the
// pattern wraps from -100 back to -300, so the path has no jump.
constexpr std::array kSway{-300.0f, -100.0f, 100.0f, 300.0f, 100.0f, -100.0f};
// By TTTGameplayMode.
constexpr std::array kModeIcons{"Art/Campaign/mode_normal.svg", "Art/Campaign/mode_time.svg",
                                "Art/Campaign/mode_random.svg"};
// How far along the way to the next pad each stepping stone lies.
constexpr std::array kStones{0.41f, 0.51f, 0.61f};
// Equal to the footer height in popup_campaign.cpp. Change both together, or the list and the
// footer no longer meet.
constexpr float kBottomOffset = 200;
constexpr float kListPadding = 50;

// The index must not be negative: it is converted to unsigned for the modulo, so -1 would not give
// the last entry. PlaceScenery therefore finds the row above by adding five instead of subtracting
// one.
float SwayOf(int index) { return kSway[index % kSway.size()]; }
int ReachedLevel() { return DataGameSave::data.DataTicTacToeCampaignSave.currentLevel; }

}  // namespace

CampaignRowCellView::CampaignRowCellView() {
  _ripple = theme::Sprite(*this, "Ripple", Place::Center({0, 0}, {170, 68}), "Art/Campaign/ripple.svg",
                          Color::White(0.12f));
  _scenery = theme::Sprite(*this, "Scenery", Place::Center({0, 0}, {190, 190}), {});
  _trail = Child("Trail");
  for (size_t i = 0; i < kStones.size(); ++i)
    theme::Sprite(*_trail, "Stone", Place::Center({0, 0}, {20, 20}), Picture::Disc());

  _campaignCell = Child("Level", Place::Center({0, 0}, {250, 250}));
  _campaignCell->Add<CellButton>().Clicked.Subscribe(*this, &CampaignRowCellView::OnPlay);
  _imgBg = theme::Sprite(*_campaignCell, "Pad", Place::Fill(), {});
  _txtLevel =
      theme::Label(*_campaignCell, "Number", Place::Center({0, 8}, {150, 90}), "", theme::Heading(76));
  _txtMode = theme::Label(*_campaignCell, "Board", Place::Center({0, -52}, {150, 44}), "",
                          theme::Ink(36, theme::kNightBottom));
  _imgLock = theme::Sprite(*_campaignCell, "Lock", Place::Center({0, -10}, {84, 84}), theme::Icon("lock"),
                           theme::kMist);
  _imgIconMode = theme::Sprite(*_campaignCell, "Mode", Place::Center({98, 66}, {80, 80}), {});
  _marker = _campaignCell->Child("Marker");
  Bob(theme::Sprite(*_marker, "Frog", Place::Center({0, 0}, {140, 140}), "Art/Result/frog_happy.svg"), 10,
      0.7f);
}

// Writes both outcomes of each state, so a view can be handed another level without keeping traces
// of the previous one.
void CampaignRowCellView::SetData(int index, const TicTacToeCampaignConfig& data,
                                  PlayCampaign onPlayCampaign) {
  _data = data;
  _onPlayCampaign = std::move(onPlayCampaign);
  // With level 5 reached, level 6 is locked, level 5 carries the frog and level 4 gets the past
  // pad. Once the progress exceeds the last level, no row is current.
  const bool locked = data.level > ReachedLevel();
  const bool current = data.level == ReachedLevel();
  _campaignCell->SetPosition({SwayOf(index), 0});
  _txtLevel->SetText(locked ? "" : std::to_string(data.level));
  _txtMode->SetText(locked ? "" : data.board);
  _imgIconMode->SetPicture(kModeIcons.at(static_cast<size_t>(data.campaignMode)));
  _imgBg->SetPicture(locked    ? "Art/Campaign/pad_locked.svg"
                     : current ? "Art/Campaign/pad_current.svg"
                               : "Art/Campaign/pad_past.svg");
  _imgLock->SetActive(locked);
  _marker->SetActive(current);
  PlaceScenery(index, !locked);
}

// Positions are relative to this row, and the next row's pad lies one row height lower. For index
// 0 the trail runs from (-300, 0) to (-100, -258), which puts the first stone at about (-218,
// -106).
void CampaignRowCellView::PlaceScenery(int index, bool reached) {
  const Vec2 here{SwayOf(index), 0};
  const Vec2 below{SwayOf(index + 1), -kHeight};
  for (size_t i = 0; i < kStones.size(); ++i) {
    // Relies on the trail holding just the stones, in the order in which the constructor made
    // them.
    Object& stone = _trail->ChildAt(static_cast<int>(i));
    stone.SetPosition(Lerp(here, below, kStones[i]));
    stone.Get<Image>()->SetColor(reached ? theme::kPanel : Color::White(0.25f));
  }
  // The mode and the frog keep to the corners of the pad that the stones do not cross.
  const float above = SwayOf(index + static_cast<int>(kSway.size()) - 1);
  // At index 0 the path leaves to the right and also arrives from the right, so both the mode icon
  // and the frog go to the left of the pad.
  _imgIconMode->SetPosition({below.x < here.x ? 100 : -100, -58});
  _marker->SetPosition({above < here.x ? 116 : -116, 48});
  // The plants stand on the side that the path has left free.
  const float side = here.x < 0 ? 1 : -1;
  // True just for the rows at -300 and 300, which leave enough room for reeds. Of the other rows,
  // those with index 1, 5, 13 and so on get a lotus.
  const bool wide = std::abs(here.x) > 200;
  _scenery->SetActive(wide || index % 4 == 1);
  _scenery->SetPicture(wide ? "Art/Campaign/reeds.svg" : "Art/Campaign/lotus.svg");
  _scenery->SetPosition({side * (wide ? 330 : 390), 0});
  _ripple->SetPosition(wide ? Vec2(side * 190, -90) : Vec2(side * 370, -96));
}

// Locked pads report their taps as well; PopupCampaign::OnPlayCampaign turns them down.
void CampaignRowCellView::OnPlay() { CallIfSet(_onPlayCampaign, _data); }

void CampaignScroller::Init(PlayCampaign onPlayCampaign) {
  const auto& levels = ConfigManager::GetTicTacToeCampaignConfigs();
  // Expects the configs in ascending level order. The copy must be filled before Reload, because
  // showRow reads it by index.
  _data.assign(levels.rbegin(), levels.rend());
  const int count = static_cast<int>(_data.size());
  RectTransformHelper::SetBottom(*this, kBottomOffset);
  _scroller->Reload({.count = count,
                     .rowHeight = CampaignRowCellView::kHeight,
                     .buildRow = [](Object& row) { row.Add<CampaignRowCellView>(); },
                     .showRow =
                         [this, count, onPlayCampaign](Object& row, int index) {
                           const auto view = row.Get<CampaignRowCellView>();
                           view->SetData(index, _data[index], onPlayCampaign);
                           // The last row is the first level, so its trail would lead nowhere.
                           view->ShowTrail(index + 1 < count);
                         },
                     .padding = kListPadding});
  // With levels numbered from 1, level n sits in row count - n: of 60 levels, level 12 is row 48.
  // A finished campaign at level 61 would give -1, hence the lower bound.
  _scroller->JumpTo(std::max(0, count - ReachedLevel()));
}

}  // namespace qm
