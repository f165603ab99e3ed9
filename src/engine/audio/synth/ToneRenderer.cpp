// One tone of a recipe.
#include "engine/audio/synth/ToneRenderer.h"

#include "engine/audio/AudioFormat.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kMaxDrive = 12.0f; // the overdrive gain at drive 1
constexpr float kMinHoldSeconds = 0.001f;

// Soft clipping. Dividing by tanh(gain) keeps an input of 1 at 1 while quieter input is pushed up:
// drive 0.5 gives a gain of 7, and 0.1 becomes about 0.6.
float Drive(float x, float drive) {
    if (drive <= 0.0f) return x;
    float gain = 1.0f + drive * kMaxDrive;
    return std::tanh(x * gain) / std::tanh(gain);
}

} // namespace

// The tone's own hold wins over the caller's. The minimum keeps the hold above zero, which
// FrequencyAt relies on when it divides by it.
ToneRenderer::ToneRenderer(const Tone& tone, float transpose, float holdSeconds, uint32_t noiseSeed)
    : tone_(tone), transpose_(transpose), hold_(std::max(kMinHoldSeconds, tone.hold > 0.0f ? tone.hold : holdSeconds)),
      noiseSeed_(noiseSeed) {}

float ToneRenderer::Length() const {
    return Envelope(tone_.envelope, hold_).EndTime();
}

float ToneRenderer::FrequencyAt(float t) const {
    float frequency = tone_.frequency;
    if (tone_.sweepTo > 0.0f && tone_.frequency > 0.0f) {
        float sweep = tone_.sweepSeconds > 0.0f ? tone_.sweepSeconds : hold_;
        float progress = std::min(t / sweep, 1.0f);
        // Equal times cover equal musical intervals: from 440 to 880 Hz, halfway is 440 * 2^0.5,
        // about 622 Hz. Past the sweep, progress stays at 1 and the pitch rests on the target.
        frequency = tone_.frequency * std::pow(tone_.sweepTo / tone_.frequency, progress);
    }
    if (tone_.vibratoHz > 0.0f && tone_.vibratoSemitones != 0.0f) {
        float wobble = std::sin(2.0f * kPi * tone_.vibratoHz * t) * tone_.vibratoSemitones / 12.0f;
        frequency *= std::exp2(wobble);
    }
    return frequency * transpose_;
}

void ToneRenderer::AddInto(std::span<float> out, int64_t offset, float gain) const {
    const float rate = static_cast<float>(kAudioSampleRate);
    Envelope amplitude(tone_.envelope, hold_);
    Envelope cutoffEnvelope(tone_.filter.envelope, hold_);
    Oscillator carrier(tone_.waveform, tone_.pulseWidth, noiseSeed_);
    Oscillator modulator(Waveform::Sine, 0.5f, 1);
    Filter filter(tone_.filter.mode, tone_.filter.resonance);
    const auto frames = static_cast<int64_t>(std::ceil(amplitude.EndTime() * rate));
    for (int64_t i = 0; i < frames; ++i) {
        int64_t at = offset + i;
        if (at >= static_cast<int64_t>(out.size())) break;
        float t = static_cast<float>(i) / rate;
        float frequency = FrequencyAt(t);
        float phaseOffset = 0.0f;
        if (tone_.fmRatio > 0.0f && tone_.fmIndex > 0.0f) {
            float index = tone_.fmIndex * (tone_.fmDecaySeconds > 0.0f ? std::exp(-t / tone_.fmDecaySeconds) : 1.0f);
            // Phase modulation in cycles: an index of 1 swings the carrier by one radian.
            phaseOffset = index * modulator.Next(frequency * tone_.fmRatio) / (2.0f * kPi);
        }
        float sample = carrier.Next(frequency, phaseOffset);
        // The envelope works in octaves: a 2000 Hz cutoff with 1 envelope octave reaches 4000 Hz
        // at level 1.
        float cutoff = tone_.filter.cutoff * std::exp2(tone_.filter.envelopeOctaves * cutoffEnvelope.Level(t));
        sample = filter.Process(sample, cutoff);
        // Drive comes before the envelope so that the distortion does not thin out as the note
        // fades.
        sample = Drive(sample, tone_.drive) * amplitude.Level(t);
        // With a negative offset the early frames are still computed, which keeps phase and filter
        // state in step, but they are not written.
        if (at >= 0) out[static_cast<size_t>(at)] += sample * tone_.gain * gain;
    }
}

} // namespace engine::synth
