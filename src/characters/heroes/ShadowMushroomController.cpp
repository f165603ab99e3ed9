// The shadow mushroom's set-up, spin and departure.
#include "characters/heroes/ShadowMushroomController.h"

#include "characters/heroes/MushroomController.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/routines/Routine.h"

namespace rw {

// Sets up a shadow, lets it spin at fixed intervals while the ultimate runs, and returns it to the
// pool afterwards. StartShadowUlti sets isUltiActive and starts the routine that calls
// ApplyAttackEvent; StopShadowUlti clears the flag, stops the routines and gives the object back.
void ShadowMushroomController::Initialize(int) {
    PlayerController::Initialize(0);
    // A shadow does not hurt what touches it; it only spins.
    StopRoutine("CollisionDamage");
}

void ShadowMushroomController::StartShadowUlti() {
    if (playerVariables) playerVariables->HitColor = firstMaterial; // a shadow never flashes
    PlayUltiSound();
    PlayerController::SetAnimation("Skill");
    isUltiActive = true;
    if (playerVariables && playerVariables->UltiParticle) {
        playerVariables->UltiParticle->Stop();
        playerVariables->UltiParticle->Play();
    }
    // The flag has to be set by now, since the routine ends at once when it finds it false.
    RestartRoutine("ListClearRoutine", ListClearRoutine());
}

engine::Routine ShadowMushroomController::ListClearRoutine() {
    if (!isUltiActive) co_return;
    do {
        // The wait comes first, so the first spin lands one interval after the start.
        co_await engine::Wait(MushroomController::kSpinInterval);
        ApplyAttackEvent();
    } while (isUltiActive);
}

void ShadowMushroomController::ApplyAttackEvent() {
    if (!isUltiActive) {
        PlayerController::ApplyAttackEvent();
        return;
    }
    // An ultiPower of 90 gives a spin of 30; the cast keeps the fraction.
    MushroomController::Spin(*this, static_cast<float>(ultiPower) / kShadowShare);
}

void ShadowMushroomController::StopShadowUlti() {
    if (playerVariables && playerVariables->UltiParticle) playerVariables->UltiParticle->Stop();
    isUltiActive = false;
    // The routines are stopped before the object returns to the pool, so none goes on in its next
    // use.
    StopRoutine("ListClearRoutine");
    StopRoutine("CollisionDamage");
    StopRoutine("DamageStack");
    health = 0.0f;
    if (!Owner().ActiveSelf()) return; // already back in the pool
    if (ObjectPool* pool = Game() ? Game()->ObjectPool.Get() : nullptr)
        pool->ReturnToPool(ObjectType::ShadowMushroom, Owner());
}

} // namespace rw
