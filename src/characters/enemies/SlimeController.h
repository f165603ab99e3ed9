// A slime: at its death a big slime splits into two medium ones and a medium into two small
// ones; a small one leaves an orb and a puddle. A won chapter melts every slime without a split.
#pragma once
#include "characters/enemies/EnemyController.h"

namespace rw {

class SlimeController : public EnemyController {
    RW_COMPONENT(SlimeController)
public:
    SlimeController() = default;
    bool dieForce = false;

    void Initialize(int level) override;
    void OnEnable() override;
    void OnDisable() override;
    void Die() override;

    void DieForce();
    void CreateSlimes(rw::ObjectType type, engine::SceneObject& transform);

    static constexpr float kLandingBehind = 5.0f; // world units behind the dying slime
    static constexpr float kJumpHeight = 2.0f;
    static constexpr float kJumpSeconds = 1.0f;

private:
    void Whiten();
    void DropAt(rw::ObjectType kind);
};

} // namespace rw
