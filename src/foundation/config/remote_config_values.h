/*
 * Keeps the current remote values as static variables, next to the keys that name them for the
 * service. Code reads the variables directly, so a copy taken earlier misses a later fetch. A new
 * value needs three entries in its class: the variable, its key and a place in kReset. The
 * compiler does not notice when one of them is left out.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/config/game_constant.h"
#include "foundation/helpers/data_helper.h"
#include "platform/per_run.h"

namespace qm {

// The key of a remote value. Calling it gives the key with the service settings' prefix.
struct RemoteKey {
  // Not owned: the text must outlive the key, as the string literals below do.
  const char* name;
  // The prefix comes from settings known only at run time, while the keys are compile-time
  // constants, so the full key is built anew on each call.
  std::string operator()() const { return DataHelper::GetRemoteConfigKey(name); }
};

// The remote values of the services. Each holds its built-in default until a fetch replaces it, so read it
// at the moment of use. Cooldowns are in seconds.
class Q4RRemoteConfigValues {
 public:
  // Being inline, each variable exists once in the program, and a write from one source file is
  // seen in the others. They are plain variables without a lock, so reads and writes from
  // different threads would need their own synchronisation.
  static inline bool show_fps = false;
  static inline int64_t number_level_show_interstitialads = 2;
  static inline int64_t cooldown_between_show_interstitial = 0;
  static inline int64_t cooldown_between_show_rewardedvideo = 0;
  static inline int64_t number_level_show_rating = 0;
  // Empty until a value is set, which keeps "no value" apart from every text, even an empty one.
  // Unlike its neighbours it is text, so a reader that needs a number has to convert it.
  static inline std::optional<std::string> number_level_show_rating_max;
  static inline bool submit_second_lowrating = true;
  static inline int64_t cooldown_check_update_new_version = 0;
  static inline int64_t countdown_show_update_game_version = 0;
  static inline int64_t cooldown_update_player_info = 0;

  // The string is what the look-up uses; renaming the constant changes nothing outside the code,
  // but changing the string asks for another value.
  static constexpr RemoteKey key_show_fps{"show_fps"};
  static constexpr RemoteKey key_number_level_show_interstitialads{"number_level_show_interstitialads"};
  static constexpr RemoteKey key_cooldown_between_show_interstitial{"cooldown_between_show_interstitial"};
  static constexpr RemoteKey key_cooldown_between_show_rewardedvideo{"cooldown_between_show_rewardedvideo"};
  static constexpr RemoteKey key_number_level_show_rating{"number_level_show_rating"};
  static constexpr RemoteKey key_number_level_show_rating_max{"number_level_show_rating_max"};
  static constexpr RemoteKey key_submit_second_lowrating{"submit_second_lowrating"};
  static constexpr RemoteKey key_cooldown_check_update_new_version{"cooldown_check_update_new_version"};
  static constexpr RemoteKey key_countdown_show_update_game_version{"countdown_show_update_game_version"};
  static constexpr RemoteKey key_cooldown_update_player_info{"cooldown_update_player_info"};

 private:
  // Stands after the variables because static members are initialised in order of declaration, so
  // PerRun's constructor meets them with their defaults in place.
  static inline const PerRun kReset{show_fps,
                                    number_level_show_interstitialads,
                                    cooldown_between_show_interstitial,
                                    cooldown_between_show_rewardedvideo,
                                    number_level_show_rating,
                                    number_level_show_rating_max,
                                    submit_second_lowrating,
                                    cooldown_check_update_new_version,
                                    countdown_show_update_game_version,
                                    cooldown_update_player_info};
};

// The remote values of the games, likewise.
class GameRemoteConfigValues {
 public:
  // The id is text, so the default is the string "0" and not a number.
  static inline std::string music_id_bg_home = GameConstant::MUSIC_ID_BG_HOME;
  // The constant is only the starting value. Code that reads GameConstant directly does not see a
  // fetched one.
  static inline int64_t tictactoe_cooldown_wait_accept_opponent_rematch =
      GameConstant::TICTACTOE_COOLDOWN_WAIT_ACCEPT_OPPONENT_REMATCH;
  static inline int64_t tictactoe_challenge_cooldown_wait_accept_opponent =
      GameConstant::TICTACTOE_CHALLENGE_COOLDOWN_WAIT_ACCEPT_OPPONENT;
  static inline int64_t tictactoe_challenge_cooldown_show_popup =
      GameConstant::TICTACTOE_CHALLENGE_COOLDOWN_SHOW_POPUP;
  static inline int64_t tictactoe_campaign_cooldown_wait_player_think =
      GameConstant::TICTACTOE_CAMPAIGN_COOLDOWN_WAIT_PLAYER_THINK;

  static constexpr RemoteKey key_music_id_bg_home{"music_id_bg_home"};
  static constexpr RemoteKey key_tictactoe_cooldown_wait_accept_opponent_rematch{
      "tictactoe_cooldown_wait_accept_opponent_rematch"};
  static constexpr RemoteKey key_tictactoe_challenge_cooldown_wait_accept_opponent{
      "tictactoe_challenge_cooldown_wait_accept_opponent"};
  static constexpr RemoteKey key_tictactoe_challenge_cooldown_show_popup{
      "tictactoe_challenge_cooldown_show_popup"};
  static constexpr RemoteKey key_tictactoe_campaign_cooldown_wait_player_think{
      "tictactoe_campaign_cooldown_wait_player_think"};

 private:
  // The order matters most for music_id_bg_home: a std::string may need its constructor run at
  // start-up, and that has to happen before it is passed here.
  static inline const PerRun kReset{music_id_bg_home, tictactoe_cooldown_wait_accept_opponent_rematch,
                                    tictactoe_challenge_cooldown_wait_accept_opponent,
                                    tictactoe_challenge_cooldown_show_popup,
                                    tictactoe_campaign_cooldown_wait_player_think};
};

}  // namespace qm
