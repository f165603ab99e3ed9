// The synthesiser: rendered sounds are audible and never clip, loops join, names parse, and
// clips baked in the background match those rendered at once.
#include "content/kit/sound/Instruments.h"
#include "content/kit/sound/SampleSounds.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/synth/ClipBaker.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Notes.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/RecipeRenderer.h"
#include "engine/audio/synth/ScoreRenderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numeric>
#include <thread>

using namespace engine;
using namespace engine::synth;

namespace {

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

float Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / samples.size()));
}

struct NamedRecipe {
    const char* name;
    SoundRecipe (*make)();
};

} // namespace

TEST(SynthTest, SampleEffectsAreAudibleAndBelowFullScale) {
    // A quiet floor well under any sound a player should notice.
    constexpr float kMinRms = 0.05f;
    for (NamedRecipe r : {NamedRecipe{"click", rw::sound::ButtonClick}, NamedRecipe{"coin", rw::sound::CoinPickup},
                          NamedRecipe{"hit", rw::sound::Hit}, NamedRecipe{"level up", rw::sound::LevelUpJingle}}) {
        SCOPED_TRACE(r.name);
        std::vector<float> samples = RecipeRenderer::Render(r.make());
        ASSERT_FALSE(samples.empty());
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
        EXPECT_LT(Peak(samples), 1.0f);
        EXPECT_GT(Rms(samples), kMinRms);
        // Trimmed: a sound ends where it falls silent, and never with a click.
        EXPECT_LT(samples.size(), static_cast<size_t>(RecipeRenderer::PlannedFrames(r.make())) + 1);
        EXPECT_LT(std::fabs(samples.back()), 0.001f);
        EXPECT_LT(std::fabs(samples.front()), 0.05f);
    }
}

TEST(SynthTest, MusicLoopIsAudibleAndExactlyItsBarsLong) {
    Score score = rw::sound::MenuLoop();
    std::vector<float> stereo = ScoreRenderer::Render(score);
    const size_t frames = stereo.size() / 2;
    ASSERT_EQ(frames, static_cast<size_t>(ScoreRenderer::LoopFrames(score)));
    // Four bars of 4/4 at 104 beats per minute.
    EXPECT_NEAR(static_cast<double>(frames) / kAudioSampleRate, 16 * 60.0 / 104.0, 1e-3);
    EXPECT_LT(Peak(stereo), 1.0f);
    EXPECT_GT(Rms(stereo), 0.05f);
}

TEST(SynthTest, LoopSeamSoundsAsTheMiddleOfTwoRepeats) {
    // One bar of a score against two bars of the same: when the loop repeats, its end must run
    // into its start exactly as the first bar runs into the second. 105 beats per minute gives
    // whole frames per step, so both renders place every note on the same frames.
    Score one = rw::sound::MenuLoop();
    one.tempo = 105.0f;
    one.bars = 1;
    one.chords = {"Am"};
    one.leadDelay.seconds = 60.0f / 105.0f * 0.75f;
    std::erase_if(one.melody, [](const ScoreNote& n) { return n.step >= 16; });
    Score two = one;
    two.bars = 2;
    for (const ScoreNote& n : one.melody)
        two.melody.push_back({n.step + 16, n.steps, n.note, n.velocity});
    std::vector<float> loop = ScoreRenderer::Render(one);
    std::vector<float> twice = ScoreRenderer::Render(two);
    ASSERT_EQ(twice.size(), loop.size() * 2);
    const size_t samples = loop.size();
    float worst = 0.0f;
    for (size_t i = 0; i < samples; ++i)
        worst = std::max({worst, std::fabs(loop[i] - twice[i]), std::fabs(loop[i] - twice[i + samples])});
    EXPECT_LT(worst, 1e-3f);
}

TEST(SynthTest, NotesAndChordsParse) {
    struct Case {
        const char* name;
        int number;
    };
    for (Case c : {Case{"A4", 69}, Case{"C4", 60}, Case{"C#4", 61}, Case{"Bb3", 58}, Case{"Cb4", 59}, Case{"C-1", 0}})
        EXPECT_EQ(NoteNumber(c.name), c.number) << c.name;
    EXPECT_FLOAT_EQ(NoteFrequency(69), 440.0f);
    EXPECT_NEAR(NoteFrequency(81), 880.0f, 1e-3);
    Chord chord = ParseChord("F#m7");
    EXPECT_EQ(chord.root, 6);
    EXPECT_EQ(chord.intervals, (std::vector<int>{0, 3, 7, 10}));
    for (const char* bad : {"H4", "C", "", "4C"})
        EXPECT_THROW(NoteNumber(bad), std::invalid_argument) << bad;
    for (const char* bad : {"Cxyz", "", "m7"})
        EXPECT_THROW(ParseChord(bad), std::invalid_argument) << bad;
}

TEST(SynthTest, EnvelopeRisesHoldsAndReleasesToSilence) {
    Envelope envelope({0.01f, 0.1f, 0.5f, 0.2f}, 0.3f);
    struct Case {
        float t;
        float level;
    };
    for (Case c : {Case{0.0f, 0.0f}, Case{0.005f, 0.5f}, Case{0.01f, 1.0f}, Case{0.2f, 0.5f}, Case{0.3f, 0.5f},
                   Case{0.5f, 0.0f}, Case{0.6f, 0.0f}})
        EXPECT_NEAR(envelope.Level(c.t), c.level, 1e-4) << c.t;
    EXPECT_FLOAT_EQ(envelope.EndTime(), 0.5f);
    // Released before the attack ends: falls from where it got to, not from the top.
    Envelope early({0.1f, 0.1f, 0.5f, 0.1f}, 0.05f);
    EXPECT_LT(early.Level(0.06f), 0.5f);
}

TEST(SynthTest, FiltersPassTheirBandAndCutTheRest) {
    auto gainThrough = [](FilterMode mode, float toneHz) {
        Filter filter(mode, 0.2f);
        Oscillator sine(Waveform::Sine, 0.5f, 1);
        std::vector<float> out;
        for (int i = 0; i < kAudioSampleRate / 4; ++i)
            out.push_back(filter.Process(sine.Next(toneHz), 1000.0f));
        out.erase(out.begin(), out.begin() + out.size() / 2); // past the settling
        return Rms(out) / (1.0f / std::sqrt(2.0f));
    };
    EXPECT_GT(gainThrough(FilterMode::LowPass, 100.0f), 0.9f);
    EXPECT_LT(gainThrough(FilterMode::LowPass, 8000.0f), 0.05f);
    EXPECT_GT(gainThrough(FilterMode::HighPass, 8000.0f), 0.9f);
    EXPECT_LT(gainThrough(FilterMode::HighPass, 100.0f), 0.05f);
    EXPECT_NEAR(gainThrough(FilterMode::BandPass, 1000.0f), 1.0f, 0.1f);
    EXPECT_LT(gainThrough(FilterMode::BandPass, 8000.0f), 0.2f);
}

TEST(SynthTest, BakedClipIsPromisedAtOnceAndReadyWithTheSameSound) {
    ClipBaker baker;
    SoundRecipe recipe = rw::sound::CoinPickup();
    AudioClipPtr baked = baker.Bake("coin", recipe);
    // Handed out before rendering finishes, with the planned length, as a mono clip.
    EXPECT_EQ(baked->Channels(), 1);
    EXPECT_GT(baked->Length(), 0.2f);
    baker.WaitUntilIdle();
    ASSERT_TRUE(baked->IsReady());
    AudioClipPtr now = ClipBaker::BakeNow("coin", recipe);
    ASSERT_EQ(baked->Frames(), now->Frames());
    EXPECT_TRUE(std::equal(baked->Samples().begin(), baked->Samples().end(), now->Samples().begin()));
    Score beat;
    beat.bars = 1;
    beat.drums.kick = {{rw::sound::KickDrum()}, "x...x...x...x..."};
    AudioClipPtr music = baker.Bake("beat", beat);
    EXPECT_EQ(music->Channels(), 2);
    EXPECT_EQ(music->Frames(), ScoreRenderer::LoopFrames(beat));
    baker.WaitUntilIdle();
    EXPECT_EQ(music->Frames(), ScoreRenderer::LoopFrames(beat));
}

TEST(SynthTest, EffectsAreMadeBeforeMusicThatWaits) {
    ClipBaker baker;
    Score score = rw::sound::MenuLoop();
    score.bars = 2;
    AudioClipPtr first = baker.Bake("first", score); // the worker may be busy with this already
    AudioClipPtr waiting = baker.Bake("waiting", score);
    AudioClipPtr click = baker.Bake("click", rw::sound::ButtonClick());
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!click->IsReady() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(click->IsReady());
    EXPECT_FALSE(waiting->IsReady());
    baker.WaitUntilIdle();
    EXPECT_TRUE(waiting->IsReady());
}
