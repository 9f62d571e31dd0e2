/*
 * Gives the texts of analytics events as compile-time constants, so that a mistyped constant fails
 * to compile instead of logging under a new name. The struct holds no changing state.
 * Q4RAnalyticsManager derives from it, so callers can write Q4RAnalyticsManager::CLICK_PAUSE and
 * hand it to LogEvent, where the array turns into a std::string. Much of the detail is in the
 * names themselves, with separate ones for a switch's two positions, for board sizes and for
 * opponents.
 */
#pragma once

namespace qm {

// The names of the events that screens and games log. Dashboards know them as they are spelt here,
// "diffculty" included.
struct AnalyticsEventNames {
  static constexpr char SETTING_RATING_CLICK[] = "setting_rating_click";
  // The position of the switch is part of the name, because LogEvent with a name alone carries
  // nothing else. Code that logs a switch has to choose between the two constants.
  static constexpr char SETTING_SOUND_ON[] = "setting_sound_on";
  static constexpr char SETTING_SOUND_OFF[] = "setting_sound_off";
  static constexpr char SETTING_MUSIC_ON[] = "setting_music_on";
  static constexpr char SETTING_MUSIC_OFF[] = "setting_music_off";
  static constexpr char SETTING_VIBRATION_ON[] = "setting_vibration_on";
  static constexpr char SETTING_VIBRATION_OFF[] = "setting_vibration_off";
  static constexpr char SETTING_BATTERY_SAVER_ON[] = "setting_battery_saver_on";
  static constexpr char SETTING_BATTERY_SAVER_OFF[] = "setting_battery_saver_off";
  static constexpr char SETTING_POLICY_CLICK[] = "setting_policy_click";
  static constexpr char SETTING_TERM_CLICK[] = "setting_term_click";
  static constexpr char SETTING_FACEBOOK_CLICK[] = "setting_facebook_click";
  static constexpr char SETTING_DISCORD_CLICK[] = "setting_discord_click";
  static constexpr char SETTING_TWITTER_CLICK[] = "setting_twitter_click";
  static constexpr char SETTING_YOUTUBE_CLICK[] = "setting_youtube_click";
  static constexpr char SETTING_INSTAGRAM_CLICK[] = "setting_instagram_click";
  static constexpr char SETTING_WEBSITE_CLICK[] = "setting_website_click";
  static constexpr char NO_VIDEOS_NO_INTERNET[] = "no_videos_no_internet";
  static constexpr char NO_VIDEOS_LOAD_LOAD_AD_FAIL[] = "no_videos_load_ad_fail";
  static constexpr char POPUP_UPDATE_SHOW[] = "popup_update_show";
  static constexpr char POPUP_UPDATE_CONFIRM[] = "popup_update_confirm";
  static constexpr char POPUP_UPDATE_NOTHANKS[] = "popup_update_nothanks";
  // Size, opponent and campaign have names of their own, and there is none for a combination. A
  // 9x9 game against the bot can be described by play_tictactoe, play_tictactoe_9x9 and
  // play_tictactoe_bot together.
  static constexpr char PLAY_TICTACTOE[] = "play_tictactoe";
  static constexpr char PLAY_TICTACTOE_3X3[] = "play_tictactoe_3x3";
  static constexpr char PLAY_TICTACTOE_6X6[] = "play_tictactoe_6x6";
  static constexpr char PLAY_TICTACTOE_9X9[] = "play_tictactoe_9x9";
  static constexpr char PLAY_TICTACTOE_11X11[] = "play_tictactoe_11x11";
  static constexpr char PLAY_TICTACTOE_BOT[] = "play_tictactoe_bot";
  static constexpr char PLAY_TICTACTOE_HUMAN[] = "play_tictactoe_human";
  static constexpr char PLAY_TICTACTOE_ONLINE[] = "play_tictactoe_online";
  static constexpr char PLAY_TICTACTOE_CAMPAIGN[] = "play_tictactoe_campaign";
  // The level's number is not part of these names. To report it, a caller has to send it as a
  // parameter, for example with LogEventWithParameterInt.
  static constexpr char PLAY_CONNECT_LEVEL[] = "play_connect_level";
  static constexpr char PLAY_BLOCKS_LEVEL[] = "play_blocks_level";
  static constexpr char PLAY_ESCAPE_LEVEL[] = "play_escape_level";
  static constexpr char PLAY_ONE_STROKE_LEVEL[] = "play_one_stroke_level";
  static constexpr char CLICK_PAUSE[] = "click_pause";
  static constexpr char CLICK_UNDO_TICTACTOE[] = "click_undo_tictactoe";
  static constexpr char CLICK_RESTART[] = "click_restart";
  // These names cannot be built from the other names of a game: it is click_hint_block but
  // play_blocks_level, and click_hint_onestroke but play_one_stroke_level.
  static constexpr char CLICK_HINT_TICTACTOE[] = "click_hint_tictactoe";
  static constexpr char CLICK_HINT_CONNECT[] = "click_hint_connect";
  static constexpr char CLICK_HINT_BLOCK[] = "click_hint_block";
  static constexpr char CLICK_HINT_ESCAPE[] = "click_hint_escape";
  static constexpr char CLICK_HINT_ONESTROKE[] = "click_hint_onestroke";
  static constexpr char CONNECT_UNLOCK_DIFFICULTY[] = "connect_unlock_diffculty";
  static constexpr char BLOCKS_UNLOCK_DIFFICULTY[] = "blocks_unlock_diffculty";
  static constexpr char ESCAPE_UNLOCK_DIFFICULTY[] = "escape_unlock_diffculty";
  static constexpr char ONE_STROKE_UNLOCK_DIFFICULTY[] = "one_stroke_unlock_diffculty";
  static constexpr char PLAY_INFINITY_BLOCK[] = "play_infinity_block";
  static constexpr char PLAY_INFINITY_BLOCK_8X8[] = "play_infinity_block_8x8";
  static constexpr char PLAY_INFINITY_BLOCK_10X10[] = "play_infinity_block_10x10";
  static constexpr char PLAY_SCREWPIN_PUZZLE_LEVEL[] = "play_screwpin_puzzle_level";
  // The plain name says nothing about the opponent; the two mode names below it do.
  static constexpr char PLAY_AIR_HOCKEY[] = "play_air_hockey";
  static constexpr char PLAY_AIR_HOCKEY_MODE_BOT[] = "play_air_hockey_mode_bot";
  static constexpr char PLAY_AIR_HOCKEY_MODE_PLAYER[] = "play_air_hockey_mode_player";
};

}  // namespace qm
