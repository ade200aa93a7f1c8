/*
 * Plays a generated tone through the scene and checks its timing and its loudness on each side.
 * The first test has no device, so the game loop alone moves the source forward. The second uses a
 * recording device, which lets Loudness() mix samples and measure them without any speakers.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Loop.h"
#include "platform/scene/Object.h"

namespace kestrune {
namespace {

AudioSource& TwoSecondTone(Vec3 position) {
    Object& object = Object::Create("tone");
    object.SetPosition(position);
    auto& source = object.Add<AudioSource>();
    source.clip = std::make_shared<AudioClip>(AudioClip{.length = 2, .synthesise = [] {
                                                            // One channel of two seconds, matching the length
                                                            // given above.
                                                            std::vector<float> samples(2 * AudioClip::SampleRate);
                                                            for (size_t i = 0; i < samples.size(); ++i)
                                                                samples[i] =
                                                                    std::sin(static_cast<float>(i) * 0.05f) / 2;
                                                            return samples;
                                                        }});
    return source;
}

/// Left and right.
Vec2 Loudness(AudioDevice& device) {
    // The first update meets the clip before its samples are made; FinishLoading() waits for them,
    // and the second update can then use them.
    device.Update({});
    device.FinishLoading();
    device.Update({});
    // Left and right alternate, so this is 4000 samples a side, over thirty swings of a tone that
    // repeats about every 126.
    std::vector<float> samples(8000);
    device.Mix(samples);  // lets a fade end
    device.Mix(samples);
    Vec2 peak;
    for (size_t i = 0; i < samples.size(); i += 2) peak = glm::max(peak, Vec2(samples[i], samples[i + 1]));
    return peak;
}

TEST(Audio, ASourceKeepsItsPlaceWithoutADevice) {
    AudioSource& source = TwoSecondTone({});
    source.SetSeconds(1);
    source.pitch = 2;
    source.Play();
    // From 1 s at double pitch, 0.25 s of play leads to 1.5 s. Another 0.3 s would reach 2.1 s,
    // past the end of the clip, so the source stops.
    Loop::StepFor(0.25);
    EXPECT_NEAR(source.Seconds(), 1.5, 1e-3);
    Loop::StepFor(0.3);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, ASourceOnTheRightIsHeardThereUntilTheListenerPauses) {
    const auto device = AudioDevice::Recorder();
    TwoSecondTone({5, 0, 0}).Play();
    const Vec2 heard = Loudness(*device);
    EXPECT_GT(heard.y, 0.1f);
    EXPECT_LT(heard.x, heard.y / 2);
    AudioListener::Paused = true;
    EXPECT_LT(Loudness(*device).y, 0.01f);
}

}  // namespace
}  // namespace kestrune
