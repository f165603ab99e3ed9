// Easing curves: how a tween's progress (0 to 1 over its duration) maps onto its value.
// The standard families of in, out and in-out curves, plus a flash that blinks between the ends.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// Shape parameters of the curves that take one. Back: the overshoot. Elastic: the amplitude
// (at least 1) and the period as a fraction of the duration. Flash: the number of passes
// between the ends (an odd count ends at the end value, an even one back at the start).
struct EaseShape {
    static constexpr float kBackOvershoot = 1.70158f;
    static constexpr float kElasticAmplitude = 1.0f;
    static constexpr float kElasticPeriod = 0.3f;
    static constexpr float kFlashPasses = 1.0f;
    float overshootOrAmplitude = kBackOvershoot;
    float period = kElasticPeriod;
};

// The eased value of progress `t` in [0, 1]; every curve gives 0 at 0 and 1 at 1 (except an
// even-pass flash, which ends where it began).
float Evaluate(Ease ease, float t, const EaseShape& shape = {});

// The default shape of a curve: the back overshoot for back curves, amplitude and period for
// elastic ones, one pass for flashes.
EaseShape DefaultShape(Ease ease);

} // namespace engine
