/*
 * Synthesises registered clips and checks that their samples stay below full scale, are loud
 * enough to hear and join without a click where they loop. Each test registers its clips before
 * ExpectClean loads them by path.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "content/sounds/Pieces.h"
#include "content/sounds/Signal.h"
#include "content/sounds/Sounds.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

/// How sharply the first channel bends at each frame, going round the loop. A click is a sharp bend.
std::vector<float> Bends(const Synth::Samples& samples, size_t channels) {
    const auto at = [&](size_t frame) { return samples[frame * channels % samples.size()]; };
    std::vector<float> bends(samples.size() / channels);
    // Adding the size less one steps back a frame without going below zero at frame 0. A straight
    // run 0.1, 0.2, 0.3 gives 0, and a spike 0, 0.5, 0 gives 1.
    for (size_t i = 0; i < bends.size(); ++i) bends[i] = std::abs(at(i + bends.size() - 1) - 2 * at(i) + at(i + 1));
    return bends;
}

void ExpectClean(const std::string& path) {
    SCOPED_TRACE(path);
    const auto clip = Resources::Load<AudioClip>(path);
    ASSERT_TRUE(clip);
    const Synth::Samples samples = clip->synthesise();
    ASSERT_EQ(samples.size(), Synth::SampleCount(clip->length) * clip->channels);
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.95f; }));
    const double power = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size();
    EXPECT_GT(std::sqrt(power), 0.04);

    constexpr int Near = 1000;  // frames: more than one firing of an idling engine
    const std::vector<float> bends = Bends(samples, clip->channels);
    // The first and last bends reach across the seam, so they are left out here and compared with
    // their neighbours below. The clip needs at least 1000 frames.
    const float usual = std::max(*std::max_element(bends.begin() + 1, bends.begin() + Near),
                                 *std::max_element(bends.end() - Near, bends.end() - 1));
    EXPECT_LE(std::max(bends.front(), bends.back()), usual) << "it clicks where it loops";
}

TEST(Sounds, AreAudibleUnclippedAndSeamless) {
    RegisterSounds();
    for (const std::string& path : SoundPaths()) ExpectClean(path);
}

class Pieces : public testing::TestWithParam<int> {};

TEST_P(Pieces, AreAudibleUnclippedAndSeamless) {
    RegisterMusic();
    ExpectClean(fmt::format("Music/Music{}", GetParam()));
}

// The end of the range is excluded, so this runs Music1 to Music4.
INSTANTIATE_TEST_SUITE_P(Music, Pieces, testing::Range(1, 5));

}  // namespace
}  // namespace kestrune
