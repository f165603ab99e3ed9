// The skeleton's chase, swing, hurt look and crumble.
#include "characters/heroes/NecromancerSkeletonController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/base/CharacterRenderer.h"
#include "characters/enemies/EnemyController.h"
#include "characters/squad/SquadManager.h"
#include "core/flow/GameManager.h"
#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace rw {

namespace {
// The hero base's hit flash runs under "DelayRoutine"; a hit must not cut the swing's recovery.
constexpr const char* kSwingRecovery = "SwingRecoveryRoutine";
constexpr glm::vec4 kWhite{1.0f};
} // namespace

void NecromancerSkeletonController::Initialize(int level) {
    PlayerController::Initialize(level);
    JoinSquad();
}

void NecromancerSkeletonController::JoinSquad() {
    SquadManager* squad = Game() ? Game()->SquadManager.Get() : nullptr;
    if (!squad) return;
    if (std::ranges::none_of(squad->Players, [this](const auto& member) { return member.Get() == this; }))
        squad->Players.emplace_back(this);
}

void NecromancerSkeletonController::LeaveSquad() {
    SquadManager* squad = Game() ? Game()->SquadManager.Get() : nullptr;
    if (!squad) return;
    auto member = std::ranges::find_if(squad->Players, [this](const auto& m) { return m.Get() == this; });
    if (member != squad->Players.end()) squad->Players.erase(member);
}

void NecromancerSkeletonController::Movement(glm::vec3) {
    if (UltimateHolds() || stateType == CharacterSituationType::Attack) return;
    EnemyManager* registry = Game() ? Game()->EnemyManager.Get() : nullptr;
    EnemyController* enemy = registry ? registry->GetClosestEnemy(Owner()) : nullptr;
    if (!enemy) return; // nothing to chase until the next command
    const glm::vec3 at = enemy->Owner().Position();
    if (AgentCanMove()) Variables->NavigationAgent->SetDestination(at);
    UpdateAnimation(); // it runs, walks or idles by the pace of its chase
    if (glm::distance(Owner().Position(), at) < attackRadius) {
        LookAtTarget(&enemy->Owner());
        Attack();
    }
}

void NecromancerSkeletonController::ApplyAttackEvent() {
    MeleeHit();
    RestartRoutine(kSwingRecovery, DelayRoutine());
}

engine::Routine NecromancerSkeletonController::DelayRoutine() {
    co_await engine::Wait(kSwingRecoverySeconds);
    SetAnimation("Movement");
    stateType = CharacterSituationType::Movement;
}

void NecromancerSkeletonController::ReceiveDamage(float value, rw::AttackType type, float duration, int burnValue,
                                                  bool critic) {
    PlayerController::ReceiveDamage(value, type, duration, burnValue, critic);
    // A killing hit sent it back to the pool: nothing more runs on it.
    if (!IsAlive() || LifeEnded()) return;
    RestartRoutine("DamageRoutine", DamageRoutine());
}

engine::Routine NecromancerSkeletonController::DamageRoutine() {
    co_await engine::Wait(kFlashSeconds);
    ShowMaterial(firstMaterial);
    if (auto* body = Variables ? Variables->MeshRenderer.Get() : nullptr)
        body->SetColor(CharacterRenderer::kBaseColor, kWhite);
}

void NecromancerSkeletonController::Die() {
    if (!EndLife()) return;
    health = 0.0f;
    // A skeleton raises no death event and leaves no death effect: it only crumbles away.
    StopAllRoutines();
    LeaveSquad();
    Reset();
    // The last skeleton standing loses the run as the last hero would.
    if (SquadManager* squad = Game() ? Game()->SquadManager.Get() : nullptr) squad->CheckSquadLost();
}

} // namespace rw
