/*
 * Runs the consent popup from the decision to show it to the player's answer. Ask goes through
 * three tests: no answer yet, consent switched on, and a region on the chosen list. If one fails,
 * the component is removed and OnCompleted is not raised. Otherwise a button leads to Answer,
 * which passes the choice to the subscribers.
 */
#include "services/consent/gdpr.h"

#include <fmt/format.h>

#include <span>

#include "foundation/core/log.h"
#include "foundation/save/data_game_save.h"
#include "foundation/settings/sdk_settings.h"
#include "platform/preferences.h"
#include "services/consent/consent_regions.h"
#include "services/consent/internet_checker.h"
#include "services/flag_text.h"

namespace qm {
namespace {

constexpr char kAskedKey[] = "GDPR";

std::span<const std::string_view> RegionsOf(GDPROptional option) {
  switch (option) {
    case GDPROptional::AllCountries: return countryCodesMapping;
    case GDPROptional::Euro: return countryCodesMappingEURO;
    case GDPROptional::VN: return countryCodesMappingVNUS;
    default: return {};
  }
}

// The label's present text is the template, so this works once per label: afterwards the
// placeholders are gone.
void FillIn(Text& label, const auto&... values) {
  label.SetText(fmt::format(fmt::runtime(label.GetText()), values...));
}

}  // namespace

bool CheckGDPRCountry::CheckCountryForGDPR() {
  auto& region = RegionIdentifier::region;
  region = RegionIdentifier::GetCurrentRegion();
  if (!region) return false;
  DataGameSave::data.CountryCode = region->code;

  const auto& settings = Q4RSDKSettings::Load();
  return settings.GDPR && std::ranges::count(RegionsOf(settings.ShowGDPR), region->englishName) > 0;
}

bool GDPR::IsAlreadyAsked() { return Preferences::GetInt(kAskedKey) > 0; }

void GDPR::OnCreate() {
  const auto& settings = Q4RSDKSettings::Load();
  _parts.agreeButton->onClick.Subscribe(*this, &GDPR::OnAgreeButtonClicked);
  if (settings.GDPRXClose) {
    _parts.noButton->SetActive(true);
    _parts.noButton->onClick.Subscribe(*this, &GDPR::OnNoButtonClicked);
  }
  FillIn(*_parts.appName, settings.StudioAppName);
  FillIn(*_parts.GDRCcontent, settings.StudioName, settings.PrivacyPolicy, settings.Website);
  _parts.appIcon->SetPicture(settings.GDPRAppIcon.empty() ? settings.StudioAppLogoSprite
                                                          : settings.GDPRAppIcon);
}

void GDPR::Ask() {
  Q4RLog::Info("Ask");
  Q4RLog::Info(FlagText(IsAlreadyAsked()));
  if (!IsAlreadyAsked() && Q4RSDKSettings::Load().GDPR && CheckGDPRCountry::CheckCountryForGDPR()) {
    SetActive(true);
  } else {
    Remove();
  }
}

// The stored 1 means asked, not agreed; the choice itself goes out through OnCompleted alone.
// Saving after the event also covers preferences that subscribers set in it.
void GDPR::Answer(bool agreed) {
  Preferences::SetInt(kAskedKey, 1);
  OnCompleted(agreed);
  Preferences::Save();
  Close();
}

}  // namespace qm
