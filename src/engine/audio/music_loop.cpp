#include "engine/audio/music_loop.h"

#include <sys/mman.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace qm {
namespace {

constexpr int kBytesPerSample = 2;
// Read at a time; large reads decode several times faster than the few kilobytes a period needs.
constexpr size_t kReadBytes = 64 * 1024;
constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

}  // namespace

struct DecodedTrack::Decoder {
  ~Decoder() { ov_clear(&file); }

  OggVorbis_File file{};
};

std::unique_ptr<DecodedTrack> DecodedTrack::Open(const std::filesystem::path& path,
                                                 const DeviceFormat& device) {
  auto decoder = std::make_unique<Decoder>();
  if (ov_fopen(path.c_str(), &decoder->file) != 0) return nullptr;
  const vorbis_info* info = ov_info(&decoder->file, -1);
  const ogg_int64_t frames = ov_pcm_total(&decoder->file, -1);
  if (!info || frames <= 0 || info->rate != device.rate || info->channels != device.channels ||
      device.format != AUDIO_S16SYS)
    return nullptr;
  const auto capacity = static_cast<size_t>(frames) * static_cast<size_t>(info->channels) * kBytesPerSample;
  auto track = std::unique_ptr<DecodedTrack>(new DecodedTrack(std::move(decoder), capacity));
  if (!track->_bytes) return nullptr;
  track->_thread = std::jthread([&track = *track](const std::stop_token& stop) { track.Decode(stop); });
  return track;
}

DecodedTrack::DecodedTrack(std::unique_ptr<Decoder> decoder, size_t capacity)
    : _decoder(std::move(decoder)), _capacity(capacity) {
  void* bytes = mmap(nullptr, _capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (bytes != MAP_FAILED) _bytes = static_cast<uint8_t*>(bytes);
}

DecodedTrack::~DecodedTrack() {
  _thread = {};
  if (_bytes) munmap(_bytes, _capacity);
}

void DecodedTrack::Decode(const std::stop_token& stop) {
  size_t ready = 0;
  int section = 0;
  while (ready < _capacity && !stop.stop_requested()) {
    const auto want = static_cast<int>(std::min(kReadBytes, _capacity - ready));
    const long read = ov_read(&_decoder->file, reinterpret_cast<char*>(_bytes + ready), want, kBigEndian,
                              kBytesPerSample, 1, &section);
    // A hole in the stream is skipped, as the streaming decoder does; its end or a second section ends it.
    if (read == OV_HOLE) continue;
    if (read <= 0 || section != 0) break;
    ready += static_cast<size_t>(read);
    _ready.store(ready, std::memory_order_release);
  }
  // Whole frames only, so that the loop never starts on the wrong channel.
  const size_t frame = static_cast<size_t>(ov_info(&_decoder->file, -1)->channels) * kBytesPerSample;
  _ready.store(ready - ready % frame, std::memory_order_release);
  _complete.store(true, std::memory_order_release);
  _complete.notify_all();
}

MusicLoop::MusicLoop(const DecodedTrack& track, const DeviceFormat& device, int fadeInMs)
    : _track(track),
      _format(device.format),
      _fadeBytes(static_cast<uint64_t>(device.rate) * static_cast<uint64_t>(device.channels) *
                 kBytesPerSample * static_cast<uint64_t>(fadeInMs) / 1000) {}

void MusicLoop::Mix(void* loop, uint8_t* stream, int bytes) {
  static_cast<MusicLoop*>(loop)->Fill(stream, bytes);
}

void MusicLoop::Fill(uint8_t* stream, int bytes) {
  if (paused.load(std::memory_order_relaxed)) return;
  // Looked at before the bytes, so that a complete track is seen whole.
  const bool complete = _track.Complete();
  const std::span<const uint8_t> ready = _track.Ready();
  // One volume a period, stepping up through the fade as the mixer's own fade does.
  const auto fullVolume = static_cast<uint64_t>(volume.load(std::memory_order_relaxed));
  const uint64_t faded = std::min(_played + static_cast<uint64_t>(bytes), _fadeBytes);
  const auto periodVolume = static_cast<int>(_fadeBytes ? fullVolume * faded / _fadeBytes : fullVolume);
  auto left = static_cast<size_t>(bytes);
  // Should the decoder ever fall behind, the music waits a whole period rather than skip.
  if (ready.empty() || (!complete && ready.size() - _position < left)) return;
  while (left > 0) {
    if (_position == ready.size()) _position = 0;
    const size_t take = std::min(left, ready.size() - _position);
    SDL_MixAudioFormat(stream, ready.data() + _position, _format, static_cast<Uint32>(take), periodVolume);
    stream += take;
    left -= take;
    _position += take;
    _played += take;
  }
}

}  // namespace qm
