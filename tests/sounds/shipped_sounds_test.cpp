/*
 * Reads the sound files that ship with the app and checks length, peak, loudness and the samples
 * at both ends. Effects are also compared with freshly generated ones.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "sounds/catalogue.h"
#include "sounds/ogg_file.h"

namespace qm::sounds {
namespace {

constexpr float kClipping = 0.9f;
constexpr float kSilence = 0.01f;

Clip Shipped(std::string_view folder, const std::string& name) {
  return ReadOgg(Assets::ShippedFolder() / "Audio" / folder / (name + ".ogg"));
}

TEST(ShippedSounds, EffectsAreShortLevelMatchedAndStartAndEndInSilence) {
  for (const auto& [name, made] : MakeEffects()) {
    SCOPED_TRACE(name);
    const Clip clip = Shipped("Effects", name);
    const Wave& wave = clip.front();
    // A different length means that the shipped file no longer matches its generator.
    EXPECT_EQ(wave.size(), made.front().size()) << "run quillmarsh-sounds";
    EXPECT_LT(wave.size(), Samples(2));
    EXPECT_LT(Peak(clip), kClipping);
    EXPECT_NEAR(Loudness(clip, 0.05), -16, 5);
    EXPECT_LT(std::abs(wave.front()), kSilence);
    EXPECT_LT(std::abs(wave.back()), kSilence);
  }
}

TEST(ShippedSounds, MusicLoopsWithoutASeam) {
  for (const char* name : {"Music_Home", "Music_Home_1", "Music_Gameplay", "Music_Gameplay_1"}) {
    SCOPED_TRACE(name);
    const Clip clip = Shipped("Music", name);
    EXPECT_LT(Peak(clip), kClipping);
    for (const Wave& wave : clip) {
      // Also guarantees the two samples that the extrapolation below reads.
      ASSERT_GE(wave.size(), Samples(30));
      // The first sample lies where the last two were heading.
      const float expected = 2 * wave.back() - wave[wave.size() - 2];
      // If a wave ends on 0.02 and 0.03, the first sample should be 0.04, give or take 0.005.
      EXPECT_NEAR(wave.front(), expected, kSilence / 2);
    }
  }
}

}  // namespace
}  // namespace qm::sounds
