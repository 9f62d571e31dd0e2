#include "app/services/consent_popup.h"

#include "foundation/foundation.h"
#include "foundation/settings/sdk_settings.h"

namespace qm {
namespace {

constexpr char kText[] =
    "{0} would like your consent to use this device's identifier to choose ads that suit you. You can play "
    "every game either way.\n\n"
    "Privacy policy and website:\n<color=#5a4bc4>{1}</color>\n<color=#5a4bc4>{2}</color>";

}  // namespace

GDPR& BuildConsentPopup(Object& root) {
  const auto frame = theme::PopupFrame(root, "Your Privacy", {960, 1240});
  frame.background.SetAlpha(0);
  Object& panel = frame.panel;
  const float agreeX = Q4RSDKSettings::Load().GDPRXClose ? 215 : 0;
  const GDPR::Parts parts{
      .appName =
          theme::Label(panel, "App Name", Place::Top({0, -440}, {840, 90}), "Welcome to {0}", theme::Ink(62)),
      .appIcon = theme::Sprite(panel, "Icon", Place::Top({0, -265}, Vec2(220)), {}),
      .GDRCcontent = theme::Label(panel, "Text", Place::Top({0, -745}, {830, 480}), kText, theme::Body(40)),
      .agreeButton = theme::TextButton(panel, "Agree", Place::Bottom({agreeX, 145}, {400, 150}), "I agree"),
      .noButton = theme::TextButton(panel, "Decline", Place::Bottom({-215, 145}, {400, 150}), "No, thanks",
                                    theme::kSky)};
  parts.noButton->SetActive(false);
  root.SetActive(false);
  return root.Add<GDPR>(parts);
}

}  // namespace qm
