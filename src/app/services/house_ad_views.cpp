/*
 * Builds the views of the app's own advertisements, which promote its other games: a thin banner
 * or a full-page card. Both draw on OtherGames, which leaves out the game now on screen and
 * shuffles the rest, so the first entry is a random pick. On a card, the onward and close buttons
 * both end in CloseRequested on the returned view. A rewarded card holds back its onward button
 * until the countdown is over.
 */
#include "app/services/house_ad_views.h"

#include <fmt/format.h>

#include "foundation/animations/to_and_fro.h"
#include "foundation/config/config_manager.h"
#include "foundation/config/menu_data.h"
#include "foundation/core/scene_names.h"
#include "foundation/foundation.h"
#include "shell/widgets/second_tap.h"

namespace qm {
namespace {

using namespace theme;

struct Pitch {
  Color color;
  const char* line;
};

// By SceneGamePlay.
constexpr std::array<Pitch, kMinigameCount> kPitches{{
    {kSky, "Outwit a friend or the bot."},
    {kViolet, "Clear lines, chase your best."},
    {kAmber, "Unscrew it, watch it fall."},
    {kCoral, "Slide your way to the exit."},
    {kTeal, "Every piece has its place."},
    {kPink, "Join the dots, fill the grid."},
    {kLime, "One line. No lifting."},
    {kViolet, "Bring the star down safely."},
    {kSky, "First to five goals wins."},
}};

struct Game {
  std::string name;
  Picture icon;
  Pitch pitch;
};

// In random order, and never empty.
std::vector<Game> OtherGames() {
  std::vector<Game> games;
  for (const GameInfoConfig& entry : ConfigManager::GetGameInfoConfig()) {
    // The range is checked before the id is cast to SceneGamePlay and used as an index into
    // kPitches.
    if (!entry.isActive || entry.id < 0 || entry.id >= kMinigameCount) continue;
    if (NameOf(static_cast<SceneGamePlay>(entry.id)) == Stage::SceneName()) continue;
    games.push_back({entry.name, MinigameMenuData::Instance().IconOf(entry.id), kPitches[entry.id]});
  }
  // Keeps the list from being empty, which the callers rely on when they take front() and subtract
  // one from the size.
  if (games.empty())
    games.push_back({"Quillmarsh", "Art/app_icon.svg", {kViolet, "Little games, all in one."}});
  Random::Shared().Shuffle(games);
  return games;
}

// The game's picture in a well on a slab of its colour.
Image& GameTile(SceneItem& parent, Vec2 position, float size, const Game& game) {
  // Rim and corners follow the size: 580 gives a rim of 23 + 6 = 29 and a radius capped at 48,
  // while 160 gives 6 + 6 = 12 and 32.
  const float rim = std::round(size * 0.04f) + 6;
  const float radius = std::min(48.0f, std::round(size * 0.2f));
  const float lip = LipOf(radius);
  Image& slab = parent.Child("Game", Place::Center(position, {size, size + lip}))
                    .Add<Image>(SlabPicture(game.pitch.color, radius));
  // The lip that makes the slab taller is added to the bottom inset again, so the well stays
  // square: 580 - 2 * 29 = 522 each way.
  Image& well = Card(slab, "Well", Place::Fill({rim, rim, rim, rim + lip}), kNightBottom, radius * 0.7f);
  Sprite(well, "Icon", Place::Fill(rim * 0.8f), game.icon);
  return slab;
}

// Shows the time left, and then the button that collects the reward.
class RewardedCard : public HouseAdView {
 public:
  explicit RewardedCard(Object& page)
      : _waiting(page.Child("Countdown", Place::Bottom({0, 190}, {760, 200}))),
        _seconds(Label(*_waiting, "Seconds", Place::Top({0, -30}, {760, 70}), "", Heading(52))),
        _progress(ProgressBar(*_waiting, "Progress", Place::Center({0, -8}, {700, 44}), kAmber)),
        _collect(TextButton(page, "Collect", Place::Bottom({0, 190}, {640, 160}), "Collect reward", kGreen,
                            "check")) {
    Label(*_waiting, "Note", Place::Bottom({0, 25}, {760, 50}), "Closing early gives no reward.",
          Body(36, kMist));
    // Countdown and button share the same spot on the page, so just one of them may be visible at
    // a time.
    _collect->SetActive(false);
  }

  Ref<ButtonCustom> CollectButton() const { return _collect; }

  void ShowCountdown(float secondsLeft) override {
    // Rounded up, so 2.1 seconds left reads as 3 and zero appears only when the wait is over.
    _seconds->SetText(fmt::format("Reward in {}", std::ceil(secondsLeft)));
    _progress->fillAmount = 1 - secondsLeft / HouseAdScreen::kRewardSeconds;
    // From here on the reward can be collected. Nothing remembers that the swap was made, so
    // another call at zero or below would play the sound again.
    if (secondsLeft > 0) return;
    _waiting->SetActive(false);
    _collect->SetActive(true);
    _collect->SetAnimOn(true);
    Sounds::PlaySound(Sounds::Sfx_Coin);
  }

 private:
  // Must stay declared first: members are initialized in this order, and the label and progress
  // bar are created inside `_waiting`.
  Ref<Object> _waiting;
  Ref<Text> _seconds;
  Ref<Image> _progress;
  Ref<ButtonCustom> _collect;
};

// A card is gone with its click, and the game's hint button lies right under its lowest one.
class SecondTapGuard : public Component, public PointerHandler {
 public:
  explicit SecondTapGuard(ButtonCustom& button) {
    // The click handler gets no position, so it uses the one that OnPointerDown stored when the
    // press began.
    button.onClick.Subscribe(*this, [this] { SwallowSecondTapAt(_pressed); });
  }

  void OnPointerDown(const PointerEvent& event) override { _pressed = event.screen; }

 private:
  Vec2 _pressed{0};
};

void BuildShowcase(Object& page) {
  constexpr float kPopSeconds = 0.35f;
  constexpr float kSwaySeconds = 1.4f;
  constexpr float kSwayDegrees = 2.5f;
  constexpr size_t kMoreGames = 4;
  constexpr float kMorePitch = 190;

  const std::vector<Game> games = OtherGames();
  const Game& game = games.front();
  const Vec2 center{0, 370};
  Sprite(page, "Glow", Place::Center(center, Vec2(1300)), Picture::Glow(), game.pitch.color.WithAlpha(0.4f));
  Rays(page, "Rays", Place::Center(center, Vec2(1100)), game.pitch.color.WithAlpha(0.22f));
  Image& tile = GameTile(page, center, 580, game);
  tile.SetScale(0.7f);
  // Starts at one end of the swing, so that the tween to +2.5 degrees and back is symmetrical
  // about upright.
  tile.SetRotation(-kSwayDegrees);
  tile.TweenScale(tile, 1, kPopSeconds).Ease(Ease::OutBack).Unscaled();
  ToAndFro(tile.TweenRotation(tile, kSwayDegrees, kSwaySeconds)).Unscaled();

  Label(page, "Name", Place::Center({0, -50}, {960, 150}), "", Heading(116, kPanel)).SetPlainText(game.name);
  Label(page, "Line", Place::Center({0, -160}, {960, 70}), game.pitch.line, Body(50, Color::White()));

  // The featured game is not repeated below, hence the minus one. With a single game the count is
  // 0 and the tray is left out.
  const size_t count = std::min(kMoreGames, games.size() - 1);
  if (count == 0) return;
  Image& more = Tray(page, "More", Place::Center({0, -410}, {840, 300}));
  Label(more, "Title", Place::Top({0, -52}, {760, 50}), "Find these on the home screen too", Body(36, kMist));
  for (size_t i = 0; i < count; ++i) {
    // Centres the row whatever its length: four tiles stand at -285, -95, 95 and 285, three at
    // -190, 0 and 190. The casts come before the subtraction because size_t would wrap below zero.
    const float x = kMorePitch * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
    GameTile(more, {x, -36}, 160, games[i + 1]);
  }
}

HouseAdView& BuildCard(Object& root, HouseAdKind kind) {
  Backdrop(root);
  Object& page = root.Child("Page", Place::Fill());
  page.Add<SafeArea>();
  BuildShowcase(page);
  const float barY = -kTopBarHeight / 2;
  Badge(page, "Ad Mark", Place::TopLeft({kMargin + 60, barY}, {120, 68}), "Ad", kChrome);

  Ref<HouseAdView> view;
  Ref<ButtonCustom> onward;
  if (kind == HouseAdKind::Rewarded) {
    auto& card = root.Add<RewardedCard>(page);
    view = card;
    // Still hidden at this point, so until ShowCountdown reveals it the close button is the only
    // way off the card.
    onward = card.CollectButton();
  } else {
    view = root.Add<HouseAdView>();
    onward = TextButton(page, "Continue", Place::Bottom({0, 190}, {640, 160}),
                        kind == HouseAdKind::AppOpen ? "Back to the game" : "Continue");
  }
  const Ref<ButtonCustom> close =
      IconButton(page, "Close", Place::TopRight({-kMargin - 60, barY}, {120, 126}), "close", kCoral);
  for (const auto& button : {onward, close}) {
    button->clicksWhileAnimating = true;
    // Added before the close handler is subscribed, so the guard's own click handler is registered
    // ahead of the one that ends the card.
    button->Add<SecondTapGuard>(*button);
    // Holds its own copy of the reference, since the local `view` is gone by the time of a click.
    button->onClick.Subscribe(*view, [view] { view->CloseRequested(); });
  }
  return *view;
}

HouseAdView& BuildBanner(Object& root) {
  // Low enough to fit under the lowest row of buttons.
  constexpr float kHeight = 64;
  // A copy, not a reference: the vector is a temporary that is destroyed at the end of this
  // statement.
  const Game game = OtherGames().front();
  root.SetPlace(Place::BottomBand(kHeight));
  root.Add<Image>(kWell);
  Label(root, "Ad Mark", Place::Left({kMargin + 30, 0}, {60, kHeight}), "Ad", Heading(34, kMist));
  Sprite(root, "Icon", Place::Left({170, 0}, Vec2(kHeight - 10)), game.icon);
  Label(root, "Line", Place::Fill({220, 0, kMargin, 0}),
        fmt::format("<color={}>{}</color>  {}", game.pitch.color.Hex(), game.name, game.pitch.line),
        Aligned(Heading(34), Align::Left));
  // The banner has no buttons, so the plain view is enough and nothing built here asks for it to
  // be closed.
  return root.Add<HouseAdView>();
}

}  // namespace

HouseAdView& BuildHouseAd(Object& root, HouseAdKind kind) {
  return kind == HouseAdKind::Banner ? BuildBanner(root) : BuildCard(root, kind);
}

}  // namespace qm
