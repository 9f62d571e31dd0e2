/*
 * Builds the menu of the endless puzzle, one card for each board size, and brings the cards in
 * when the menu opens. The constructor makes the cards, each with a small picture of a board in
 * play, and keeps their buttons in order. InitMenu then animates those buttons and fills in the
 * coins, the title and the icon for removing ads. A click on a card hands its board index to
 * GamePlay, which starts the game.
 */
#include "games/endless_blocks/ui/block_endless_screen_manager.h"

#include <fmt/format.h>

#include "foundation/theme/theme.h"
#include "games/endless_blocks/game_play.h"
#include "games/endless_blocks/ui/block_endless_ui_manager.h"
#include "services/ads/ad_manager.h"

namespace qm::Quarnel {
namespace {

constexpr Vec2 kCardSize{920, 520};
// From centre to centre. With cards 520 high it leaves a gap of 70.
constexpr float kCardPitch = 590;
constexpr float kPreviewSide = 400;
constexpr float kPreviewPadding = 18;

constexpr float kPopInDelay = 0.5f;
constexpr float kPopInStagger = 0.1f;
constexpr float kPopInSeconds = 0.3f;

// A board in mid-game for the cards, which show its lower left corner. A digit is an index into
// kBlockSpriteTags.
constexpr std::array<std::string_view, 10> kPreviewBoard{
    "..........",  //
    "........5.",  //
    "........55",  //
    "...66...5.",  //
    "4...6.....",  //
    "4.......00",  //
    "4.11..2.00",  //
    "4.11.222.3",  //
    "555.600..3",  //
    "5333660.33",  //
};

// `side` may be 10 at most, the size of kPreviewBoard.
void BuildPreview(SceneItem& card, int side) {
  Image& ground =
      theme::Card(card, "Preview", Place::Left({260, 8}, Vec2(kPreviewSide)), theme::kNightBottom);
  // 364 units remain inside the padding, so a cell takes 45.5 on a board of 8 and 36.4 on one of
  // 10.
  const float step = (kPreviewSide - 2 * kPreviewPadding) / side;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      // The strings run from top to bottom but rows count from the bottom, so row 0 is the last
      // string. With a side of 8 the top two strings and the two rightmost columns are left out.
      const char mark = kPreviewBoard[kPreviewBoard.size() - 1 - row][column];
      const Vec2 center = (Vec2(column, row) + 0.5f) * step + kPreviewPadding;
      const bool empty = mark == '.';
      // Blocks are drawn slightly larger than their cell so that neighbours close up, empty cells
      // smaller so that a gap shows.
      ground.Child("Cell", Place::BottomLeft(center, Vec2(step * (empty ? 0.88f : 1.08f))))
          .Add<Image>(empty ? "Art/BlockEndless/cell.svg" : BlockPicture(kBlockSpriteTags[mark - '0']),
                      empty ? theme::kNightTop : Color::White());
    }
  }
}

ButtonCustom& BuildCard(Object& menu, int index, int side, std::string caption, Color color) {
  // Index 0 lands at 355 and index 1 at -235, so the lower index is the upper card.
  const Place place = Place::Center({0, 60 + (0.5f - index) * kCardPitch}, kCardSize);
  Image& card = theme::Slab(menu, fmt::format("Play {0}x{0}", side), place, color);
  BuildPreview(card, side);
  theme::Label(card, "Size", Place::Right({-230, 130}, {380, 130}), fmt::format("{0}×{0}", side),
               theme::Heading(102));
  theme::Label(card, "Caption", Place::Right({-230, 30}, {380, 70}), std::move(caption), theme::Heading(50));
  Image& play = theme::Slab(card, "Go", Place::Right({-230, -120}, {300, 140}), theme::kGreen);
  theme::Sprite(play, "Icon", Place::Center({0, 6}, Vec2(84)), theme::Icon("play"));

  ButtonCustom& button = theme::MakeButton(card);
  button.onClick.Subscribe([index] { GamePlay::Instance()->StartGame(index); });
  return button;
}

}  // namespace

BlockEndlessScreenManager::BlockEndlessScreenManager(const MinigameView& view)
    : MinigameScreenManager(view),
      _btnPlay{BuildCard(*view.menuArea, GamePlay::kSmallBoard, 8, "Classic", theme::kViolet),
               BuildCard(*view.menuArea, GamePlay::kLargeBoard, 10, "Roomy", theme::kSky)} {}

void BlockEndlessScreenManager::InitMenu() {
  for (size_t i = 0; i < _btnPlay.size(); ++i) {
    _btnPlay[i]->SetScale(0);
    // The first card starts at 0.5 seconds and the second at 0.6, so they overlap while growing.
    TweenScale(_btnPlay[i], 1, kPopInSeconds).Delay(kPopInDelay + i * kPopInStagger);
  }
  // The tutorial goes straight to the board.
  if (DataGameSave::data.dataBlockEndlessSave.IsTutorial) {
    // The flag turns true when the tutorial is finished, so this branch is for players who are
    // done with it.
    ShowMenuView();
    CurrencyManager::Instance()->CoinRoot().SetActive(false);
  }
  CurrencyManager::SetCoin(DataGameSave::data.playerInfo.coin);
  View().txtTitle->SetText("VODODODI VOROD");
  View().iconRemoveAds->SetActive(!Q4RAdManager::IsRemoveAds());
  ShowTestWidgets();
}

int BlockEndlessScreenManager::Score() const { return BlockEndlessUIManager::Instance()->TotalScore(); }

}  // namespace qm::Quarnel
