// The spear guy's spear length and its sweeping ultimate.
#include "characters/heroes/SpearGuyController.h"

#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/HeroStrike.h"
#include "core/flow/GameManager.h"
#include "engine/routines/Routine.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace rw {

// Scales the spear with the upgrade level and, during the ultimate, strikes along a line of attack
// points on every frame. SkillEffect starts TimerRoutine, which calls ApplyAttackEvent until
// isUltiActive turns false. uniqueTargets carries over from frame to frame and keeps an enemy from
// being struck twice in one ultimate.
int SpearGuyController::SpearLevel() const {
    const GameManager* game = Game();
    const Level2CharacterCards* upgrades = game ? game->Level2CharacterCards.Get() : nullptr;
    return upgrades ? std::max(0, upgrades->SpearGuy_SpearLevel) : 0;
}

int SpearGuyController::SweptPoints() const {
    const int wanted = SpearLevel() + kBasePoints;
    const int authored = Variables ? static_cast<int>(Variables->AttackPositions.size()) : 0;
    // At level 2 five points are wanted; a template with four gives 4. Without Variables the
    // result is 0, which also keeps the sweep's loop from reading them.
    return std::min(wanted, authored); // a line longer than the template's would read past its points
}

void SpearGuyController::Initialize(int level) {
    PlayerController::Initialize(level);
    if (!playerVariables) return;
    auto& skins = playerVariables->CharacterSkins;
    if (skinValue < 0 || skinValue >= static_cast<int>(skins.size()) || !skins[skinValue].Spear) return;
    engine::SceneObject& spear = *skins[skinValue].Spear;
    const glm::vec3 scale = spear.LocalScale();
    // Depth is set outright, not multiplied, so a re-used hero's spear does not grow with each
    // set-up: level 2 always gives 1 + 0.5 * 2 = 2.
    spear.SetLocalScale({scale.x, scale.y, 1.0f + kSpearGrowth * static_cast<float>(SpearLevel())});
}

void SpearGuyController::SkillEffect() {
    RestartRoutine("TimerRoutine", TimerRoutine());
}

engine::Routine SpearGuyController::TimerRoutine() {
    targets.clear();
    // Emptied at the start of each ultimate; otherwise enemies struck by the last one would be
    // spared.
    uniqueTargets.clear();
    while (true) {
        co_await engine::NextFrame();
        // Tested after each frame's wait, so no sweep follows once the ultimate has ended.
        if (!isUltiActive) break;
        ApplyAttackEvent();
    }
    targets.clear();
}

void SpearGuyController::ApplyAttackEvent() {
    if (!isUltiActive) {
        PlayerController::ApplyAttackEvent();
        return;
    }
    CharacterEffect* effect = playerVariables ? playerVariables->UltiParticle.Get() : nullptr;
    if (effect) {
        if (GetObjectType() == ObjectType::SpearGuyBig)
            effect->Owner().SetLocalScale(kEffectBase + kEffectGrowth * static_cast<float>(SpearLevel()));
        effect->Stop();
        effect->Play();
    }
    // One roll serves every enemy first reached in this call; those reached in a later frame get a
    // new one.
    const HitRoll hit = HeroStrike::Roll(*this, static_cast<float>(ultiPower), true);
    const int points = SweptPoints();
    for (int i = 0; i < points; ++i) {
        const engine::Ref<engine::SceneObject>& point = Variables->AttackPositions[i];
        if (!point) continue;
        const glm::vec3 at = point->Position();
        for (EnemyController* enemy : HeroStrike::EnemiesAround(at, damageRadius)) {
            // The circles round neighbouring points can overlap, so the same enemy may turn up at
            // several of them.
            if (uniqueTargets.contains(enemy)) continue;
            if (glm::distance(enemy->Owner().Position(), at) > damageRadius) continue;
            uniqueTargets.insert(enemy);
            targets.emplace_back(enemy);
            HeroStrike::Hit(*this, *enemy, hit, AttackType::Throw);
        }
    }
}

} // namespace rw
