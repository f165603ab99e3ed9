// Sound recipes into samples.
#include "engine/audio/synth/RecipeRenderer.h"

#include "engine/audio/AudioFormat.h"
#include "engine/audio/synth/Delay.h"
#include "engine/audio/synth/Notes.h"
#include "engine/audio/synth/Reverb.h"
#include "engine/audio/synth/ToneRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {

constexpr float kSilence = 0.0001f;        // -80 dB: the end of the sound when trimming
constexpr float kTrimFadeSeconds = 0.005f; // the cut after trimming never clicks
constexpr float kMaxPeak = 0.95f;          // however loud a recipe asks to be
constexpr uint32_t kNoiseSeedBase = 0x2545f491u;

// The end of the tone that finishes last, counting its start; 0 without tones. The noise seed is a
// dummy, as these renderers are only asked their length.
float TonesLength(const SoundRecipe& recipe, float transpose, float hold) {
    float length = 0.0f;
    for (size_t i = 0; i < recipe.tones.size(); ++i)
        length = std::max(length, recipe.tones[i].start + ToneRenderer(recipe.tones[i], transpose, hold, 1).Length());
    return length;
}

float EffectsTail(const SoundRecipe& recipe) {
    float tail = 0.0f;
    if (recipe.delay.seconds > 0.0f && recipe.delay.mix > 0.0f)
        tail = Delay::TailSeconds(recipe.delay.seconds, recipe.delay.feedback);
    if (recipe.reverb.mix > 0.0f) tail = std::max(tail, Reverb::TailSeconds(recipe.reverb.size));
    return tail;
}

// Rounds up, so a fraction of a frame still gets a whole one, and negative times become 0.
int64_t ToFrames(float seconds) {
    return static_cast<int64_t>(std::ceil(std::max(0.0f, seconds) * kAudioSampleRate));
}

void ApplyDelay(const DelaySpec& effect, std::vector<float>& samples) {
    if (effect.seconds <= 0.0f || effect.mix <= 0.0f) return;
    Delay delay(effect.seconds, effect.feedback);
    for (float& sample : samples)
        sample += delay.Process(sample) * effect.mix;
}

void ApplyReverb(const ReverbSpec& effect, std::vector<float>& samples) {
    if (effect.mix <= 0.0f) return;
    Reverb reverb(effect.size, effect.damping);
    for (float& sample : samples) {
        float left = 0.0f;
        float right = 0.0f;
        reverb.Process(sample, left, right);
        // The recipe is mono, so the two reverb channels are averaged before being mixed over the
        // dry sample.
        sample += (left + right) * 0.5f * effect.mix;
    }
}

void TrimSilence(std::vector<float>& samples) {
    // Searching from the back, `rend() - last` counts the samples up to and including the last
    // audible one: if that is index 599, 600 are kept. A wholly silent sound becomes empty.
    auto last = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::fabs(s) > kSilence; });
    samples.resize(static_cast<size_t>(samples.rend() - last));
    // The fade runs backwards from the final sample, which is multiplied by 0. A sound shorter
    // than the fade is faded over its whole length.
    auto fade = std::min<size_t>(samples.size(), static_cast<size_t>(ToFrames(kTrimFadeSeconds)));
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Level(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    // Silence has no peak to scale from and would divide by zero.
    if (loudest <= 0.0f) return;
    // At volume 1 Render asks for 0.8, so a loudest sample of 2.0 gives a gain of 0.4. Volume 1.5
    // asks for 1.2 and is held to 0.95.
    float gain = std::min(peak, kMaxPeak) / loudest;
    for (float& s : samples)
        s *= gain;
}

} // namespace

void RecipeRenderer::AddNote(const SoundRecipe& instrument, float note, float holdSeconds, float gain,
                             std::span<float> out, int64_t offset) {
    // A frequency ratio: note 81, an octave above the reference, gives 2.
    float transpose = NoteFrequency(note) / NoteFrequency(kInstrumentReferenceNote);
    for (size_t i = 0; i < instrument.tones.size(); ++i) {
        const Tone& tone = instrument.tones[i];
        // Each tone's seed depends only on its index, so noise tones in one recipe differ from
        // each other while repeated renders stay identical.
        ToneRenderer renderer(tone, transpose, holdSeconds, kNoiseSeedBase + static_cast<uint32_t>(i) * 7919u);
        renderer.AddInto(out, offset + ToFrames(tone.start), gain);
    }
}

float RecipeRenderer::NoteLength(const SoundRecipe& instrument, float holdSeconds) {
    return TonesLength(instrument, 1.0f, holdSeconds);
}

int RecipeRenderer::PlannedFrames(const SoundRecipe& recipe) {
    // The effects' tail must be counted here, because ApplyDelay and ApplyReverb work in place and
    // never lengthen the buffer.
    return static_cast<int>(ToFrames(TonesLength(recipe, 1.0f, recipe.gate) + EffectsTail(recipe)));
}

std::vector<float> RecipeRenderer::Render(const SoundRecipe& recipe) {
    std::vector<float> samples(static_cast<size_t>(PlannedFrames(recipe)), 0.0f);
    AddNote(recipe, kInstrumentReferenceNote, recipe.gate, 1.0f, samples, 0);
    ApplyDelay(recipe.delay, samples);
    ApplyReverb(recipe.reverb, samples);
    // Levelling comes after the effects, which change the peak, and before trimming, whose silence
    // threshold is absolute and so must be measured at the final loudness. A volume of 0 therefore
    // trims to an empty result.
    Level(samples, kEffectPeak * recipe.volume);
    TrimSilence(samples);
    return samples;
}

} // namespace engine::synth
