// Making and finding tweens. Every maker starts a tween on the current world's TweenSystem and
// returns its handle; the tween reads its start value at its first update.
//
//   Tweens::Move(hero, portal + glm::vec3(0, -5, 0), 2.0f);
//   Tweens::Jump(orb, landing, 2.0f, 1, 0.5f).OnComplete([orb = Ref<SceneObject>(orb)] { ... });
//   Tweens::To<glm::vec2>(image, getSize, setSize, {240, 80}, 0.25f);   // interface wrappers
//   Tweens::DelayedCall(0.6f, [] { ... });                                // real time
//   Tweens::Kill(hero);                                                   // calls no completion
#pragma once
#include "engine/scene/SceneObject.h"
#include "engine/tweens/PropertyTween.h"
#include "engine/tweens/RotationTween.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/VibrationTween.h"

#include <functional>
#include <memory>

namespace engine {

class TweenSystem;

class Tweens {
public:
    // --- any value through a getter and a setter; the tween lives as long as `target`
    template <class T>
    static Tween To(Ref<Object> target, std::function<T()> get, std::function<void(const T&)> set, T end,
                    float duration);
    // A colour (or any 4-vector); Fade changes only its alpha.
    static Tween Color(Ref<Object> target, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                       glm::vec4 end, float duration);
    static Tween Fade(Ref<Object> target, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                      float alpha, float duration);
    // A value of no object: calls `onValue` with each step's value from `from` to `to`.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls `call` after `seconds` of real time (game time when `realTime` is false).
    static Tween DelayedCall(float seconds, std::function<void()> call, bool realTime = true);
    // A shake of any 3-vector: `capture` reads the base, `apply` writes base + offset.
    static Tween Shake(Ref<Object> target, VibrationTween::Capture capture, VibrationTween::ApplyOffset apply,
                       float duration, const ShakeSettings& settings);
    static Sequence NewSequence();

    // --- scene objects (positions in world or parent space, angles in degrees)
    static Tween Move(SceneObject& object, glm::vec3 end, float duration);
    static Tween LocalMove(SceneObject& object, glm::vec3 end, float duration);
    static Tween Scale(SceneObject& object, glm::vec3 end, float duration);
    static Tween Scale(SceneObject& object, float end, float duration);
    static Tween Rotate(SceneObject& object, glm::vec3 endDegrees, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween Rotate(SceneObject& object, glm::quat end, float duration);
    static Tween LocalRotate(SceneObject& object, glm::vec3 endDegrees, float duration,
                             RotateMode mode = RotateMode::Shortest);
    // Turns the forward axis toward `point` (world up kept), the end decided when it starts.
    static Tween LookAt(SceneObject& object, glm::vec3 point, float duration);
    static Tween Jump(SceneObject& object, glm::vec3 end, float jumpHeight, int jumps, float duration);
    static Tween ShakePosition(SceneObject& object, float duration, const ShakeSettings& settings = {});

    // --- finding; each returns how many tweens it touched
    static int Kill(const Object& target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Pause(const Object& target);
    static int Play(const Object& target);
    static bool IsTweening(const Object& target);

private:
    static Tween Start(std::shared_ptr<TweenCore> core, const Object* target, float duration);
};

template <class T>
Tween Tweens::To(Ref<Object> target, std::function<T()> get, std::function<void(const T&)> set, T end, float duration) {
    auto core = std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), end);
    return Start(std::move(core), target.Get(), duration);
}

} // namespace engine
