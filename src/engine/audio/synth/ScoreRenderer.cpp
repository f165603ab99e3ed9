// Scores into seamless stereo loops.
#include "engine/audio/synth/ScoreRenderer.h"

#include "engine/audio/AudioFormat.h"
#include "engine/audio/synth/Delay.h"
#include "engine/audio/synth/Notes.h"
#include "engine/audio/synth/RecipeRenderer.h"
#include "engine/audio/synth/Reverb.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine::synth {

namespace {

constexpr int kSemitonesPerOctave = 12;
constexpr float kSoftHitVelocity = 0.45f;
constexpr float kDrumHoldSeconds = 0.05f;
// Spread of the pad's chord tones across the stereo field.
constexpr float kPadSpread = 0.5f;
// Silence rendered past the loop's end to catch releases and echoes before folding them back.
constexpr float kMinTailSeconds = 2.0f;

// The working buffers: dry stereo mix, the reverb's send, and the lead's echo send.
struct Mix {
    std::vector<float> left;
    std::vector<float> right;
    std::vector<float> reverbSend;
    std::vector<float> delaySend;
};

// Turns score positions into frames. It keeps a reference to the score, so the score must outlive
// it.
class Layout {
public:
    explicit Layout(const Score& score) : score_(score) {
        if (score.tempo <= 0.0f || score.beatsPerBar <= 0 || score.stepsPerBeat <= 0 || score.bars <= 0)
            throw std::invalid_argument("a score needs a positive tempo, bar, step and bar count");
        // At 110 beats per minute and 4 steps per beat, a step lasts 60 / 110 / 4, about 0.136
        // seconds.
        stepSeconds_ = 60.0f / score.tempo / static_cast<float>(score.stepsPerBeat);
    }
    int StepsPerBar() const { return score_.beatsPerBar * score_.stepsPerBeat; }
    int TotalSteps() const { return StepsPerBar() * score_.bars; }
    float StepSeconds() const { return stepSeconds_; }
    // Each position is rounded from the loop's start rather than by adding up rounded steps, so
    // rounding errors do not build up across bars.
    int64_t FrameOf(float step) const {
        return static_cast<int64_t>(std::llround(static_cast<double>(step) * stepSeconds_ * kAudioSampleRate));
    }
    int64_t LoopFrames() const { return FrameOf(static_cast<float>(TotalSteps())); }
    Chord ChordOfBar(int bar) const {
        // Without chords the harmony is a major triad on C. Otherwise the list wraps: with 3
        // chords, bar 3 takes entry 3 % 3 = 0 again.
        if (score_.chords.empty()) return Chord{0, {0, 4, 7}};
        return ParseChord(score_.chords[static_cast<size_t>(bar) % score_.chords.size()]);
    }

private:
    const Score& score_;
    float stepSeconds_;
};

// Renders a note of one part and places it in the mix with the part's pan and sends.
void PlaceNote(Mix& mix, const ScorePart& part, float note, float holdSeconds, float velocity, int64_t frame, float pan,
               float delaySend = 0.0f) {
    float length = RecipeRenderer::NoteLength(part.instrument, holdSeconds);
    std::vector<float> voice(static_cast<size_t>(std::ceil(length * kAudioSampleRate)) + 1, 0.0f);
    RecipeRenderer::AddNote(part.instrument, note, holdSeconds, part.level * velocity, voice, 0);
    // Equal-power panning keeps a part equally loud wherever it sits.
    float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    // The square root of 2 brings the centre back to unity: pan 0 gives cos(45 degrees) * 1.414 =
    // 1 on both sides, while a hard left pan gives 1.414 and 0.
    float leftGain = std::cos(angle) * std::numbers::sqrt2_v<float>;
    float rightGain = std::sin(angle) * std::numbers::sqrt2_v<float>;
    for (size_t i = 0; i < voice.size(); ++i) {
        size_t at = static_cast<size_t>(frame) + i;
        // Only the left buffer's size is checked, so the four buffers must be equally long. Sound
        // past their end is cut.
        if (at >= mix.left.size()) break;
        mix.left[at] += voice[i] * leftGain;
        mix.right[at] += voice[i] * rightGain;
        mix.reverbSend[at] += voice[i] * part.reverbSend;
        mix.delaySend[at] += voice[i] * delaySend;
    }
}

void PlacePad(Mix& mix, const Score& score, const Layout& layout) {
    if (score.pad.instrument.tones.empty()) return;
    float barSeconds = layout.StepSeconds() * static_cast<float>(layout.StepsPerBar());
    for (int bar = 0; bar < score.bars; ++bar) {
        Chord chord = layout.ChordOfBar(bar);
        // MIDI octaves start at -1, hence the + 1: octave 4 with root 0 gives 5 * 12 = 60, which
        // is C4.
        int base = (score.chordOctave + 1) * kSemitonesPerOctave + chord.root;
        for (size_t i = 0; i < chord.intervals.size(); ++i) {
            // Chord tones fan out from left to right: three tones get spreads 0, 0.5 and 1, so
            // pans of -0.5, 0 and 0.5 around the pad's own. A single tone stays in the middle,
            // which also avoids dividing by zero.
            float spread = chord.intervals.size() > 1 ? static_cast<float>(i) / (chord.intervals.size() - 1) : 0.5f;
            float pan = score.pad.pan + (spread * 2.0f - 1.0f) * kPadSpread;
            PlaceNote(mix, score.pad, static_cast<float>(base + chord.intervals[i]), barSeconds, 1.0f,
                      layout.FrameOf(static_cast<float>(bar * layout.StepsPerBar())), pan);
        }
    }
}

// Semitones above the chord's root. The third and fifth come from the chord itself; one with too
// few tones falls back to 4 and 7, the major third and perfect fifth. Rests and holds must be
// filtered out before the call, because other symbols throw.
int BassInterval(char symbol, const Chord& chord) {
    switch (symbol) {
    case 'R':
        return 0;
    case '3':
        return chord.intervals.size() > 1 ? chord.intervals[1] : 4;
    case '5':
        return chord.intervals.size() > 2 ? chord.intervals[2] : 7;
    case '8':
        return kSemitonesPerOctave;
    default:
        throw std::invalid_argument(std::string("bad bass symbol '") + symbol + "'");
    }
}

void PlaceBass(Mix& mix, const Score& score, const Layout& layout) {
    const std::string& pattern = score.bassPattern;
    if (pattern.empty() || score.bass.instrument.tones.empty()) return;
    for (int bar = 0; bar < score.bars; ++bar) {
        Chord chord = layout.ChordOfBar(bar);
        int root = (score.bassOctave + 1) * kSemitonesPerOctave + chord.root;
        for (int step = 0; step < layout.StepsPerBar(); ++step) {
            char symbol = pattern[static_cast<size_t>(step) % pattern.size()];
            // A hold is consumed by the note before it, so one that opens a bar is silent.
            if (symbol == '.' || symbol == '-') continue;
            int held = 1;
            // Holds are counted only up to the bar line, since the next bar may have another
            // chord: "R--." gives the root 3 steps.
            while (step + held < layout.StepsPerBar() && pattern[(step + held) % pattern.size()] == '-')
                ++held;
            int at = bar * layout.StepsPerBar() + step;
            PlaceNote(mix, score.bass, static_cast<float>(root + BassInterval(symbol, chord)),
                      layout.StepSeconds() * static_cast<float>(held), 1.0f, layout.FrameOf(static_cast<float>(at)),
                      score.bass.pan);
        }
    }
}

void PlaceDrum(Mix& mix, const DrumLine& line, const Layout& layout) {
    if (line.pattern.empty() || line.part.instrument.tones.empty()) return;
    for (int step = 0; step < layout.TotalSteps(); ++step) {
        // The pattern restarts at each bar line even when its length does not divide the bar: with
        // 12 characters and 16 steps, steps 12 to 15 replay characters 0 to 3 and step 16 begins
        // at 0.
        char symbol = line.pattern[static_cast<size_t>(step % layout.StepsPerBar()) % line.pattern.size()];
        if (symbol == '.') continue;
        float velocity = symbol == 'o' ? kSoftHitVelocity : 1.0f;
        PlaceNote(mix, line.part, RecipeRenderer::kInstrumentReferenceNote, kDrumHoldSeconds, velocity,
                  layout.FrameOf(static_cast<float>(step)), line.part.pan);
    }
}

void PlaceMelody(Mix& mix, const Score& score, const Layout& layout) {
    if (score.lead.instrument.tones.empty()) return;
    // The delay's mix is applied here, on the way in; ApplyEffects adds the echoes back at full
    // level.
    float echo = score.leadDelay.seconds > 0.0f ? score.leadDelay.mix : 0.0f;
    for (const ScoreNote& note : score.melody)
        PlaceNote(mix, score.lead, static_cast<float>(note.note), note.steps * layout.StepSeconds(), note.velocity,
                  layout.FrameOf(note.step), score.lead.pan, echo);
}

// The lead's echoes also feed the reverb, so the longest case is the last echo followed by a whole
// reverb decay, hence the sum.
float TailSeconds(const Score& score) {
    float tail = std::max(kMinTailSeconds, Reverb::TailSeconds(score.reverb.size));
    if (score.leadDelay.seconds > 0.0f)
        tail = std::max(tail, Delay::TailSeconds(score.leadDelay.seconds, score.leadDelay.feedback) +
                                  Reverb::TailSeconds(score.reverb.size));
    return tail;
}

// The delay has to run before the reverb because it adds its echoes to the reverb's send. Both
// loops cover the tail too, so the effects ring on after the last note.
void ApplyEffects(Mix& mix, const Score& score) {
    if (score.leadDelay.seconds > 0.0f) {
        Delay delay(score.leadDelay.seconds, score.leadDelay.feedback);
        for (size_t i = 0; i < mix.left.size(); ++i) {
            float echo = delay.Process(mix.delaySend[i]);
            mix.left[i] += echo;
            mix.right[i] += echo;
            mix.reverbSend[i] += echo * score.lead.reverbSend;
        }
    }
    if (score.reverb.mix <= 0.0f) return;
    Reverb reverb(score.reverb.size, score.reverb.damping);
    for (size_t i = 0; i < mix.left.size(); ++i) {
        float left = 0.0f;
        float right = 0.0f;
        reverb.Process(mix.reverbSend[i], left, right);
        mix.left[i] += left * score.reverb.mix;
        mix.right[i] += right * score.reverb.mix;
    }
}

// Everything past the loop's end is what the next repeat hears at its start.
std::vector<float> FoldIntoLoop(const Mix& mix, int64_t loopFrames) {
    std::vector<float> stereo(static_cast<size_t>(loopFrames) * 2, 0.0f);
    for (size_t i = 0; i < mix.left.size(); ++i) {
        // The modulo also handles a tail longer than the loop: with 1000 loop frames, mixed frames
        // 1250 and 2250 both land on frame 250, samples 500 and 501.
        size_t at = (i % static_cast<size_t>(loopFrames)) * 2;
        stereo[at] += mix.left[i];
        stereo[at + 1] += mix.right[i];
    }
    return stereo;
}

// Scales the loop so that its loudest sample, on either side, equals the peak. A silent loop is
// left alone, as its zero peak cannot be divided by.
void Level(std::vector<float>& stereo, float peak) {
    float loudest = 0.0f;
    for (float s : stereo)
        loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0.0f) return;
    float gain = peak / loudest;
    for (float& s : stereo)
        s *= gain;
}

} // namespace

int ScoreRenderer::LoopFrames(const Score& score) {
    return static_cast<int>(Layout(score).LoopFrames());
}

std::vector<float> ScoreRenderer::Render(const Score& score) {
    Layout layout(score);
    const int64_t loopFrames = layout.LoopFrames();
    const auto total = static_cast<size_t>(loopFrames + static_cast<int64_t>(TailSeconds(score) * kAudioSampleRate));
    Mix mix{std::vector<float>(total), std::vector<float>(total), std::vector<float>(total), std::vector<float>(total)};
    PlacePad(mix, score, layout);
    PlaceBass(mix, score, layout);
    for (const DrumLine* line : {&score.drums.kick, &score.drums.snare, &score.drums.hat, &score.drums.clap})
        PlaceDrum(mix, *line, layout);
    PlaceMelody(mix, score, layout);
    ApplyEffects(mix, score);
    std::vector<float> stereo = FoldIntoLoop(mix, loopFrames);
    // Levelling follows the fold because overlapping tails can raise the peak. Volume 1 peaks at
    // 0.6, and the 1.5 limit keeps the loop at 0.9 at most.
    Level(stereo, kMusicPeak * std::clamp(score.volume, 0.0f, 1.5f));
    return stereo;
}

} // namespace engine::synth
