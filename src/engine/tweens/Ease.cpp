// The easing curves, written out from their textbook formulas.
#include "engine/tweens/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Maps a tween's progress to an eased value. Evaluate clamps the progress and picks a formula by
// curve, and the helpers in the unnamed namespace hold the longer shapes, many of them built by
// mirroring or halving another. DefaultShape supplies the numbers that back, elastic and flash
// curves read through EaseShape. Nothing is kept between calls, so a result depends on the
// arguments alone.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kInOutBackScale = 1.525f; // widens the overshoot of the in-out back curve
constexpr float kInOutElasticPeriodScale = 1.5f;

// Four parabolas of equal steepness, each moved to its own low point. As 7.5625 is 2.75 squared,
// neighbours meet at 1: at t = 1/2.75 the first gives 1 and the second gives 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float kN = 7.5625f;
    constexpr float kD = 2.75f;
    if (t < 1.0f / kD) return kN * t * t;
    if (t < 2.0f / kD) {
        t -= 1.5f / kD;
        return kN * t * t + 0.75f;
    }
    if (t < 2.5f / kD) {
        t -= 2.25f / kD;
        return kN * t * t + 0.9375f;
    }
    t -= 2.625f / kD;
    return kN * t * t + 0.984375f;
}

float InElastic(float t, float amplitude, float period) {
    // Both ends are returned outright: at t = 0 the power of two below is still 1/1024, so the
    // formula alone would not start exactly at 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // asin accepts nothing above 1, so an amplitude under 1 is raised to 1.
    float a = std::max(amplitude, 1.0f);
    float p = period > 0.0f ? period : EaseShape::kElasticPeriod;
    // This phase shift makes the sine land on 1 at t = 1. For a = 1 it is a quarter period, 0.075
    // when the period is 0.3.
    float s = p / (2.0f * kPi) * std::asin(1.0f / a);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / p));
}

float OutElastic(float t, float amplitude, float period) {
    return 1.0f - InElastic(1.0f - t, amplitude, period);
}

float InOutElastic(float t, float amplitude, float period) {
    // The fallback comes before the scaling, so a zero or negative period ends up as 0.3 * 1.5 =
    // 0.45.
    float p = (period > 0.0f ? period : EaseShape::kElasticPeriod) * kInOutElasticPeriodScale;
    if (t < 0.5f) return 0.5f * InElastic(2.0f * t, amplitude, p);
    return 0.5f + 0.5f * OutElastic(2.0f * t - 1.0f, amplitude, p);
}

// Stays below 0 until t passes s / (s + 1), about 0.63 for the default overshoot, then climbs to
// 1.
float InBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}

// Equals 1 - InBack(1 - t, s), so it overshoots 1 near the end by as much as InBack dips at the
// start.
float OutBack(float t, float s) {
    t -= 1.0f;
    return t * t * ((s + 1.0f) * t + s) + 1.0f;
}

float InOutBack(float t, float s) {
    s *= kInOutBackScale;
    if (t < 0.5f) return 0.5f * InBack(2.0f * t, s);
    return 0.5f + 0.5f * OutBack(2.0f * t - 1.0f, s);
}

// A flash runs `passes` straight passes between the ends: up, down, up, ...
float FlashCurve(float t, float passes, Ease shape) {
    int count = std::max(1, static_cast<int>(std::lround(passes)));
    float scaled = t * static_cast<float>(count);
    // At t = 1 the product equals the count. Holding the index to the last pass lets it finish at
    // local 1 instead of opening another pass at 0.
    int pass = std::min(count - 1, static_cast<int>(scaled));
    float local = scaled - static_cast<float>(pass);
    switch (shape) {
    case Ease::InFlash:
        local = local * local;
        break;
    case Ease::OutFlash:
        local = 1.0f - (1.0f - local) * (1.0f - local);
        break;
    case Ease::InOutFlash:
        local = local < 0.5f ? 2.0f * local * local : 1.0f - 2.0f * (1.0f - local) * (1.0f - local);
        break;
    default:
        break;
    }
    // Odd passes run down. With 2 passes and a plain flash, t = 0.6 scales to 1.2, which is pass 1
    // at local 0.2, so the value is 0.8.
    return pass % 2 == 0 ? local : 1.0f - local;
}

// `kind` is 0 for in, 1 for out and anything else for in-out. The in-out halves meet at 0.5: with
// n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float Power(float t, float n, int kind) {
    switch (kind) {
    case 0:
        return std::pow(t, n);
    case 1:
        return 1.0f - std::pow(1.0f - t, n);
    default:
        return t < 0.5f ? 0.5f * std::pow(2.0f * t, n) : 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, n);
    }
}

} // namespace

EaseShape DefaultShape(Ease ease) {
    // A fresh shape carries the back overshoot, which means something else to the other families:
    // as a flash count, 1.70158 would round to 2 passes and end at the start.
    EaseShape shape;
    switch (ease) {
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        shape.overshootOrAmplitude = EaseShape::kElasticAmplitude;
        break;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        shape.overshootOrAmplitude = EaseShape::kFlashPasses;
        break;
    default:
        break;
    }
    return shape;
}

float Evaluate(Ease ease, float t, const EaseShape& shape) {
    // The circular curves take the root of 1 - t * t, which is negative past t = 1.
    t = std::clamp(t, 0.0f, 1.0f);
    // Read as overshoot, amplitude or number of passes, depending on the curve.
    const float k = shape.overshootOrAmplitude;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
        return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
        return 0.5f * (1.0f - std::cos(kPi * t));
    case Ease::InQuad:
        return Power(t, 2, 0);
    case Ease::OutQuad:
        return Power(t, 2, 1);
    case Ease::InOutQuad:
        return Power(t, 2, 2);
    case Ease::InCubic:
        return Power(t, 3, 0);
    case Ease::OutCubic:
        return Power(t, 3, 1);
    case Ease::InOutCubic:
        return Power(t, 3, 2);
    case Ease::InQuart:
        return Power(t, 4, 0);
    case Ease::OutQuart:
        return Power(t, 4, 1);
    case Ease::InOutQuart:
        return Power(t, 4, 2);
    case Ease::InQuint:
        return Power(t, 5, 0);
    case Ease::OutQuint:
        return Power(t, 5, 1);
    case Ease::InOutQuint:
        return Power(t, 5, 2);
    case Ease::InExpo:
        // 2 to the power -10 is not 0, so the start is pinned; OutExpo pins its end for the same
        // reason.
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f) return t;
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                        : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
    case Ease::InElastic:
        return InElastic(t, k, shape.period);
    case Ease::OutElastic:
        return OutElastic(t, k, shape.period);
    case Ease::InOutElastic:
        return InOutElastic(t, k, shape.period);
    case Ease::InBack:
        return InBack(t, k);
    case Ease::OutBack:
        return OutBack(t, k);
    case Ease::InOutBack:
        return InOutBack(t, k);
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f + 0.5f * OutBounce(2.0f * t - 1.0f);
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        return FlashCurve(t, k, ease);
    }
    // Reached only by a value that is none of the enumerators, which then acts as linear.
    return t;
}

} // namespace engine
