// The support heroes' hold and melee hit.
#include "characters/heroes/BufferPlayerController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/enemies/EnemyController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/SquadManager.h"
#include "core/flow/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipEventReceiver.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace rw {

// Gathers the heroes a squad-wide buff reaches, keeps the skill clip from being interrupted and
// deals the support heroes' melee hit. The audience takes the squad first and then adds living
// heroes from the world that are not listed yet, so no hero appears twice through that second
// search. Starting "Skill" through CrossFadeUnlessHeld sets a hold, which lasts until the clip's
// ResetAnimationEvent or a new Initialize lifts it. The melee hit starts from the attack points
// and feeds part of its damage back into the hero's health.
std::vector<PlayerController*> BufferPlayerController::BuffAudience() {
    std::vector<PlayerController*> audience;
    GameManager* game = GameManager::Instance.Get();
    if (SquadManager* squad = game ? game->SquadManager.Get() : nullptr)
        for (const auto& member : squad->Players)
            if (member && member->IsAlive()) audience.push_back(member.Get());
    for (PlayerController* hero : engine::World::Current().FindObjectsOfType<PlayerController>())
        if (hero->IsAlive() && std::ranges::find(audience, hero) == audience.end()) audience.push_back(hero);
    return audience;
}

void BufferPlayerController::Initialize(int level) {
    ultiAnimation = false; // a hero re-used mid-clip would never animate again
    PlayerController::Initialize(level);
}

void BufferPlayerController::SetAnimation(const std::string& name) {
    // While the ultimate is active, plain state changes are dropped, so walking or attacking
    // cannot replace what it shows.
    if (isUltiActive) return;
    PlayerController::SetAnimation(name);
}

void BufferPlayerController::CrossFadeUnlessHeld(const std::string& name) {
    if (!playerVariables || !playerVariables->PlayerSettings.CanSkillActiveWhileRunning || ultiAnimation) return;
    if (engine::Animator* animator = FindAnimator()) animator->CrossFade(name, kCrossFadeSeconds);
    if (name == "Skill") ultiAnimation = true;
}

bool BufferPlayerController::OnClipEvent(std::string_view name) {
    return engine::CallClipEvent(name, *this,
                                 {{"ResetAnimationEvent", &BufferPlayerController::ResetAnimationEvent}}) ||
           PlayerController::OnClipEvent(name);
}

void BufferPlayerController::ResetAnimationEvent() {
    // The hold must go first, or a cross-fade asked for while the state is taken up again would be
    // refused.
    ultiAnimation = false;
    TakeUpStateAgain();
}

void BufferPlayerController::ApplyAttackEvent() {
    targets.clear();
    GameManager* game = Game();
    EnemyManager* registry = game ? game->EnemyManager.Get() : nullptr;
    const ItemSpecificEfects* items = game ? game->ItemSpecificEfects.Get() : nullptr;
    if (!registry || !Variables) return;
    for (const auto& point : Variables->AttackPositions) {
        if (!point) continue;
        EnemyController* enemy = registry->GetClosestEnemy(*point);
        if (!enemy || !enemy->IsAlive()) continue;
        // Two attack points can share one closest enemy; it is struck once per swing.
        if (std::any_of(targets.begin(), targets.end(), [enemy](const auto& t) { return t.Get() == enemy; })) continue;
        // Only the closest enemy of a point is tested, so a point whose closest enemy is out of
        // reach hits nothing.
        if (glm::distance(enemy->Owner().Position(), point->Position()) > damageRadius) continue;
        targets.emplace_back(enemy);
        int r = DamageRules::DrawRoll();
        float d = damage;
        HitRoll hit{d, false};
        if (items) {
            d = DamageRules::Berserk(d, items->berserkerActive, health, maxHeath);
            hit = DamageRules::Critical(d, items->CappedCritChance, r);
        }
        enemy->ReceiveDamage(hit.damage, attackType, 0.0f, 0, hit.critical);
        float rate = items ? items->CappedLifeStealRate : 0.0f;
        // The heal follows the rolled damage, berserk and critical included, and stops at full
        // health.
        health = std::min(health + static_cast<float>(DamageRules::LifeSteal(hit.damage, rate)), maxHeath);
    }
}

} // namespace rw
