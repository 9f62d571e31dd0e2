#pragma once

#include "engine/render/text.h"
#include "foundation/widgets/button_custom.h"

namespace qm {

struct Q4RConstants {
  // The preference that holds the player's answer.
  static constexpr char GDPR_Consent[] = "GDPR_Consent";
};

class CheckGDPRCountry {
 public:
  // Whether the player's region is one that the settings ask for consent. Also notes the region's code in the
  // player record. A device that names no region needs no consent.
  static bool CheckCountryForGDPR();
};

// The data-protection consent popup. Either answer is remembered, so it is asked only once.
class GDPR : public Component {
 public:
  struct Parts {
    Ref<Text> appName;  // a template: {0} is the app's name
    Ref<Image> appIcon;
    Ref<Text> GDRCcontent;  // a template: {0} is the studio, {1} the privacy page, {2} the website
    Ref<ButtonCustom> agreeButton;
    Ref<ButtonCustom> noButton;
  };

  explicit GDPR(const Parts& parts) : _parts(parts) {}

  static bool IsAlreadyAsked();

  // Shows the popup if consent is still needed, and otherwise removes this component.
  void Ask();
  void OnAgreeButtonClicked() { Answer(true); }
  void OnNoButtonClicked() { Answer(false); }
  void Close() { SetActive(false); }

  // True for agreement.
  Event<bool> OnCompleted;

 protected:
  void OnCreate() override;

 private:
  void Answer(bool agreed);

  Parts _parts;
};

}  // namespace qm
