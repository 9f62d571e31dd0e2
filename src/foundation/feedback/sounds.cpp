#include "foundation/feedback/sounds.h"

#include "engine/audio/audio.h"
#include "foundation/config/remote_config_values.h"
#include "foundation/save/data_game_save.h"

namespace qm {
namespace {

bool WantsSecondSet() { return GameRemoteConfigValues::music_id_bg_home == "1"; }

}  // namespace

void Sounds::OnStart() {
  SetGlobalMusicVolume(static_cast<float>(DataGameSave::data.musicVolume));
  SetGlobalSoundVolume(static_cast<float>(DataGameSave::data.soundVolume));
}

float Sounds::GlobalMusicVolume() { return MusicPlayer::Volume(); }
void Sounds::SetGlobalMusicVolume(float volume) { MusicPlayer::SetVolume(volume); }
float Sounds::GlobalSoundVolume() { return EffectsPlayer::Volume(); }
void Sounds::SetGlobalSoundVolume(float volume) { EffectsPlayer::SetVolume(volume); }

void Sounds::PlaySound(Track track, float volume) {
  if (!track.empty()) EffectsPlayer::Play(track, volume);
}

void Sounds::PlayMusic(Track track) {
  if (!track.empty()) MusicPlayer::Play(track);
}

void Sounds::PlayMusicHomeBg() { PlayMusic(WantsSecondSet() ? Music_Home_1 : Music_Home); }
void Sounds::PlayMusicGameplayBg() { PlayMusic(WantsSecondSet() ? Music_Gameplay_1 : Music_Gameplay); }

void Sounds::PauseMusic(bool isPause) { MusicPlayer::SetPaused(isPause); }
void Sounds::PauseSound(bool isPause) { EffectsPlayer::SetPaused(isPause); }

void Sounds::RestartMusic(Track track) {
  if (!track.empty()) MusicPlayer::Restart();
}

}  // namespace qm
