#pragma once

#include <SDL2/SDL_audio.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <thread>

namespace qm {

// What the audio device plays: samples a second, the kind of sample and how many channels.
struct DeviceFormat {
  int rate = 0;
  SDL_AudioFormat format = 0;
  int channels = 0;
};

// A music track decoded once, whole, into memory on a thread of its own, so that playing it round and round
// costs a copy per period instead of decoding it anew each time. The samples are those the streaming decoder
// gives, and the buffer is mapped apart from the heap, so that its pages go back to the system with it.
class DecodedTrack {
 public:
  // Empty unless the file is Ogg Vorbis whose samples the device takes as they are: same rate and channels,
  // 16 bits in this machine's byte order.
  static std::unique_ptr<DecodedTrack> Open(const std::filesystem::path& file, const DeviceFormat& device);
  ~DecodedTrack();
  DecodedTrack(const DecodedTrack&) = delete;
  DecodedTrack& operator=(const DecodedTrack&) = delete;

  // The bytes decoded so far, which never change again; all of them once Complete.
  std::span<const uint8_t> Ready() const { return {_bytes, _ready.load(std::memory_order_acquire)}; }
  bool Complete() const { return _complete.load(std::memory_order_acquire); }
  // Blocks until the whole track is decoded, or the file has ended early.
  void WaitComplete() const { _complete.wait(false, std::memory_order_acquire); }

 private:
  struct Decoder;
  DecodedTrack(std::unique_ptr<Decoder> decoder, size_t capacity);
  void Decode(const std::stop_token& stop);

  std::unique_ptr<Decoder> _decoder;
  uint8_t* _bytes = nullptr;
  size_t _capacity = 0;
  std::atomic<size_t> _ready = 0;
  std::atomic<bool> _complete = false;
  std::jthread _thread;  // last, so that it is joined before the rest goes
};

// One playing of a decoded track from its start, looped and faded in: the mixer's music hook calls Fill from
// the audio thread. Volume and pause may be changed from any thread.
class MusicLoop {
 public:
  MusicLoop(const DecodedTrack& track, const DeviceFormat& device, int fadeInMs);

  // The hook's form; `loop` is a MusicLoop.
  static void Mix(void* loop, uint8_t* stream, int bytes);
  // Adds the next `bytes` of the track to the stream, which the mixer has cleared.
  void Fill(uint8_t* stream, int bytes);

  // Of SDL's volumes, 0 to SDL_MIX_MAXVOLUME.
  std::atomic<int> volume = SDL_MIX_MAXVOLUME;
  std::atomic<bool> paused = false;

 private:
  const DecodedTrack& _track;
  SDL_AudioFormat _format;
  uint64_t _fadeBytes;
  // Only the audio thread touches these.
  size_t _position = 0;
  uint64_t _played = 0;
};

}  // namespace qm
