// The havoc hero's smoke bomb: thrown onto its target, it goes off half a second after it was
// prepared, hurts every enemy within its radius, heals the thrower for each, and goes back to the
// pool once its smoke has cleared.
//
//   smoke->Initialize(damage, critic, Havoc_RadiusCount + 3, this);
//   ... on the throw event: Tweens::Jump(smoke->Owner(), target, height, 1, 0.5f);
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tweens/Tween.h"

namespace rw {

class PlayerController;

class HavocProjectileContoller : public engine::Component {
    RW_COMPONENT(HavocProjectileContoller)
public:
    static constexpr float kFuseSeconds = 0.5f;   // real time from the set-up to the blast
    static constexpr float kSmokeFallback = 1.5f; // seconds the smoke stays without an effect to time it

    engine::Ref<engine::SceneObject> SmokeParent;
    engine::Ref<engine::SceneObject> SmokeBomb;
    float damage = 0.0f;
    float radius = 0.0f;
    bool crit = false;

    void Initialize(float dmg, bool crit, float range, PlayerController* player);

    void OnDisable() override;

private:
    void GoOff();
    void ReturnHome();
    float SmokeSeconds() const;

    engine::Ref<PlayerController> player_;
    engine::Tween fuse_;
    engine::Tween clearing_;
};

} // namespace rw
