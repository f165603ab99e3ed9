// The tween makers.
#include "engine/tweens/Tweens.h"

#include "engine/tweens/CallTween.h"
#include "engine/tweens/JumpTween.h"
#include "engine/tweens/SequenceCore.h"
#include "engine/tweens/TweenSystem.h"

#include <cmath>

namespace engine {

namespace {

// The facing SceneObject::LookAt gives: yaw about world up, then pitch.
glm::quat FacingToward(const glm::vec3& direction, const glm::quat& fallback) {
    if (glm::dot(direction, direction) < 1e-12f) return fallback;
    glm::vec3 d = glm::normalize(direction);
    float yaw = std::atan2(d.x, d.z);
    float pitch = -std::asin(glm::clamp(d.y, -1.0f, 1.0f));
    return glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0));
}

} // namespace

Tween Tweens::Start(std::shared_ptr<TweenCore> core, const Object* target, float duration) {
    core->duration = std::max(0.0f, duration);
    if (target) {
        core->target = Ref<Object>(const_cast<Object*>(target));
        core->hasTarget = true;
    }
    return TweenSystem::Current().Add(std::move(core));
}

Tween Tweens::Color(Ref<Object> target, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                    glm::vec4 end, float duration) {
    return To<glm::vec4>(std::move(target), std::move(get), std::move(set), end, duration);
}

Tween Tweens::Fade(Ref<Object> target, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                   float alpha, float duration) {
    std::function<float()> getAlpha = [get] { return get().a; };
    std::function<void(const float&)> setAlpha = [get, set](const float& a) {
        glm::vec4 c = get();
        c.a = a;
        set(c);
    };
    return To<float>(std::move(target), std::move(getAlpha), std::move(setAlpha), alpha, duration);
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto value = std::make_shared<float>(from);
    auto core = std::make_shared<PropertyTween<float>>([value] { return *value; },
                                                       [value, onValue](const float& v) {
                                                           *value = v;
                                                           if (onValue) onValue(v);
                                                       },
                                                       to);
    core->SetFrom(from);
    return Start(std::move(core), nullptr, duration);
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> call, bool realTime) {
    auto core = std::make_shared<CallTween>(std::move(call));
    core->delay = std::max(0.0f, seconds);
    core->unscaledTime = realTime;
    return Start(std::move(core), nullptr, 0.0f);
}

Tween Tweens::Shake(Ref<Object> target, VibrationTween::Capture capture, VibrationTween::ApplyOffset apply,
                    float duration, const ShakeSettings& settings) {
    auto core = std::make_shared<VibrationTween>(std::move(capture), std::move(apply), settings,
                                                 TweenSystem::Current().ShakeRandom());
    return Start(std::move(core), target.Get(), duration);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    TweenSystem::Current().Add(core);
    core->ease = Ease::Linear; // a sequence keeps its children's timing unless told otherwise
    core->shape = DefaultShape(Ease::Linear);
    return Sequence(std::move(core));
}

// ---------------------------------------------------------------- scene objects

Tween Tweens::Move(SceneObject& o, glm::vec3 end, float duration) {
    return To<glm::vec3>(
        o, [&o] { return o.Position(); }, [&o](const glm::vec3& p) { o.SetPosition(p); }, end, duration);
}

Tween Tweens::LocalMove(SceneObject& o, glm::vec3 end, float duration) {
    return To<glm::vec3>(
        o, [&o] { return o.LocalPosition(); }, [&o](const glm::vec3& p) { o.SetLocalPosition(p); }, end, duration);
}

Tween Tweens::Scale(SceneObject& o, glm::vec3 end, float duration) {
    return To<glm::vec3>(
        o, [&o] { return o.LocalScale(); }, [&o](const glm::vec3& s) { o.SetLocalScale(s); }, end, duration);
}

Tween Tweens::Scale(SceneObject& o, float end, float duration) {
    return Scale(o, glm::vec3(end), duration);
}

Tween Tweens::Rotate(SceneObject& o, glm::vec3 endDegrees, float duration, RotateMode mode) {
    auto core = std::make_shared<RotationTween>([&o] { return o.Rotation(); },
                                                [&o](const glm::quat& q) { o.SetRotation(q); }, endDegrees, mode);
    return Start(std::move(core), &o, duration);
}

Tween Tweens::Rotate(SceneObject& o, glm::quat end, float duration) {
    auto core =
        std::make_shared<RotationTween>([&o] { return o.Rotation(); }, [&o](const glm::quat& q) { o.SetRotation(q); },
                                        [end](const glm::quat&) { return end; });
    return Start(std::move(core), &o, duration);
}

Tween Tweens::LocalRotate(SceneObject& o, glm::vec3 endDegrees, float duration, RotateMode mode) {
    auto core = std::make_shared<RotationTween>([&o] { return o.LocalRotation(); },
                                                [&o](const glm::quat& q) { o.SetLocalRotation(q); }, endDegrees, mode);
    return Start(std::move(core), &o, duration);
}

Tween Tweens::LookAt(SceneObject& o, glm::vec3 point, float duration) {
    auto core = std::make_shared<RotationTween>(
        [&o] { return o.Rotation(); }, [&o](const glm::quat& q) { o.SetRotation(q); },
        [&o, point](const glm::quat& start) { return FacingToward(point - o.Position(), start); });
    return Start(std::move(core), &o, duration);
}

Tween Tweens::Jump(SceneObject& o, glm::vec3 end, float jumpHeight, int jumps, float duration) {
    auto core = std::make_shared<JumpTween>([&o] { return o.Position(); },
                                            [&o](const glm::vec3& p) { o.SetPosition(p); }, end, jumpHeight, jumps);
    return Start(std::move(core), &o, duration);
}

namespace {

struct Basis {
    glm::vec3 vector{0.0f};
};

VibrationTween::Capture CapturePosition(SceneObject& o, std::shared_ptr<Basis> b) {
    return [&o, b] { b->vector = o.LocalPosition(); };
}
VibrationTween::ApplyOffset ApplyPosition(SceneObject& o, std::shared_ptr<Basis> b) {
    return [&o, b](const glm::vec3& offset) { o.SetLocalPosition(b->vector + offset); };
}

} // namespace

Tween Tweens::ShakePosition(SceneObject& o, float duration, const ShakeSettings& settings) {
    auto b = std::make_shared<Basis>();
    return Shake(o, CapturePosition(o, b), ApplyPosition(o, b), duration, settings);
}

// ---------------------------------------------------------------- finding

int Tweens::Kill(const Object& target, bool complete) {
    return TweenSystem::Current().Kill(target, complete);
}
int Tweens::KillById(std::string_view id, bool complete) {
    return TweenSystem::Current().KillById(id, complete);
}
int Tweens::KillAll(bool complete) {
    return TweenSystem::Current().KillAll(complete);
}
int Tweens::Pause(const Object& target) {
    return TweenSystem::Current().Pause(target);
}
int Tweens::Play(const Object& target) {
    return TweenSystem::Current().Play(target);
}
bool Tweens::IsTweening(const Object& target) {
    return TweenSystem::Current().IsTweening(target);
}

} // namespace engine
