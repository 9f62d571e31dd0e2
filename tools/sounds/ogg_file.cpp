/*
 * Converts clips to and from Ogg Vorbis files. WriteOgg has an Encoder build the whole stream in
 * memory, then writes it in one go; samples pass through Vorbis blocks to packets and on to Ogg
 * pages. ReadOgg decodes a file back into one wave per channel and accepts only kSampleRate.
 */
#include "sounds/ogg_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace qm::sounds {
namespace {

constexpr float kQuality = 0.5f;
// Counted per channel. When reading it is an upper limit, and a read may return fewer.
constexpr int kChunkSamples = 4096;
// Fixed, so that making the sounds again gives the same bytes.
constexpr int kStreamSerial = 1;

// One Vorbis stream, written to memory.
class Encoder {
 public:
  explicit Encoder(std::size_t channels) {
    vorbis_info_init(&_info);
    if (vorbis_encode_init_vbr(&_info, static_cast<long>(channels), kSampleRate, kQuality) != 0) {
      throw std::runtime_error("the Vorbis encoder refuses this format");
    }
    vorbis_comment_init(&_comment);
    vorbis_analysis_init(&_state, &_info);
    vorbis_block_init(&_state, &_block);
    ogg_stream_init(&_stream, kStreamSerial);
  }
  // The Vorbis state points at _info and the block at _state, so a copy would still refer to the
  // members of the original.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
  // Takes things down in the reverse order of setup, so that nothing is freed while something else
  // still depends on it.
  ~Encoder() {
    ogg_stream_clear(&_stream);
    vorbis_block_clear(&_block);
    vorbis_dsp_clear(&_state);
    vorbis_comment_clear(&_comment);
    vorbis_info_clear(&_info);
  }

  // Call once per Encoder: it ends the stream, and _bytes is not reset. The channels must match
  // the constructor's count and be as long as the first.
  std::string Encode(const Clip& clip) {
    ogg_packet headers[3];
    vorbis_analysis_headerout(&_state, &_comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
    // Vorbis audio has to begin on a new page, after the headers.
    FlushPages();

    const std::size_t length = clip.front().size();
    // A length of 10000 goes in as 4096, 4096 and 1808.
    for (std::size_t done = 0; done < length; done += kChunkSamples) {
      const int count = static_cast<int>(std::min<std::size_t>(kChunkSamples, length - done));
      float** buffers = vorbis_analysis_buffer(&_state, count);
      for (std::size_t c = 0; c < clip.size(); ++c) std::copy_n(&clip[c][done], count, buffers[c]);
      Submit(count);
    }
    Submit(0);
    FlushPages();
    return _bytes;
  }

 private:
  // A count of zero ends the stream.
  void Submit(int count) {
    // The encoder buffers samples, so one call may yield no block or several.
    vorbis_analysis_wrote(&_state, count);
    while (vorbis_analysis_blockout(&_state, &_block) == 1) {
      vorbis_analysis(&_block, nullptr);
      vorbis_bitrate_addblock(&_block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&_state, &packet);)
        ogg_stream_packetin(&_stream, &packet);
    }
  }

  void FlushPages() {
    for (ogg_page page; ogg_stream_flush(&_stream, &page);) {
      // The page points into memory owned by the stream, so its bytes are copied before the next
      // flush.
      _bytes.append(page.header, page.header + page.header_len);
      _bytes.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info _info;
  vorbis_comment _comment;
  vorbis_dsp_state _state;
  vorbis_block _block;
  ogg_stream_state _stream;
  std::string _bytes;
};

}  // namespace

void WriteOgg(const std::filesystem::path& file, const Clip& clip) {
  std::ofstream out(file, std::ios::binary);
  out << Encoder(clip.size()).Encode(clip);
  // A failed open also shows up here, since the stream stays in its failed state.
  if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

Clip ReadOgg(const std::filesystem::path& file) {
  OggVorbis_File reader;
  if (ov_fopen(file.c_str(), &reader) != 0)
    throw std::runtime_error(file.string() + ": not an Ogg Vorbis file");
  const long rate = ov_info(&reader, -1)->rate;
  Clip clip(ov_info(&reader, -1)->channels);
  float** buffers = nullptr;
  long count = 0;
  // Zero means the end and a negative count an error; both stop the loop, and the check below
  // tells them apart.
  while ((count = ov_read_float(&reader, &buffers, kChunkSamples, nullptr)) > 0) {
    for (std::size_t c = 0; c < clip.size(); ++c)
      clip[c].insert(clip[c].end(), buffers[c], buffers[c] + count);
  }
  // Released before the check, so that the throwing path frees the reader too.
  ov_clear(&reader);
  if (count < 0 || rate != kSampleRate)
    throw std::runtime_error(file.string() + ": damaged, or at another rate");
  return clip;
}

}  // namespace qm::sounds
