/*
 * Shows one chapter as a card of the menu and reports clicks on it. The constructor builds every
 * part once, and Init then switches parts on and off, so that a pooled cell can be given another
 * chapter. Progress, lock and level count come from the current ChapterScreenManager, which has to
 * exist before Init for them to appear. Index and Price stay readable for whoever handles the
 * click.
 */
#include "shell/screen/menu_minigame_cell.h"

#include <fmt/format.h>

#include "services/call_if_set.h"
#include "shell/prices.h"
#include "shell/screen/chapter_screen_manager.h"
#include "shell/widgets/cell_button.h"

namespace qm {
namespace {

constexpr float kRadius = 44;
// Play, the finished mark, and the lock with its price all sit here, since they take turns. The
// lock and the price are moved by 44 and -46, which puts them 90 apart.
constexpr Vec2 kSideAt{-130, 6};
// The band of light crosses an open cell in the first part of every period.
constexpr float kShinePeriodSeconds = 4;
// The tween runs from 0 to 4 in 4 seconds and its value is clamped to 1, so the band crosses in
// the first second and rests for three.
constexpr float kShineTravel = 4;

}  // namespace

MenuMinigameCell::MenuMinigameCell() {
  SetSize(kSize);
  _border = Child("Card", Place::Fill()).Add<Image>(theme::SlabPicture(theme::kChrome, kRadius));
  Image& card = *_border;
  card.Add<CellButton>().Clicked.Subscribe(*this, &MenuMinigameCell::OnClick);
  _imgBgCup = theme::Sprite(card, "Flag", Place::Left({136, -2}, {164, 205}), {});
  _imgCup = theme::Sprite(*_imgBgCup, "Cup", Place::Center({0, 18}, {100, 100}), {});
  _imgProgress = theme::ProgressBar(card, "Progress", Place::Left({494, -40}, {460, 60}), theme::kGreen);
  _txtProgress = theme::Label(*_imgProgress->Parent(), "Count", Place::Fill(), "", theme::Heading(38));

  _imgPlay = theme::Slab(card, "Play", Place::Right(kSideAt, {140, 146}), theme::kGreen);
  theme::Sprite(*_imgPlay, "Icon", Place::Center({2, 5}, {80, 80}), theme::Icon("play"));
  _imgDone = theme::Sprite(card, "Done", Place::Right(kSideAt, {140, 140}), theme::kGoldStar);
  _imgBlack = theme::Card(card, "Cover", Place::Fill(), theme::kNightBottom.WithAlpha(0.36f), kRadius);
  // Above the cover: a locked chapter still says clearly what is for sale.
  _txtTitle = theme::Label(card, "Name", Place::Left({494, 48}, {460, 90}), "",
                           theme::Aligned(theme::Heading(66), Align::Left));
  _imgLock = theme::Sprite(card, "Lock", Place::Right(kSideAt + Vec2(0, 44), {88, 88}), theme::Icon("lock"));
  _txtPrice = theme::PriceTag(card, "Price", Place::Right(kSideAt + Vec2(0, -46), {204, 70}), "");
}

void MenuMinigameCell::Init(int index, Callback onClick) {
  const MinigameMenuData& menu = MinigameMenuData::Instance();
  // The index must have an entry in the menu's prices, names and flags alike.
  Index = index;
  Price = menu.sectionPrice.at(index);
  _onClick = std::move(onClick);
  SetName(fmt::format("Chapter {}", index));
  _txtTitle->SetText(menu.sectionName.at(index));
  _imgBgCup->SetPicture(menu.sprTrophyFlag.at(index));
  _txtPrice->SetText(CoinLabel(Price));
  // A pooled cell still shows its last chapter, and without a chapter puzzle nothing below would
  // clear these.
  for (const auto& image : {_imgCup, _imgPlay, _imgDone, _imgBlack, _imgLock}) image->SetActive(false);

  const auto screen = ChapterScreenManager::Current();
  _imgProgress->Parent()->SetActive(static_cast<bool>(screen));
  if (!screen) return;
  const int levelCount = screen->LevelCount(index);
  // Goes before ShowLock, which looks at the finished mark set here to decide on the play button.
  ShowProgress(screen->Puzzle().Save(index).currentLevel, levelCount);
  ShowLock(!screen->IsOpen(index));
  // Comes last because it overrules what ShowLock has just set for the price and the play button.
  if (levelCount == 0) {
    // Its pack cannot be read, so there is nothing to play and nothing to sell.
    _imgBlack->SetActive(true);
    _txtPrice->Parent()->SetActive(false);
    _imgPlay->SetActive(false);
  }
}

void MenuMinigameCell::ShowProgress(int level, int levelCount) {
  const bool finished = levelCount > 0 && level >= levelCount;
  _imgCup->SetActive(true);
  _imgCup->SetPicture(finished ? "Art/Trophies/cup_gold.svg" : "Art/Trophies/cup_silver.svg");
  _txtProgress->SetText(
      fmt::format("{}/{}", finished ? ChapterPuzzle::kNominalLevelCount : level, levelCount));
  // Level 12 of 50 fills 0.24 of the bar. The test for 0 avoids a division by zero, and the clamp
  // holds a level past the end at a full bar.
  _imgProgress->fillAmount =
      levelCount > 0 ? Clamp01(static_cast<float>(level) / static_cast<float>(levelCount)) : 0;
  _imgDone->SetActive(finished);
}

void MenuMinigameCell::ShowLock(bool locked) {
  _imgLock->SetActive(locked);
  _imgBlack->SetActive(locked);
  _txtTitle->SetColor(locked ? theme::kMist.Lighter(0.3f) : Color::White());
  _txtPrice->Parent()->SetActive(locked);
  _imgPlay->SetActive(!locked && !_imgDone->ActiveSelf());

  // The loop has no end of its own, so one left from an earlier Init must stop before the band is
  // set up again, above all for a cell that is now locked.
  _shine.Stop();
  _border->SetShine({.position = 0, .width = 0.12f, .rotation = -20, .brightness = locked ? 0 : 0.25f});
  if (locked) return;
  _shine = TweenValue(0, kShineTravel, kShinePeriodSeconds,
                      [this](float at) {
                        // Reads the shine back and changes the position alone, which keeps the
                        // width, rotation and brightness set above.
                        Shine shine = _border->GetShine();
                        shine.position = Clamp01(at);
                        _border->SetShine(shine);
                      })
               .Ease(Ease::Linear)
               .Loops(Tween::kForever);
}

void MenuMinigameCell::OnClick() { CallIfSet(_onClick, *this); }

}  // namespace qm
