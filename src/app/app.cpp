/*
 * Brings the app from a running engine to its loading scene, and passes a fatal exception to crash
 * reporting. StartApp registers the scenes, checks the requested one, loads the configuration and
 * settings, chooses the providers and only then asks for the loading scene. ReportCrash relies on
 * the provider choice and does nothing without a backend suite.
 */
#include "app/app.h"

#include "app/catalogue.h"
#include "app/services/loading_scene.h"
#include "app/services/provider_choice.h"
#include "engine/scene/stage.h"
#include "foundation/config/config_manager.h"
#include "foundation/core/scene_names.h"
#include "foundation/scenes/scenes.h"
#include "foundation/settings/sdk_settings.h"
#include "foundation/settings/service_settings.h"
#include "platform/log.h"
#include "providers/backend_suite.h"
#include "providers/providers.h"
#include "services/backend/network_data_config.h"
#include "services/notifications/notifications_data.h"
#include "services/service_hosts.h"
#include "tybrel/core/settings.h"

namespace qm {

void StartApp(const std::string& scene) {
  // Must come first: the HasScene check below knows only scenes that are registered.
  FillCatalogue();
  const std::string firstScene = scene.empty() ? std::string(NameOf(SceneName::Home)) : scene;
  if (!Stage::HasScene(firstScene)) throw std::invalid_argument("there is no scene named " + firstScene);
  // Opened directly, a minigame has not come through Scenes::ChangeScene.
  if (const auto game = GameplaySceneNamed(firstScene)) Scenes::CurrentGameplayScene = *game;

  // A faulty asset must stop the start here, not in the middle of a game.
  ConfigManager::LoadAll();
  NetworkDataConfig::Load();
  NotificationsData::Load();
  ServiceHosts::Load();
  TybrelSettings::Get();
  Log::SetLowestPrinted(Q4RSDKSettings::Load().ShowDebugLogs ? LogLevel::Info : LogLevel::Error);
  ChooseProviders();

  const std::string loading(NameOf(SceneName::Q4RLoading));
  // Registered here because its builder needs to know the first scene. The name is captured by
  // value, since the builder may run after StartApp has returned.
  Stage::AddScene(loading, [firstScene] { BuildLoadingScene(firstScene); });
  Stage::Load(loading);
}

void ReportCrash(const std::exception& error) {
  const auto suite = Providers::Chosen().backendSuite;
  if (suite && Q4RServiceSettings::Load().Firebase) suite->CrashReports().ReportFatal(error);
}

}  // namespace qm
