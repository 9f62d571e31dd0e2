/*
 * Checks looped music sample by sample against the decoded track it plays. The fixture decodes one
 * shipped effect to its end and keeps the samples, and Play then pulls periods of a fixed size out
 * of a MusicLoop, as a device callback would. Source maps a running index back onto the track, so
 * a skipped or repeated sample shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/music_loop.h"

namespace qm {
namespace {

constexpr DeviceFormat kMono{.rate = 44100, .format = AUDIO_S16SYS, .channels = 1};
constexpr int kPeriodFrames = 512;
constexpr int kFadeMs = 400;

std::filesystem::path Shipped(const char* name) { return Assets::ShippedFolder() / "Audio/Effects" / name; }

std::vector<int16_t> Samples(std::span<const uint8_t> bytes) {
  std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
  std::memcpy(samples.data(), bytes.data(), bytes.size());
  return samples;
}

// What the device would get over that many periods, each cleared first as the mixer does.
std::vector<int16_t> Play(MusicLoop& loop, int periods) {
  std::vector<int16_t> heard;
  std::vector<int16_t> period(kPeriodFrames);
  for (int i = 0; i < periods; ++i) {
    std::ranges::fill(period, 0);
    loop.Fill(reinterpret_cast<uint8_t*>(period.data()), static_cast<int>(period.size() * sizeof(int16_t)));
    heard.insert(heard.end(), period.begin(), period.end());
  }
  return heard;
}

class MusicTest : public testing::Test {
 protected:
  MusicTest() : track(DecodedTrack::Open(Shipped("Sfx_Win.ogg"), kMono)) {
    // Ready is read after decoding has finished, because Source wraps at source.size() and a
    // partial track would wrap too early.
    track->WaitComplete();
    source = Samples(track->Ready());
  }

  int16_t Source(size_t sample) const { return source[sample % source.size()]; }

  std::unique_ptr<DecodedTrack> track;
  std::vector<int16_t> source;
};

TEST_F(MusicTest, LoopsTheWholeTrackWithoutASeamOnceItHasFadedIn) {
  ASSERT_GT(source.size(), size_t{kMono.rate});
  MusicLoop loop(*track, kMono, kFadeMs);
  // Two and a half passes cross the loop point twice, both times with the fade over.
  const auto periods = static_cast<int>(2.5 * static_cast<double>(source.size()) / kPeriodFrames);
  const std::vector<int16_t> heard = Play(loop, periods);

  // The fade is 17640 samples, and one more period of 512 leaves room for it to settle, so exact
  // equality starts at sample 18152.
  const size_t faded = kMono.rate * kFadeMs / 1000 + kPeriodFrames;
  size_t louder = 0;
  for (size_t i = 0; i < heard.size(); ++i) {
    if (i >= faded) {
      ASSERT_EQ(heard[i], Source(i)) << "sample " << i << " of a track of " << source.size();
    } else {
      ASSERT_LE(std::abs(heard[i]), std::abs(Source(i))) << "sample " << i;
      louder += std::abs(heard[i]) > std::abs(Source(i)) / 2;
    }
  }
  // The fade is a ramp, not a jump at its end or a jump to full at once.
  EXPECT_GT(louder, 0u);
  EXPECT_LT(louder, faded * 3 / 4);
}

TEST_F(MusicTest, APauseHoldsThePlaceAndTheVolumeScalesWhatIsHeard) {
  MusicLoop loop(*track, kMono, 0);
  const std::vector<int16_t> before = Play(loop, 10);
  loop.paused = true;
  EXPECT_EQ(Play(loop, 3), std::vector<int16_t>(3 * kPeriodFrames, 0));
  loop.paused = false;
  loop.volume = SDL_MIX_MAXVOLUME / 4;
  const std::vector<int16_t> after = Play(loop, 10);
  for (size_t i = 0; i < after.size(); ++i) {
    const int16_t at = Source(before.size() + i);
    // Ten periods leave the place at sample 5120, where playback must resume. The division rounds
    // toward zero: -1001 * 32 / 128 gives -250, where a right shift would give -251.
    ASSERT_EQ(after[i], at * (SDL_MIX_MAXVOLUME / 4) / SDL_MIX_MAXVOLUME) << "sample " << i;
  }
}

TEST(Music, ATrackTheDeviceCannotTakeAsItIsIsNotDecodedHere) {
  const auto win = Shipped("Sfx_Win.ogg");
  // Each format differs from kMono in one property, and kMono opens the same file below, so a
  // refusal comes from that property.
  for (const DeviceFormat& device :
       {DeviceFormat{48000, AUDIO_S16SYS, 1}, DeviceFormat{44100, AUDIO_S16SYS, 2},
        DeviceFormat{44100, AUDIO_F32SYS, 1}}) {
    EXPECT_FALSE(DecodedTrack::Open(win, device))
        << device.rate << " " << device.format << " " << device.channels;
  }
  EXPECT_FALSE(DecodedTrack::Open(Assets::ShippedFolder() / "Art/app_icon.svg", kMono));
  EXPECT_TRUE(DecodedTrack::Open(win, kMono));
}

}  // namespace
}  // namespace qm
