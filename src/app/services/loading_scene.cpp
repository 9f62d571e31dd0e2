/*
 * Puts together the first scene in code rather than from a layout asset. The page comes first,
 * then the service objects, then the intros, the consent popup and the labels, many of them blank
 * or hidden. References to these parts are gathered in one struct, and the starter, added last,
 * takes it along with the name of the first scene. From there the starter has control; nothing
 * here waits, loads or changes scene.
 */
#include "app/services/loading_scene.h"

#include "adapters/ads/app_open_ad_manager.h"
#include "adapters/ads/dormant_adapters.h"
#include "adapters/ads/iron_source_manager.h"
#include "adapters/attribution/attribution_managers.h"
#include "adapters/social/facebook_manager.h"
#include "adapters/suite/firebase_manager.h"
#include "adapters/suite/game_resource_downloads.h"
#include "app/services/consent_popup.h"
#include "app/services/rating_popups.h"
#include "foundation/foundation.h"
#include "foundation/scenes/fit_reso.h"
#include "foundation/settings/sdk_settings.h"
#include "services/backend/network_manager.h"
#include "services/consent/internet_checker.h"
#include "services/game_manager.h"
#include "services/notifications/game_notifications.h"
#include "services/notifications/notifications_manager.h"
#include "services/startup/intro.h"
#include "services/startup/sdk_starter.h"

namespace qm {
namespace {

// Three hours, that is 10800 seconds, handed to GameNotifications.
constexpr int kPlainReminderSeconds = 3 * 60 * 60;

// With tiles 64 wide and 78 from centre to centre, 14 units stay free between neighbours.
constexpr float kTileSize = 64;
constexpr float kTilePitch = 78;
constexpr float kHopHeight = 34;
constexpr float kHopSeconds = 0.3f;
constexpr float kHopStagger = 0.07f;

// An adapter that is switched off destroys its object, so each service has one to itself.
Object& ServiceObject(std::string name) {
  // Kept across scenes because the loading scene is left behind while its services must go on
  // running.
  Object& object = Stage::Root(std::move(name));
  object.KeepAcrossScenes();
  return object;
}

// They start in this order, all before the starter.
void AddServices() {
  ServiceObject("Game Manager").Add<Q4RGameManager>();
  Object& connection = ServiceObject("Internet Checker");
  // The inner Add is an argument, so it runs first: the region identifier is already on the object
  // when the controller is constructed with it.
  connection.Add<InternetCheckerController>(connection.Add<RegionIdentifier>());
  ServiceObject("Network Manager").Add<NetworkManager>();
  Object& notifications = ServiceObject("Notifications");
  notifications.Add<NotificationsManager>();
  notifications.Add<GameNotifications>(kPlainReminderSeconds);
  // The popups make and keep a canvas of their own, so they need no service object around them.
  BuildRatingPopups();

  ServiceObject("Backend Suite").Add<FirebaseManager>();
  // After the suite, so that it finds the suite started and asks it for a sign-in.
  ServiceObject("Resource Downloads").Add<GameResourceDownloads>();
  ServiceObject("Attribution").Add<AppsFlyerManager>();
  ServiceObject("Second Attribution").Add<AdjustManager>();
  ServiceObject("Social Network").Add<FacebookManager>();
  ServiceObject("Ad Network").Add<IronSourceManager>();
  // The name is shared by four adapters, yet they must not share the object: one that is switched
  // off would take the other three with it.
  ServiceObject("Dormant Ads").Add<GoogleAdManager>();
  ServiceObject("Dormant Ads").Add<MaxSDKManager>();
  ServiceObject("Dormant Ads").Add<ChartboostInstance>();
  ServiceObject("Dormant Ads").Add<ChartboostManager>();
}

// A row of tiles that hop one after another.
class HoppingTiles : public Component {
 public:
  HoppingTiles() {
    // Starts half the row's span left of the centre, so the row stays centred however many accents
    // the theme has. With five accents x would run from -78 * 4 / 2 = -156 to 156.
    float x = -kTilePitch * (theme::kAccents.size() - 1) / 2;
    for (const Color color : theme::kAccents) {
      theme::Sprite(*this, "Tile", Place::Center({x, 0}, Vec2(kTileSize)), theme::TilePicture(color));
      x += kTilePitch;
    }
  }

 protected:
  void OnStart() override {
    for (const auto& tile : Children()) {
      // The delay grows with the tile's place in the row, which turns equal hops into a wave: the
      // third tile, index 2, starts 0.14 seconds after the first. Yoyo plays the hop backwards to
      // bring the tile down again, so up and down take 0.6 seconds together.
      TweenY(tile, kHopHeight, kHopSeconds)
          .Delay(kHopStagger * static_cast<float>(tile->SiblingIndex()))
          .Loops(Tween::kForever, LoopMode::Yoyo);
    }
  }
};

// Name and logo come from the SDK settings, so rebranding needs no change here. The glow shares
// the icon's centre and must keep its position if the icon moves.
Object& BuildGameIntro(Object& page) {
  const auto& settings = Q4RSDKSettings::Load();
  Object& intro = page.Child("Game Intro", Place::Fill());
  theme::Sprite(intro, "Glow", Place::Center({0, 320}, Vec2(1000)), Picture::Glow(),
                theme::kViolet.WithAlpha(0.45f));
  theme::Sprite(intro, "Icon", Place::Center({0, 320}, Vec2(400)), settings.StudioAppLogoSprite);
  Text& title = theme::Label(intro, "Title", Place::Center({0, -20}, {960, 200}), settings.StudioAppName,
                             theme::Heading(150, theme::kPanel));
  // The animation component sits on the label and is also given it as the text to work on.
  title.Add<AnimText>(title);
  intro.Child("Tiles", Place::Center({0, -230})).Add<HoppingTiles>();
  return intro;
}

// Lays out the studio's name and icon, then starts a timeline whose single cue tells Q4RIntro to
// show the publisher.
Object& BuildPublisherIntro(Object& page) {
  // Has to stay below the state's length of 1 second, or the cue would lie past the end of the
  // timeline.
  constexpr float kLogoDelay = 0.1f;
  Object& intro = page.Child("Publisher Intro", Place::Fill());
  Image& icon = theme::Sprite(intro, "Icon", Place::Center({0, 280}, Vec2(340)), {});
  // The icon has no picture yet, so it is hidden rather than drawn empty. Q4RIntro gets the
  // reference.
  icon.SetActive(false);
  Text& name = theme::Label(intro, "Name", Place::Center({0, 0}, {960, 140}),
                            Q4RSDKSettings::Load().StudioName, theme::Heading(96, theme::kPanel));
  name.Add<AnimText>(name);
  theme::Label(intro, "Presents", Place::Center({0, -110}, {960, 70}), "presents",
               theme::Body(48, theme::kMist));
  auto& publisher = intro.Add<Q4RIntro>(name, icon);
  auto& timeline = intro.Add<Animator>(
      std::vector<AnimationState>{{.name = "Play", .seconds = 1, .cues = {{kLogoDelay, "Publisher"}}}});
  // Subscribed before the trigger is set, so the cue cannot be raised unheard. The handler ignores
  // the cue's name because the timeline has just one; a second cue would need a check here.
  timeline.CueReached.Subscribe(publisher,
                                [&publisher](const std::string&) { publisher.ShowPublisherInfo(); });
  timeline.SetTrigger("Play");
  return intro;
}

}  // namespace

void BuildLoadingScene(const std::string& firstScene) {
  Object& page = theme::SetUpScene().page;
  page.Add<FitResoLoading>();
  AddServices();

  Object& appOpenAds = Stage::Root("App Open Ads");
  // Switched off before the launcher is added, so the launcher joins an inactive object. The
  // starter receives that object as Q4RAOA.
  appOpenAds.SetActive(false);
  appOpenAds.Add<AppOpenAdLauncher>();

  Text& tip =
      theme::Label(page, "Tip", Place::Bottom({0, 330}, {860, 160}), "", theme::Body(46, Color::White()));
  tip.SetActive(false);
  // Initialisers in braces run in the order written, so the consent popup is built first, then the
  // publisher intro, the game intro and the version label. The popup goes on a popup canvas of its
  // own, not on the page.
  const Q4RSDKStarter::Parts parts{
      .gdpr = BuildConsentPopup(Canvases::Get(CanvasKind::Popup3).Child("Consent")),
      .Q4RAOA = appOpenAds,
      .Q4RIntro = BuildPublisherIntro(page),
      .GameIntro = BuildGameIntro(page),
      .GameVersion =
          theme::Label(page, "Version", Place::Bottom({0, 90}, {400, 60}), "", theme::Body(34, theme::kMist)),
      .GameTip = tip};
  // Comes last because its parts refer to objects that must exist by now.
  Stage::Root("Starter").Add<Q4RSDKStarter>(parts, firstScene);
}

}  // namespace qm
