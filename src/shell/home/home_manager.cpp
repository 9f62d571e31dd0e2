/*
 * Fills the home screen and answers its buttons. OnStart raises the start event and then runs
 * Init, which builds the cards; a clicked card comes back to OnPlayGame, which checks the scene,
 * changes to it and records the visit. The card's config id serves both as the scene to open and
 * as the entry in the save's list of opened games.
 */
#include "shell/home/home_manager.h"

#include <fmt/format.h>

#include "platform/log.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/backend/network_manager.h"
#include "services/rating/appirater_manager.h"
#include "shell/popups/popup_leaderboard.h"
#include "shell/popups/popup_profile.h"
#include "shell/popups/popup_settings.h"
#include "shell/popups/popup_shop.h"
#include "shell/prices.h"

namespace qm {
namespace {

void LogOpening(SceneGamePlay game) {
  switch (game) {
    case SceneGamePlay::TicTacToe: return Q4RAnalyticsManager::LogEvent(Q4RAnalyticsManager::PLAY_TICTACTOE);
    case SceneGamePlay::BlockEndless:
      return Q4RAnalyticsManager::LogEvent(Q4RAnalyticsManager::PLAY_INFINITY_BLOCK);
    case SceneGamePlay::AirHockey: return Q4RAnalyticsManager::LogEvent(Q4RAnalyticsManager::PLAY_AIR_HOCKEY);
    // The others report each level themselves.
    default: return;
  }
}

}  // namespace

void HomeManager::OnStart() {
  if (const auto network = NetworkManager::Instance()) network->CheckCreatePlayerData();
  // Listeners run before Init builds the cards.
  _started();
  Init();
}

void HomeManager::Init() {
  Q4RAdManager::ShowBanner();
  Sounds::PlayMusicHomeBg();
  RefreshCoinBar();
  Q4RGameStatics::IsGameStart = false;

  std::vector<GameInfoConfig> entries = ConfigManager::GetGameInfoConfig();
  std::erase_if(entries, [](const GameInfoConfig& entry) { return !entry.isActive; });
  // Stable, so games with equal order keep their sequence from the config: orders 2, 1, 1 give the
  // two 1s as listed, then the 2.
  std::ranges::stable_sort(entries, {}, &GameInfoConfig::order);
  // Lets Init run again without doubling the cards.
  _gameCellContainer->DestroyChildren();
  for (const GameInfoConfig& entry : entries) {
    auto& cell = _gameCellContainer->Child("Game").Add<GameCellController>();
    cell.Init(entry, [this](GameCellController& clicked) { OnPlayGame(clicked); });
  }
}

void HomeManager::Update() {
  // This goes past the counting and the limit in AppiraterManager::Rate.
  if (Input::KeyPressed("M")) AppiraterManager::ShowRate();
}

void HomeManager::OnPlayGame(GameCellController& cell) {
  Sounds::PlaySound(Sounds::Sfx_Tap);
  const int id = cell.config.id;
  // Ids in the config must therefore match the values of SceneGamePlay.
  const auto game = static_cast<SceneGamePlay>(id);
  // An id without a scene stops here, before it reaches the save or the analytics.
  if (!Stage::HasScene(NameOf(game))) {
    return Log::Error(fmt::format("The home list names a game that this build lacks: {}", cell.config.name));
  }
  Scenes::ChangeScene(game, true);
  std::vector<int>& opened = DataGameSave::data.listPlayerNewGameClick;
  // The count check keeps an id from being listed twice.
  if (cell.config.isNew && std::ranges::count(opened, id) == 0) opened.push_back(id);
  LogOpening(game);
}

void HomeManager::OnSettings() { PopupSettings::Show(); }

void HomeManager::OnShop() { PopupShop::Show(); }

void HomeManager::OnProfile() { PopupProfile::Show(); }

void HomeManager::OnLeaderboard() { PopupLeaderboard::Show(); }

}  // namespace qm
