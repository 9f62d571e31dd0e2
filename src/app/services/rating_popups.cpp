/*
 * Builds the rating prompt and the feedback form as two hidden roots on one canvas. BuildPanel
 * makes the frame, icon, name and question they have in common; each builder then adds its
 * controls, puts a view on its root and connects the buttons to that view. Once both exist,
 * BuildRatingPopups adjusts their buttons together and hands the two roots to the manager.
 */
#include "app/services/rating_popups.h"

#include <fmt/format.h>

#include "foundation/foundation.h"
#include "services/rating/appirater_manager.h"
#include "services/rating/google_rate_manager.h"
#include "services/rating/rating_views.h"
#include "shell/widgets/second_tap.h"

namespace qm {
namespace {

// Above a result popup's coin flight and below a toast.
constexpr int kCanvasOrder = (Canvases::kFx + Canvases::kToast) / 2;
constexpr float kStarSize = 140;
constexpr float kStarPitch = 156;
constexpr int kMaxFeedbackLength = 500;

// The offsets count down from the panel's top edge, so the height can differ between popups
// without moving the shared part. Icon and name are left blank and reach the view through the
// returned parts.
RatingPanel::Parts BuildPanel(Object& root, std::string title, float height, std::string question) {
  Object& panel = theme::PopupFrame(root, std::move(title), {960, height}).panel;
  theme::Label(panel, "Question", Place::Top({0, -505}, {820, 64}), std::move(question),
               theme::Body(40, theme::kSoftInk));
  root.SetActive(false);
  return {.screen = panel,
          .appIcon = theme::Sprite(panel, "Icon", Place::Top({0, -255}, Vec2(210)), {}),
          .gameNameText = theme::Label(panel, "Name", Place::Top({0, -425}, {820, 90}), "", theme::Ink(62))};
}

void BuildRateUs(Object& root) {
  const auto parts = BuildPanel(root, "Rate Us", 1070, "Tap a star to tell us how we are doing.");
  Object& panel = *parts.screen;
  std::vector<Ref<ButtonCustom>> buttons;
  std::vector<Ref<Object>> lit;
  for (int star = 1; star <= RateUsView::kStars; ++star) {
    // Centres the row on the middle star. With five stars, star 1 would lie at 156 * (1 - 3) =
    // -312 and star 3 at 0. Dividing by 2.0f keeps the half step that an even number of stars
    // needs.
    const float x = kStarPitch * (static_cast<float>(star) - (RateUsView::kStars + 1) / 2.0f);
    Object& place = panel.Child(fmt::format("Star {}", star), Place::Top({x, -680}, Vec2(kStarSize)));
    theme::Sprite(place, "Empty", Place::Fill(14), theme::Icon("star"), theme::kCard.Darker(0.1f));
    // Collected in star order, so index 0 belongs to star 1.
    lit.emplace_back(theme::Sprite(place, "Lit", Place::Fill(), theme::kGoldStar).Obj());
    buttons.emplace_back(theme::MakeButton(place));
  }
  auto& view = root.Add<RateUsView>(parts, std::move(lit));
  // A second loop is needed because the view takes the finished list of lit stars, and the buttons
  // can be connected only once the view exists. Stars count from 1 and the list from 0.
  for (int star = 1; star <= RateUsView::kStars; ++star) {
    buttons[star - 1]->onClick.Subscribe(view, [&view, star] { view.StarButtonPressed(star); });
  }
  // BuildRatingPopups looks this button up as "Panel/Submit", so the name has to change in both
  // places.
  theme::TextButton(panel, "Submit", Place::Bottom({0, 150}, {520, 150}), "Rate")
      .onClick.Subscribe(view, &RateUsView::RateUsButtonPressed);
  theme::CloseButton(panel).onClick.Subscribe(view, &RateUsView::CloseRateUsScreen);
}

void BuildFeedback(Object& root) {
  const auto parts = BuildPanel(root, "Feedback", 1300, "What would make it better for you?");
  Object& panel = *parts.screen;
  Image& box = panel.Child("Input", Place::Top({0, -795}, {820, 450}))
                   .Add<Image>(theme::FramePicture(Color::White(), theme::kChrome.Lighter(0.4f), 30, 5));
  TextStyle style = theme::Aligned(theme::Body(40), Align::Left);
  // A long message starts at the top of the box and grows downwards.
  style.verticalAlign = VerticalAlign::Top;
  auto& input = box.Add<TextField>(TextFieldStyle{.text = style,
                                                  .placeholder = "Write to us here",
                                                  .padding = {32, 24, 32, 24},
                                                  .maxLength = kMaxFeedbackLength,
                                                  .multiline = true});
  auto& view = root.Add<FeedbackView>(parts, input);
  // The two buttons mirror each other around the centre: 424 between centres less a width of 396
  // leaves a gap of 28.
  theme::TextButton(panel, "Cancel", Place::Bottom({-212, 150}, {396, 150}), "No, thanks", theme::kSky)
      .onClick.Subscribe(view, &FeedbackView::OnNothank);
  theme::TextButton(panel, "Submit", Place::Bottom({212, 150}, {396, 150}), "Send", theme::kGreen, "mail")
      .onClick.Subscribe(view, &FeedbackView::OnSubmit);
}

}  // namespace

void BuildRatingPopups() {
  Object& canvas = Canvas::Create("Rating", {}, kCanvasOrder);
  canvas.KeepAcrossScenes();
  Object& rateUs = canvas.Child("Rate Us");
  Object& feedback = canvas.Child("Feedback");
  // Both popups must be complete before the loop below, which reaches only the buttons that exist
  // by then.
  BuildRateUs(rateUs);
  BuildFeedback(feedback);
  // The prompt comes up over a result, whose coins fly on behind it.
  for (const auto& button : canvas.GetAllInChildren<ButtonCustom>()) button->clicksWhileAnimating = true;
  // The result's own buttons lie right beneath this one.
  rateUs.Find("Panel/Submit")->Get<ButtonCustom>()->onClick.Subscribe(SwallowSecondTap);
  canvas.Add<GoogleRateManager>();
  // Both roots are still inactive here, since BuildPanel switched them off.
  canvas.Add<AppiraterManager>(rateUs, feedback);
}

}  // namespace qm
