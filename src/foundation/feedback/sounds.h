#pragma once

#include <string_view>

#include "foundation/core/singleton.h"

namespace qm {

// Names every track and effect of the app, and plays them: `Sounds::PlaySound(Sounds::Sfx_Tap)`. Each scene
// carries one, which applies the saved volumes when it starts.
class Sounds : public Singleton<Sounds> {
 public:
  // An asset path; an empty one is skipped.
  using Track = std::string_view;

  static constexpr Track Music_Home = "Audio/Music/Music_Home.ogg";
  static constexpr Track Music_Home_1 = "Audio/Music/Music_Home_1.ogg";
  static constexpr Track Music_Gameplay = "Audio/Music/Music_Gameplay.ogg";
  static constexpr Track Music_Gameplay_1 = "Audio/Music/Music_Gameplay_1.ogg";
  static constexpr Track Music_TEST{};

  static constexpr Track Sfx_Tap = "Audio/Effects/Sfx_Tap.ogg";
  static constexpr Track Sfx_Coin = "Audio/Effects/Sfx_Coin.ogg";
  static constexpr Track Sfx_Connect_Complete = "Audio/Effects/Sfx_Connect_Complete.ogg";
  static constexpr Track Sfx_Connect_Empty = "Audio/Effects/Sfx_Connect_Empty.ogg";
  static constexpr Track Sfx_Escape_Block_Click = "Audio/Effects/Sfx_Escape_Block_Click.ogg";
  static constexpr Track Sfx_Lose = "Audio/Effects/Sfx_Lose.ogg";
  static constexpr Track Sfx_One_Stroke_Connect = "Audio/Effects/Sfx_One_Stroke_Connect.ogg";
  static constexpr Track Sfx_Pick_Block = "Audio/Effects/Sfx_Pick_Block.ogg";
  static constexpr Track Sfx_Release_Block = "Audio/Effects/Sfx_Release_Block.ogg";
  static constexpr Track Sfx_TicTacToe_Click = "Audio/Effects/Sfx_TicTacToe_Click.ogg";
  static constexpr Track Sfx_Win = "Audio/Effects/Sfx_Win.ogg";
  static constexpr Track Sfx_BlockEndless_GetPoint = "Audio/Effects/Sfx_BlockEndless_GetPoint.ogg";
  static constexpr Track Sfx_BlockEndless_Release = "Audio/Effects/Sfx_BlockEndless_Release.ogg";
  static constexpr Track Sfx_BlockEndless_Pick = "Audio/Effects/Sfx_BlockEndless_Pick.ogg";
  static constexpr Track Sfx_Screw_Pick = "Audio/Effects/Sfx_Screw_Pick.ogg";
  static constexpr Track Sfx_Hexa_Star_Increase = "Audio/Effects/Sfx_Hexa_Star_Increase.ogg";
  static constexpr Track Sfx_Hexa_Block_Destroy = "Audio/Effects/Sfx_Hexa_Block_Destroy.ogg";
  static constexpr Track Sfx_Hexa_Try_Again = "Audio/Effects/Sfx_Hexa_Try_Again.ogg";
  static constexpr Track Sfx_Hexa_Revive = "Audio/Effects/Sfx_Hexa_Revive.ogg";
  static constexpr Track Sfx_Air_BallTouchMaterial = "Audio/Effects/Sfx_Air_BallTouchMaterial.ogg";
  static constexpr Track Sfx_Air_BallGoal = "Audio/Effects/Sfx_Air_BallGoal.ogg";
  static constexpr Track Sfx_Air_BallWall = "Audio/Effects/Sfx_Air_BallWall.ogg";

  // From 0 to 1. Setting one does not change the player record.
  static float GlobalMusicVolume();
  static void SetGlobalMusicVolume(float volume);
  static float GlobalSoundVolume();
  static void SetGlobalSoundVolume(float volume);

  static void PlaySound(Track track, float volume = 1);
  static void PlayMusic(Track track);
  // The remote value music_id_bg_home chooses between the two sets of tracks.
  static void PlayMusicHomeBg();
  static void PlayMusicGameplayBg();

  static void PauseMusic(bool isPause);
  static void PauseSound(bool isPause);
  // Restarts whatever is playing, if a track is given.
  static void RestartMusic(Track track);

 protected:
  void OnStart() override;
};

}  // namespace qm
