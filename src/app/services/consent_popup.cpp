/*
 * Builds the consent popup's labels, icon and buttons, hands them to a GDPR component and returns
 * that component with the popup still hidden.
 */
#include "app/services/consent_popup.h"

#include "foundation/foundation.h"
#include "foundation/settings/sdk_settings.h"
#include "platform/links.h"

namespace qm {
namespace {

// The placeholders are still unfilled when this text goes to the label.
constexpr char kText[] =
    "{0} would like your consent to use this device's identifier to choose ads that suit you. You can play "
    "every game either way.\n\n"
    "Tap to read our privacy policy:\n<color=#5a4bc4>{1}</color>";

}  // namespace

GDPR& BuildConsentPopup(Object& root) {
  const auto frame = theme::PopupFrame(root, "Your Privacy", {960, 1190});
  frame.background.SetAlpha(0);
  Object& panel = frame.panel;
  // With GDPRXClose set, Agree moves right to leave room for Decline: 400 wide and centred at 215
  // and -215, they stand 30 apart. Otherwise Agree sits in the middle.
  const float agreeX = Q4RSDKSettings::Load().GDPRXClose ? 215 : 0;
  TextStyle body = theme::Body(40);
  // Bottom alignment keeps the policy lines at the lower edge, under the button laid over them,
  // however many lines the text above takes.
  body.verticalAlign = VerticalAlign::Bottom;
  const GDPR::Parts parts{
      .appName =
          theme::Label(panel, "App Name", Place::Top({0, -440}, {840, 90}), "Welcome to {0}", theme::Ink(62)),
      .appIcon = theme::Sprite(panel, "Icon", Place::Top({0, -265}, Vec2(220)), {}),
      .GDRCcontent = theme::Label(panel, "Text", Place::Top({0, -705}, {830, 420}), kText, body),
      .agreeButton = theme::TextButton(panel, "Agree", Place::Bottom({agreeX, 145}, {400, 150}), "I agree"),
      .noButton = theme::TextButton(panel, "Decline", Place::Bottom({-215, 145}, {400, 150}), "No, thanks",
                                    theme::kSky)};
  // Over the text's last two lines.
  theme::MakeButton(parts.GDRCcontent->Child("Policy", Place::Bottom({0, 55}, {830, 130})))
      .onClick.Subscribe([] { Links::Open(Q4RSDKSettings::Load().PrivacyPolicy); });
  parts.noButton->SetActive(false);
  root.SetActive(false);
  return root.Add<GDPR>(parts);
}

}  // namespace qm
