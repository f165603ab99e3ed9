// A clip keeps its samples in 16-bit steps of its own loudest one: each comes back within half a
// step, the loudest exactly, whatever the clip's range, and stereo frames keep their channels.
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using engine::AudioClip;

namespace {

struct ClipCase {
    const char* name;
    std::vector<float> samples;
};

TEST(AudioClip, SamplesComeBackWithinHalfAStepOfTheirLoudest) {
    const ClipCase cases[] = {
        {"quiet", {0.001f, -0.0005f, 0.00025f, 0.0f}},
        {"full scale", {1.0f, -1.0f, 0.5f, -0.123456f, 0.7f}},
        {"past full scale", {3.0f, -2.5f, 0.01f, 1.0f}},
        {"silence", {0.0f, 0.0f, 0.0f}},
    };
    for (const ClipCase& c : cases) {
        AudioClip clip(c.name, 1, c.samples);
        float peak = 0.0f;
        for (float s : c.samples)
            peak = std::max(peak, std::abs(s));
        ASSERT_EQ(clip.Frames(), static_cast<int>(c.samples.size())) << c.name;
        for (size_t i = 0; i < c.samples.size(); ++i) {
            EXPECT_NEAR(clip.Sample(static_cast<int>(i), 0), c.samples[i], clip.Step() * 0.5f + 1e-9f) << c.name;
            if (std::abs(c.samples[i]) == peak) {
                EXPECT_FLOAT_EQ(std::abs(clip.Sample(static_cast<int>(i), 0)), peak) << c.name;
            }
        }
        if (peak > 0.0f) {
            EXPECT_LE(clip.Step(), peak / 32000.0f) << c.name; // finer than 16 bits of the peak
        }
    }
}

TEST(AudioClip, StereoFramesKeepTheirChannelsAndAMonoClipAnswersBoth) {
    AudioClip stereo("stereo", 2, std::vector<float>{0.25f, -0.75f, 0.5f, 0.0f, 0.1f});
    ASSERT_EQ(stereo.Frames(), 2); // the half frame at the end is dropped
    EXPECT_NEAR(stereo.Sample(0, 0), 0.25f, 1e-4f);
    EXPECT_NEAR(stereo.Sample(0, 1), -0.75f, 1e-4f);
    EXPECT_NEAR(stereo.Sample(1, 0), 0.5f, 1e-4f);
    AudioClip mono("mono", 1, std::vector<float>{0.4f});
    EXPECT_EQ(mono.Sample(0, 0), mono.Sample(0, 1));
}

} // namespace
