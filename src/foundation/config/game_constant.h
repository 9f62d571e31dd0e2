#pragma once

#include <array>
#include <string>

#include "foundation/core/scene_names.h"

namespace qm {

// Numbers and names that the shell and the games agree on.
struct GameConstant {
  static constexpr const char* PATH_CONFIG_GAME_INFO = "Config/game_info_config";
  static constexpr const char* PATH_CONFIG_LANGUAGE = "Config/LanguageConfig";
  static constexpr const char* PATH_CONFIG_BLOCK_ENDLESS_MILESTONE_CONFIG = "Config/block_endless_milestones";
  static constexpr const char* PATH_CONFIG_TICTACTOE_CAMPAIGN_CONFIG = "Config/tictactoe_campaign_config";

  // Seconds before a delayed button shows.
  static constexpr float TIME_DELAY_BTN_SHOW = 1.5f;
  static constexpr const char* MUSIC_ID_BG_HOME = "0";

  static constexpr int HINT_COST = 15;
  // The hint price of the one-stroke and Escape puzzles.
  static constexpr int HINT_COST_SPECIAL = 30;
  static constexpr int COIN_EARN_LEVEL_COMPLETE = 5;

  static constexpr int TIC_TAC_TOE = 0;
  static constexpr int TICTACTOE_RATIO_OPPONENT_ACCEPT_REMATCH = 30;
  static constexpr int TICTACTOE_RATIO_OPPONENT_WANT_REMATCH = 70;
  static constexpr int TICTACTOE_COOLDOWN_WAIT_ACCEPT_OPPONENT_REMATCH = 10;
  static constexpr int TICTACTOE_CHALLENGE_COOLDOWN_WAIT_ACCEPT_OPPONENT = 10;
  static constexpr int TICTACTOE_CHALLENGE_COOLDOWN_SHOW_POPUP = 5;
  static constexpr int TICTACTOE_CAMPAIGN_COOLDOWN_WAIT_PLAYER_THINK = 5;

  static constexpr const char* COLOR_BACKGROUND_BLOCK_ENDLESS = "#120d1a";
  static constexpr float BLOCK_SIDE_ENDLESS = 96;

  // How far below the tower's top the three stars stand, as shares of its height.
  static constexpr std::array STAR_ROUTE_HEXA_FALL{0.1f, 0.4f, 0.7f};
  static constexpr std::array LEVEL_HEXA_FALL_HEIGHT{5, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26};

  // Preference keys of the counters that pace each minigame's interstitials.
  static constexpr const char* KEY_AD_INTER_TICTACTOE_COUNT = "KEY_AD_INTER_TICTACTOE_COUNT";
  static constexpr const char* KEY_AD_INTER_BLOCK_ENDLESS_COUNT = "KEY_AD_INTER_BLOCK_ENDLESS_COUNT";
  static constexpr const char* KEY_AD_INTER_SCREW_PUZZLE_COUNT = "KEY_AD_INTER_SCREW_PUZZLE_COUNT";
  static constexpr const char* KEY_AD_INTER_ESCAPE_COUNT = "KEY_AD_INTER_ESCAPE_COUNT";
  static constexpr const char* KEY_AD_INTER_BLOCK_COUNT = "KEY_AD_INTER_BLOCK_COUNT";
  static constexpr const char* KEY_AD_INTER_CONNECT_COUNT = "KEY_AD_INTER_CONNECT_COUNT";
  static constexpr const char* KEY_AD_INTER_ONE_STROKE_COUNT = "KEY_AD_INTER_ONE_STROKE_COUNT";
  static constexpr const char* KEY_AD_INTER_HEXA_COUNT = "KEY_AD_INTER_HEXA_COUNT";
  static constexpr const char* KEY_AD_INTER_AIR_HOCKEY_COUNT = "KEY_AD_INTER_AIR_HOCKEY_COUNT";

  static constexpr const char* InterstitialCounterKey(SceneGamePlay game) {
    constexpr std::array kKeys{
        KEY_AD_INTER_TICTACTOE_COUNT,  KEY_AD_INTER_BLOCK_ENDLESS_COUNT, KEY_AD_INTER_SCREW_PUZZLE_COUNT,
        KEY_AD_INTER_ESCAPE_COUNT,     KEY_AD_INTER_BLOCK_COUNT,         KEY_AD_INTER_CONNECT_COUNT,
        KEY_AD_INTER_ONE_STROKE_COUNT, KEY_AD_INTER_HEXA_COUNT,          KEY_AD_INTER_AIR_HOCKEY_COUNT};
    return kKeys.at(static_cast<size_t>(game));
  }
};

enum class IconText { Coin = 0, Ads = 1 };

// Tags that put a small picture into a rich text.
struct TextConstants {
  // Ends in a space; empty for an unknown icon.
  static std::string GetIconText(IconText icon);
};

}  // namespace qm
