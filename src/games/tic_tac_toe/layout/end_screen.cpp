// The end of a match: the verdict, a still of the board, and the ways on.
#include "games/tic_tac_toe/layout/layout.h"
#include "shell/widgets/decor.h"

namespace qm::Noughtix::layout {
namespace {

constexpr float kStillScale = 0.86f;

// The win, draw and lose headers are built on the same spot of the column, so showing two at once
// would lay them over each other.
Object& BuildHeader(Object& column, const char* name, const char* text, Color color, const char* picture) {
  Object& header = column.Child(name, Place::Top({0, -330}, {700, 168}));
  theme::Sprite(header, "Picture", Place::Top({0, 100}, {300, 260}), picture);
  theme::Ribbon(header, "Ribbon", Place::Center({0, 0}, header.Size()), text, color);
  return header;
}

// Confetti whenever the header comes on.
void Celebrate(Object& header) {
  Confetti(header, {0, 0}).style.playOnEnable = true;
  Image& rays = theme::Rays(header, "Rays", Place::Top({0, 70}, {760, 760}), theme::kAmber.WithAlpha(0.22f));
  // The rays go to the very back, then the picture and the ribbon come to the front in that order.
  // The confetti is left between them, behind the ribbon.
  rays.SetSiblingIndex(0);
  for (const char* name : {"Picture", "Ribbon"}) header.Find(name)->BringToFront();
}

}  // namespace

GameScreen& BuildEndScreen(Views& views) {
  const auto [screen, page] = NewScreen("End Screen", Canvases::kPage + 3);
  EndView& view = views.end;
  view.imgScreen = screen.Add<Image>();
  view.imgScreen->bottomColor = theme::kNightBottom.WithAlpha(0);
  view.sprImgScreen = {theme::kViolet.WithAlpha(0.4f), theme::kWell.WithAlpha(0.4f)};

  Object& column = page.Child("Column", Place::Center({0, -50}, {1080, 1740}));
  view.WinHeader = BuildHeader(column, "Win", "You Win!", theme::kViolet, "Art/Result/frog_happy.svg");
  view.DrawHeader = BuildHeader(column, "Draw", "Draw", theme::kSky, "Art/TicTacToe/draw.svg");
  view.LoseHeader = BuildHeader(column, "Lose", "You Lose!", theme::kCoral, "Art/Result/frog_sad.svg");
  Celebrate(*view.WinHeader);
  view.animEvent = screen.Add<Q4RIntroAnimationEvent>();

  // The still has no size of its own; its children are laid out in the match's units and shrunk
  // together. The grid of 920 comes out at about 791.
  Object& still = column.Child("Still", Place::Top({0, -880}, {0, 0}));
  still.SetScale(kStillScale);
  view.imgBorderBoard =
      theme::Well(still, "Border", Place::Center({0, 0}, Vec2(kGridSize + TTTGrid::kFrameMargin))).Obj();
  // Made after the border, so that it lies on top of it.
  view.WinPanel = still.Child("Win Panel");

  // Replay and Next share this place, so they are meant to take turns. It spans -200 to 430
  // across, Home spans -430 to -230, and Rematch below runs the full -430 to 430.
  const Place wide = Place::Bottom({115, 306}, {630, 164});
  view.HomeButton =
      Juicy(theme::IconButton(column, "Home", Place::Bottom({-330, 306}, {200, 164}), "home", theme::kSky));
  view.RestartButton = Juicy(theme::TextButton(column, "Restart", wide, "Replay", theme::kGreen, "restart"));
  view.NextLevelButton = Juicy(theme::TextButton(column, "Next", wide, "Next"));
  view.txtRematch = Juicy(theme::TextButton(column, "Rematch", Place::Bottom({0, 124}, {860, 150}), "Rematch",
                                            theme::kViolet, "swords"));
  return screen;
}

}  // namespace qm::Noughtix::layout
