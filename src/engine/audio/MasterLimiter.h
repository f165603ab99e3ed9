// The last stage of the mix: fixed headroom, then a peak limiter with a soft knee, so that any
// number of voices stays below full scale without pumping or harsh clipping.
#pragma once
#include <span>

namespace engine {

class MasterLimiter {
public:
    // The mix is scaled by this before limiting (about -4.4 dB): a couple of loud voices pass untouched.
    static constexpr float kHeadroom = 0.6f;
    // Peaks above this are turned down (about -1 dBFS).
    static constexpr float kThreshold = 0.89f;
    // The soft clipper never reaches full scale: what is left over after the limiter rounds off below this.
    static constexpr float kCeiling = 0.98f;
    // Where the clipper's curve leaves the straight line.
    static constexpr float kKnee = 0.8f;
    static constexpr float kReleaseSeconds = 0.12f;

    MasterLimiter();
    // Processes interleaved stereo frames in place.
    void Process(std::span<float> stereo);
    // The gain the limiter applies right now (1 when idle).
    float CurrentGain() const;

    static float SoftClip(float x);

private:
    float envelope_ = 0.0f;
    float releaseCoefficient_;
};

} // namespace engine
