// Building and sampling clips.
#include "engine/animation/AnimationClip.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kMinLength = 1e-3f; // seconds; a clip of no length would divide by zero
}

// A length under a millisecond, zero or negative included, becomes 0.001, because Animator divides
// event times and playback rates by Length().
AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool loop)
    : name_(std::move(name)), length_(std::max(lengthSeconds, kMinLength)), loop_(loop) {}

// A part has at most one curve per channel here, and new curves go at the end. Add the curves
// before an Animator first plays the clip: it caches one part index per curve, in this order.
AnimationClip& AnimationClip::Key(std::string_view path, Channel channel, float time, glm::vec3 value,
                                  Interpolation interpolation) {
    auto curve = std::find_if(curves_.begin(), curves_.end(),
                              [&](const Curve& c) { return c.path == path && c.channel == channel; });
    if (curve == curves_.end()) {
        curves_.push_back({std::string(path), channel, interpolation, {}});
        curve = std::prev(curves_.end());
    }
    Keyframe key{std::clamp(time, 0.0f, length_), value};
    // A key whose time is taken goes after the ones already there, so two keys at 0.3 between
    // others make a step: Sample at 0.3 gives the later one.
    auto at = std::upper_bound(curve->keys.begin(), curve->keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    curve->keys.insert(at, key);
    return *this;
}

AnimationClip& AnimationClip::Event(std::string name, float time) {
    ClipEvent event{std::move(name), std::clamp(time, 0.0f, length_)};
    // Events at equal times keep the order in which they were added, which is also the order they
    // fire in.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const ClipEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    return *this;
}

glm::vec3 AnimationClip::Sample(const Curve& curve, float time) {
    const auto& keys = curve.keys;
    if (keys.empty()) return glm::vec3(0.0f);
    // These two returns leave only times strictly between the first and last key, so keys[i] and
    // keys[i + 1] below both exist.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    size_t i = static_cast<size_t>(next - keys.begin()) - 1;
    const Keyframe& a = keys[i];
    const Keyframe& b = keys[i + 1];
    float span = b.time - a.time;
    // For keys at 0.2 and 0.6, time 0.3 gives u = 0.25.
    float u = span > 0.0f ? (time - a.time) / span : 1.0f;
    if (curve.interpolation == Interpolation::Linear) return a.value + (b.value - a.value) * u;
    // Cubic Hermite: tangents from the neighbours, flat at the ends, scaled to this span.
    auto tangent = [&](size_t k) {
        if (k == 0 || k + 1 >= keys.size()) return glm::vec3(0.0f);
        // The slope between the two neighbours times this span: keys 0, 10, 30 at 0, 0.2, 0.6 give
        // the middle key 30 / 0.6 * 0.4 = 20 on the second span.
        float width = keys[k + 1].time - keys[k - 1].time;
        return width > 0.0f ? (keys[k + 1].value - keys[k - 1].value) / width * span : glm::vec3(0.0f);
    };
    glm::vec3 ta = tangent(i);
    glm::vec3 tb = tangent(i + 1);
    float u2 = u * u;
    float u3 = u2 * u;
    return a.value * (2 * u3 - 3 * u2 + 1) + ta * (u3 - 2 * u2 + u) + b.value * (-2 * u3 + 3 * u2) + tb * (u3 - u2);
}

void AnimationClip::Write(const Curve& curve, float time, PartPose& pose) {
    glm::vec3 v = Sample(curve, time);
    // One channel is written and the others keep what the pose held, so several curves can fill
    // the same part.
    switch (curve.channel) {
    case Channel::Position:
        pose.position = v;
        break;
    case Channel::Rotation:
        // Angles are interpolated in degrees before the conversion, so linear keys from 0 to 360
        // make a full turn.
        pose.rotation = EulerToQuat(v);
        break;
    case Channel::Scale:
        pose.scale = v;
        break;
    }
}

} // namespace engine
