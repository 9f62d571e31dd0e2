/*
 * Plays one music track and many short effects through SDL_mixer, with both players working on the
 * state of the current Mixer. A path is resolved once to a Sound entry, and the device is opened
 * when something is first to be heard. Music is either decoded into memory and mixed by a hook on
 * the audio thread, or streamed by the mixer. Pauses from the players and from Suspend are kept
 * apart and combined in ApplyPauses.
 */
#include "engine/audio/audio.h"

#include <SDL2/SDL_mixer.h>
#include <fmt/format.h>

#include <fstream>
#include <map>

#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"
#include "engine/audio/music_loop.h"
#include "engine/render/surface.h"
#include "platform/log.h"

namespace qm {
namespace {

constexpr int kSampleRate = 44100;
// About 12 ms, so that a tap is heard with its frame.
constexpr int kBufferFrames = 512;
// An effect that finds all 24 voices busy is dropped.
constexpr int kVoices = 24;
constexpr int kMusicFadeInMs = 400;
// Copies of one effect that start closer together than this are heard as one, only louder, and soon clip.
constexpr uint64_t kRepeatGapMs = 60;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64. Values outside the range are clamped.
int ToMixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

// The first page of an Ogg stream names its codec.
bool IsOggVorbis(const std::filesystem::path& file) {
  // The codec's mark starts at byte 28, after a 27-byte page header and one segment entry, so 64
  // bytes are enough. A short or unreadable file leaves zeros here and fails the test.
  std::string head(64, '\0');
  std::ifstream(file, std::ios::binary).read(head.data(), std::ssize(head));
  return head.starts_with("OggS") && head.find("\x01vorbis") != std::string::npos;
}

}  // namespace

struct Mixer::State {
  struct Sound {
    // Empty when it cannot be played.
    std::filesystem::path file;
    // Loaded when the effect is first played, then kept for later plays.
    Owned<Mix_Chunk, Mix_FreeChunk> chunk;
    // Of the copy that started last.
    uint64_t startMs = 0;
    float volume = 0;
  };

  bool Open() {
    // Clears the permission as it reads it, so the device is tried once. After a failure each
    // later call returns false at once.
    if (!std::exchange(mayOpen, false)) return open;
    open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
    if (!open) return false;
    Mix_AllocateChannels(kVoices);
    // The device may run at another rate or channel count than was asked for, and
    // DecodedTrack::Open compares a track with these real values.
    Mix_QuerySpec(&device.rate, &device.format, &device.channels);
    return true;
  }

  Sound& Find(std::string_view path) {
    if (const auto known = sounds.find(path); known != sounds.end()) return known->second;
    // The entry is made before the file is checked, so a missing sound is remembered with an empty
    // path and not searched for or logged again. References stay valid because a map does not move
    // its entries.
    Sound& sound = sounds[std::string(path)];
    if (const auto file = Assets::Find(path); file && IsOggVorbis(*file)) {
      sound.file = *file;
    } else {
      Log::Error(fmt::format("The sound {} is missing or damaged", path));
    }
    return sound;
  }

  void ApplyPauses() const {
    if (!open) return;
    // The hooked loop has its own pause flag, while streamed music obeys the mixer's. Music paused
    // before the app is minimised stays paused when it comes back, because the two reasons are
    // stored separately.
    if (loop) loop->paused = musicPaused || suspended;
    musicPaused || suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
    effectsPaused || suspended ? Mix_Pause(-1) : Mix_Resume(-1);
  }

  bool mayOpen = false;
  bool open = false;
  DeviceFormat device;
  bool suspended = false;
  std::map<std::string, Sound, std::less<>> sounds;

  std::string track;
  // A track is decoded once and looped from memory; the mixer streams one that the device cannot take as
  // it is.
  std::unique_ptr<DecodedTrack> decoded;
  // Refers to the decoded track and is declared after it, so it is destroyed first.
  std::unique_ptr<MusicLoop> loop;
  Owned<Mix_Music, Mix_FreeMusic> music;
  float musicVolume = 1;
  bool musicPaused = false;

  float effectsVolume = 1;
  bool effectsPaused = false;
  Event<std::string_view, float> played;
};

Mixer::Mixer(bool audible) : _state(std::make_unique<State>()) { _state->mayOpen = audible; }

Mixer::~Mixer() {
  // Copied because the state is gone by the time it is needed. Music and chunks have to be freed
  // while the mixer is still open.
  const bool open = _state->open;
  MusicPlayer::Stop();
  _state.reset();
  if (!open) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Suspend(bool suspended) {
  _state->suspended = suspended;
  _state->ApplyPauses();
}

void MusicPlayer::Play(std::string_view path) {
  auto& state = *Mixer::Current()._state;
  if (state.track == path) return;
  Stop();
  // Set even if the track turns out to be unplayable, so asking for it again returns early.
  state.track = path;
  const auto& file = state.Find(path).file;
  if (!file.empty() && state.Open()) {
    state.decoded = DecodedTrack::Open(file, state.device);
    if (!state.decoded) state.music.reset(Mix_LoadMUS(file.c_str()));
  }
  Restart();
}

void MusicPlayer::Restart() {
  auto& state = *Mixer::Current()._state;
  if (state.decoded) {
    auto loop = std::make_unique<MusicLoop>(*state.decoded, state.device, kMusicFadeInMs);
    loop->volume = ToMixerVolume(state.musicVolume);
    // The hook is swapped while the audio thread is out of it, so the old loop can go at once.
    Mix_HookMusic(&MusicLoop::Mix, loop.get());
    state.loop = std::move(loop);
  } else if (state.music) {
    Mix_HaltMusic();
    Mix_VolumeMusic(ToMixerVolume(state.musicVolume));
    Mix_FadeInMusic(state.music.get(), -1, kMusicFadeInMs);
  }
  // A new loop starts with its own flag, so a pause already in force has to be applied to it.
  state.ApplyPauses();
}

void MusicPlayer::Stop() {
  auto& state = *Mixer::Current()._state;
  // The hook goes first, since the audio thread may be using the loop, and the loop goes before
  // the track it reads from.
  if (state.loop) Mix_HookMusic(nullptr, nullptr);
  state.loop.reset();
  state.decoded.reset();
  if (state.music) Mix_HaltMusic();
  state.music.reset();
  state.track.clear();
}

void MusicPlayer::SetPaused(bool paused) {
  auto& state = *Mixer::Current()._state;
  state.musicPaused = paused;
  state.ApplyPauses();
}

const std::string& MusicPlayer::Track() { return Mixer::Current()._state->track; }

float MusicPlayer::Volume() { return Mixer::Current()._state->musicVolume; }

void MusicPlayer::SetVolume(float volume) {
  auto& state = *Mixer::Current()._state;
  state.musicVolume = Clamp01(volume);
  if (state.loop) state.loop->volume = ToMixerVolume(volume);
  if (state.open) Mix_VolumeMusic(ToMixerVolume(volume));
}

void EffectsPlayer::Play(std::string_view path, float volume) {
  auto& state = *Mixer::Current()._state;
  volume *= state.effectsVolume;
  // Raised before any check, so listeners also hear of effects that are muted, paused or missing.
  state.played(path, volume);
  auto& sound = state.Find(path);
  // Open stands last so that the device is opened only for an effect that could be heard.
  if (sound.file.empty() || volume <= 0 || state.effectsPaused || !state.Open()) return;
  const uint64_t now = SDL_GetTicks64();
  // After a start at 1000 ms with volume 0.5, a copy at 1040 ms is dropped at 0.5 but plays at
  // 0.8. At 1060 ms the gap is over and either plays.
  if (now - sound.startMs < kRepeatGapMs && volume <= sound.volume) return;
  if (!sound.chunk) sound.chunk.reset(Mix_LoadWAV(sound.file.c_str()));
  const int voice = Mix_GroupAvailable(-1);
  if (!sound.chunk || voice < 0) return;
  // Noted only once a voice is found, so a dropped effect does not hold back the next copy.
  sound.startMs = now;
  sound.volume = volume;
  // A voice keeps the volume of its last effect, so it is set anew for this one.
  Mix_Volume(voice, ToMixerVolume(volume));
  Mix_PlayChannel(voice, sound.chunk.get(), 0);
}

void EffectsPlayer::SetPaused(bool paused) {
  auto& state = *Mixer::Current()._state;
  state.effectsPaused = paused;
  state.ApplyPauses();
}

float EffectsPlayer::Volume() { return Mixer::Current()._state->effectsVolume; }

void EffectsPlayer::SetVolume(float volume) {
  auto& state = *Mixer::Current()._state;
  state.effectsVolume = Clamp01(volume);
  // Zero cuts off effects that are sounding; any other volume applies to those started later.
  if (state.open && volume <= 0) Mix_HaltChannel(-1);
}

bool EffectsPlayer::Load(std::string name, const std::filesystem::path& file) {
  if (!IsOggVorbis(file)) return false;
  // Replaces an entry of the same name, chunk included. Find then meets the name here and does not
  // look among the assets.
  Mixer::Current()._state->sounds[std::move(name)] = {file};
  return true;
}

Event<std::string_view, float>& EffectsPlayer::Played() { return Mixer::Current()._state->played; }

}  // namespace qm
