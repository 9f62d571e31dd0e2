/*
 * Prepares the save and begins loading the first scene, then either asks for consent or goes
 * straight to the start routine. An answer to the popup leads into the same routine, which shows
 * an intro, starts the services and finally releases the held scene. Because both ways meet in
 * Starter, the services wait until the consent question is settled.
 */
#include "services/startup/sdk_starter.h"

#include "engine/scene/stage.h"
#include "foundation/core/log.h"
#include "foundation/helpers/data_helper.h"
#include "foundation/save/data_game_save.h"
#include "foundation/settings/sdk_settings.h"
#include "foundation/settings/service_settings.h"
#include "platform/random.h"
#include "services/ads/ad_manager.h"
#include "services/consent/gdpr.h"
#include "services/consent/internet_checker.h"
#include "tybrel/tybrel_main.h"

namespace qm {

void Q4RSDKStarter::OnStart() {
  DataGameSave::CheckInit();
  _parts.gdpr->SetActive(false);
  _parts.Q4RIntro->SetActive(false);
  _parts.GameIntro->SetActive(false);
  // Loading begins here so that it can go on behind the popup and the intro; the scene waits for
  // ActivateHeld at the end of Starter.
  Stage::LoadHeld(_firstScene);

  // The region check comes last because it also writes to the player record.
  if (Q4RSDKSettings::Load().GDPR && !GDPR::IsAlreadyAsked() &&
      !InternetCheckerController::isNoInternetConnection && CheckGDPRCountry::CheckCountryForGDPR()) {
    Q4RLog::Info("GDPR popup");
    KeepAcrossScenes();
    _parts.gdpr->OnCompleted.Subscribe(*this, &Q4RSDKStarter::OnGDPRCompleted);
    _parts.gdpr->SetActive(true);
  } else {
    StartRoutine(Starter());
  }
}

void Q4RSDKStarter::OnGDPRCompleted(bool gdprResult) {
  // Stored before Starter runs, so the choice is already there when the services start. A refusal
  // goes on to the game as well.
  DataHelper::SetBool(Q4RConstants::GDPR_Consent, gdprResult);
  StartRoutine(Starter());
}

void Q4RSDKStarter::InitializeQ4RServices() {
  Q4RAdManager::InitMediationSDK();
  TybrelMain::Init();
}

Routine Q4RSDKStarter::Starter() {
  const auto& settings = Q4RSDKSettings::Load();
  (settings.Q4RIntro ? _parts.Q4RIntro : _parts.GameIntro)->SetActive(true);
  _parts.GameVersion->SetText("v" + Device::App().version);
  if (!settings.GameTips.empty()) {
    _parts.GameTip->SetActive(true);
    _parts.GameTip->SetText(Random::Shared().Pick(settings.GameTips));
  }
  // The intro is drawn once before the services take their time.
  co_await EndOfFrame();
  co_await NextFrame();

  InitializeQ4RServices();
  if (Q4RServiceSettings::Load().adMobAOAAndroid) _parts.Q4RAOA->SetActive(true);
  // Counted from the end of the calls above, so the intro stays up for TimeLoadIntro plus whatever
  // those calls took.
  co_await Seconds(settings.TimeLoadIntro);

  Stage::ActivateHeld();
}

}  // namespace qm
