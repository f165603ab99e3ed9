// The character base of heroes and enemies. Only what the squad calls, until the class itself is
// built.
#pragma once
#include "characters/base/Variables.h"
#include "core/enums/AttackType.h"
#include "core/interfaces/IPoolable.h"
#include "engine/scene/Component.h"

#include <string>

namespace rw {

class HumanoidController : public engine::Component, public IPoolable {
    RW_COMPONENT(HumanoidController)
public:
    engine::Ref<::rw::Variables> Variables;
    float health = 0.0f;
    float maxHeath = 0.0f;

    virtual void Initialize(int level) { (void)level; }
    void Reset() override {}
    virtual void SetAnimation(const std::string& name) { (void)name; }
    virtual void Attack() {}
    virtual void ApplyAttackEvent() {}
    virtual void Die() {}
    // The one entry for damage: the amount after the dealer's rules, its flavour and effect.
    virtual void ReceiveDamage(float value, AttackType type, float duration, int burnValue, bool critic) {
        (void)type;
        (void)duration;
        (void)burnValue;
        (void)critic;
        health -= value;
    }
};

} // namespace rw
