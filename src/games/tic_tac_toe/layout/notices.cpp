// The two screens of the online mode that lie over the others: the wait, and the lost connection.
#include "games/tic_tac_toe/layout/layout.h"

namespace qm::Noughtix::layout {
namespace {

constexpr float kOrbitRadius = 210;
constexpr float kOrbitSeconds = 2.4f;

// A cross and a nought that circle a globe, staying upright.
void BuildOrbit(Object& page) {
  Object& orbit = page.Child("Orbit", Place::Center({0, 160}));
  // The disc is 420 across, twice the orbit's radius, so the centres of the marks travel along its
  // rim.
  theme::Sprite(orbit, "Disc", Place::Center({0, 0}, Vec2(2 * kOrbitRadius)), Picture::Disc(),
                theme::kChrome.WithAlpha(0.3f));
  theme::Sprite(orbit, "Globe", Place::Center({0, 0}, {230, 230}), theme::Icon("globe"), theme::kPanel);
  const Ref<Image> cross =
      theme::Sprite(orbit, "Cross", Place::Center({0, 0}, {150, 150}), MarkPicture(true));
  const Ref<Image> nought =
      theme::Sprite(orbit, "Nought", Place::Center({0, 0}, {150, 150}), MarkPicture(false));
  // The nought takes the opposite of the cross's position, so the two stay 420 apart with the
  // globe between them. Just the positions change, which is what keeps the marks upright.
  const auto turn = [cross, nought](float degrees) {
    cross->SetPosition(DirectionOf(degrees) * kOrbitRadius);
    nought->SetPosition(-cross->Position());
  };
  // 360 and 0 degrees are the same point, and the speed is constant at 150 degrees a second, so
  // the loop has no visible seam.
  orbit.TweenValue(360, 0, kOrbitSeconds, turn).Ease(Ease::Linear).Loops(Tween::kForever);
}

}  // namespace

void BuildLoadingScreen(Views& views) {
  const auto [screen, page] = NewScreen("Loading Screen", Canvases::kTopUi + 1);
  screen.Add<Image>(theme::kNightTop).bottomColor = theme::kNightBottom;
  screen.Add<Blocker>();
  BuildOrbit(page);
  // This joins the same list as the match screen's back button, so a handler put on the whole list
  // serves both.
  views.match.GoBackButtons.emplace_back(Juicy(theme::TopBar(page, "Online").button));
  // The text starts empty and is filled in through `views` while waiting.
  views.match.txtLoading =
      theme::Label(page, "Text", Place::Center({0, -240}, {960, 120}), "", theme::Heading(68));
  views.match.LoadingScreen = screen;
}

void BuildConnectionLostScreen(Views& views) {
  // Above the campaign's map, which may open beneath it.
  const auto [screen, page] = NewScreen("Connection Lost Screen", Canvases::kAbovePopups - 1);
  const auto frame = theme::PopupFrame(page.Child("Notice"), "Connection Lost", {900, 860}, theme::kCoral);
  // The popup's own background gives way to the darker one that this screen lays over its whole
  // canvas.
  frame.background.Destroy();
  screen.Add<Image>(theme::kWell.WithAlpha(0.8f));
  screen.Add<Blocker>();

  Image& globe = theme::Sprite(frame.panel, "Globe", Place::Top({0, -260}, {220, 220}), theme::Icon("globe"),
                               theme::kSoftInk);
  // The slash is a child of the globe and reaches 10 units past it on each side, 240 against 220.
  theme::Sprite(globe, "Slash", Place::Fill(-10), theme::Icon("slash"), theme::kCoral);
  theme::Label(frame.panel, "Text", Place::Top({0, -490}, {760, 180}),
               "The match had to end. Check your internet connection and try again.", theme::Body());
  JuicyButton& ok = Juicy(theme::TextButton(frame.panel, "OK", Place::Bottom({0, 150}, {480, 156}), "OK"));
  views.match.connectionLostScreen = screen.Add<ConnectionLostScreen>(ok);
}

}  // namespace qm::Noughtix::layout
