// The power-up's hop, pick-up test, bonus, its end and its reset.
#include "battlefield/boxes/CollectablePowerUp.h"

#include "battlefield/boxes/BoxController.h"
#include "battlefield/traps/TrapRules.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/events/SceneObjectArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace rw {

namespace {
// These names are the keys by which Reset stops the routines, so the start and stop calls share
// them.
constexpr const char* kCheck = "CheckRoutine";
constexpr const char* kAttackEnd = "AttackDebuffRoutine";
constexpr const char* kSpeedEnd = "SppedDebuffRoutine";

CircleAreaController* Circle() {
    SquadManager* squad = TrapRules::Squad();
    return squad ? squad->CircleAreaController.Get() : nullptr;
}

void RaisePower(int32_t value) {
    IntArgs args(value);
    EventManager::InvokeEvent(EventTypes::PowerUp, args);
}
} // namespace

void CollectablePowerUp::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Win, this, &CollectablePowerUp::Reset);
    EventManager::RegisterEvent(EventTypes::CreatePlayer, this, &CollectablePowerUp::GiveBuffToNewPlayer);
    EventManager::RegisterEvent(EventTypes::PlayerDead, this, &CollectablePowerUp::ForgetPlayer);
}

void CollectablePowerUp::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Win, this, &CollectablePowerUp::Reset);
    EventManager::UnregisterEvent(EventTypes::CreatePlayer, this, &CollectablePowerUp::GiveBuffToNewPlayer);
    EventManager::UnregisterEvent(EventTypes::PlayerDead, this, &CollectablePowerUp::ForgetPlayer);
}

void CollectablePowerUp::OnDestroy() {
    engine::Tweens::Kill(Owner());
}

void CollectablePowerUp::Initialize(BoxController& box) {
    boxController = &box;
    point_ = box.orgPoint;
    pooled_ = false;
    isSpeedOn = isPowerOn = false;
    buffedPlayers.clear();
    type = powerUpSettings.type;
    BuffValue = powerUpSettings.BuffValue;
    BuffDuration = powerUpSettings.BuffDuration;
    if (obj) obj->SetActive(true);
    Hop();
}

void CollectablePowerUp::Hop() {
    // A Ref rather than a bare this, because the callbacks run later and must be able to tell that
    // the power-up is gone.
    engine::Ref<CollectablePowerUp> self(this);
    glm::vec3 here = Owner().Position();
    // Both hops start and land at the same spot, so the drop stays put. Pick-up tests begin only
    // after both, 1.0 + 0.5 = 1.5 seconds in.
    engine::Tweens::Jump(Owner(), here, kFirstHopHeight, 1, kFirstHopSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, here] {
            if (!self) return;
            engine::Tweens::Jump(self->Owner(), here, kSecondHopHeight, 1, kSecondHopSeconds)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self] {
                    if (self && self->Owner().ActiveInHierarchy()) self->StartRoutine(kCheck, self->CheckRoutine());
                });
        });
}

engine::Routine CollectablePowerUp::CheckRoutine() {
    // Tests every kCheckInterval until a hero is near enough; the return after a pick-up keeps a
    // second flight from starting.
    while (true) {
        SquadManager* squad = TrapRules::Squad();
        PlayerController* hero = squad ? squad->GetClosestPlayer(Owner()) : nullptr;
        CircleAreaController* circle = Circle();
        // A hero implies a squad, so squad is not tested again. The distance is measured to the
        // closest hero, but the flight then goes to the circle's position, not to that hero.
        if (hero && circle &&
            glm::distance(hero->Owner().Position(), Owner().Position()) <= squad->GetCollectibleRadius()) {
            engine::Ref<CollectablePowerUp> self(this);
            engine::Tweens::Move(Owner(), circle->Owner().Position(), kPickUpSeconds).OnComplete([self] {
                if (self) self->GivePowerUp();
            });
            // The point is freed as the flight starts, not when the bonus is given.
            BoxController::FreePoint(point_);
            co_await engine::Wait(kCheckInterval);
            co_return;
        }
        co_await engine::Wait(kCheckInterval);
    }
}

void CollectablePowerUp::GivePowerUp() {
    if (obj) obj->SetActive(false);
    if (particle) {
        EventManager::InvokeEvent(EventTypes::CollectablePowerUp);
        particle->Owner().SetPosition(Owner().Position());
        particle->Owner().SetParent(nullptr, true);
        particle->Play();
    }
    buffedPlayers.clear();
    // A copy of the list as it stands now; GiveBuffToNewPlayer later takes the bonus back from
    // just these heroes.
    if (SquadManager* squad = TrapRules::Squad()) buffedPlayers = squad->Players;
    // Attack and speed bonuses keep the object out of the pool until their routine ends or a Reset
    // comes; gold and magnet are done at once and reset straight away.
    switch (type) {
    case ObjectType::AttackCollectable:
        isPowerOn = true;
        // The end of the bonus passes the same BuffValue negated, so it must not change while the
        // bonus runs.
        RaisePower(BuffValue);
        StartRoutine(kAttackEnd, AttackDebuffRoutine());
        ShowHovering();
        break;
    case ObjectType::SpeedCollectable:
        isSpeedOn = true;
        if (CircleAreaController* circle = Circle()) circle->SetAreaSpeed(static_cast<float>(BuffValue));
        StartRoutine(kSpeedEnd, SppedDebuffRoutine());
        ShowHovering();
        break;
    case ObjectType::GoldCollectable: {
        IntArgs gold(BuffValue);
        EventManager::InvokeEvent(EventTypes::EarnMoney, gold);
        Reset();
        break;
    }
    case ObjectType::MagnetCollectable:
        EventManager::InvokeEvent(EventTypes::MagnetEvent);
        Reset();
        break;
    default:
        break;
    }
}

void CollectablePowerUp::ShowHovering() {
    CircleAreaController* circle = Circle();
    if (!hoveringParticle || !circle) return;
    hoveringParticle->Owner().SetParent(&circle->Owner(), false);
    hoveringParticle->Owner().SetLocalPosition({0.0f, kHoverHeight, 0.0f});
    hoveringParticle->Play();
    engine::Ref<CollectablePowerUp> self(this);
    engine::Ref<engine::ParticleSystem> glow = hoveringParticle;
    // Brings the glow back from the circle to this object. Either may be gone by then, so both are
    // checked.
    engine::Tweens::DelayedCall(kHoverSeconds, [self, glow] {
        if (self && glow) glow->Owner().SetParent(&self->Owner(), false);
    }).SetOwner(engine::Ref<engine::Object>(this));
}

engine::Routine CollectablePowerUp::AttackDebuffRoutine() {
    float counted = 0.0f;
    while (counted < BuffDuration) {
        co_await engine::NextFrame();
        // Only frames of a running game count: with a duration of 5 seconds, a 10-second pause
        // after 3 leaves 2 still to go.
        if (TrapRules::IsRunning()) counted += engine::World::Current().Time().deltaTime;
    }
    RaisePower(-BuffValue);
    // Must be cleared before Reset, which would otherwise take the bonus off a second time: for a
    // value of 10, -20 in all.
    isPowerOn = false;
    Reset();
}

engine::Routine CollectablePowerUp::SppedDebuffRoutine() {
    float counted = 0.0f;
    while (counted < BuffDuration) {
        co_await engine::NextFrame();
        if (TrapRules::IsRunning()) counted += engine::World::Current().Time().deltaTime;
    }
    if (CircleAreaController* circle = Circle()) circle->SetAreaSpeed(-static_cast<float>(BuffValue));
    // Cleared before Reset for the same reason as isPowerOn above.
    isSpeedOn = false;
    Reset();
}

void CollectablePowerUp::GiveBuffToNewPlayer(EventArgs& args) {
    (void)args;
    SquadManager* squad = TrapRules::Squad();
    if (!isPowerOn || !squad) return;
    IntArgs less(-BuffValue), more(BuffValue);
    // Takes the bonus off the old holders, then gives it to the whole squad. With a value of 5 and
    // two holders joined by a third hero already in Players, the two end at -5 + 5 = 0 change and
    // the new one at +5.
    for (auto& hero : buffedPlayers)
        if (hero) hero->DamageEvent(less);
    for (auto& hero : squad->Players)
        if (hero) hero->DamageEvent(more);
    buffedPlayers = squad->Players;
}

void CollectablePowerUp::ForgetPlayer(EventArgs& args) {
    // A hero reused from the pool must not later lose a bonus it no longer holds.
    auto* dead = dynamic_cast<SceneObjectArgs*>(&args);
    if (!dead) return;
    // Also sweeps out references that have gone empty.
    std::erase_if(buffedPlayers, [dead](const engine::Ref<PlayerController>& hero) {
        return !hero || &hero->Owner() == dead->sceneObject.Get();
    });
}

void CollectablePowerUp::Reset() {
    // Reset can be reached from a countdown's end, an instant bonus or a win; the flag keeps the
    // object from being returned twice.
    if (pooled_) return;
    // A pick-up flight or a hop still running would give the bonus from the pool.
    engine::Tweens::Kill(Owner());
    buffedPlayers.clear();
    if (obj) obj->SetActive(false);
    StopRoutine(kCheck);
    StopRoutine(kAttackEnd);
    StopRoutine(kSpeedEnd);
    // A flag still set here means the bonus was cut short, as by a win, and has to be undone; a
    // countdown that ran out has cleared its own.
    if (isSpeedOn)
        if (CircleAreaController* circle = Circle()) circle->SetAreaSpeed(-static_cast<float>(BuffValue));
    if (isPowerOn) RaisePower(-BuffValue);
    isSpeedOn = isPowerOn = false;
    ReturnToPool();
}

void CollectablePowerUp::ReturnToPool() {
    // Set before the call, so a Reset raised during the return stops at once.
    pooled_ = true;
    GameManager* game = GameManager::Instance.Get();
    ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr;
    if (pool) pool->ReturnToPool(type, Owner());
}

} // namespace rw
