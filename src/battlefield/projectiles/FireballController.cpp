// The fireball and its spreading burn.
#include "battlefield/projectiles/FireballController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "core/flow/GameManager.h"

#include <glm/geometric.hpp>

namespace rw {

// Sets up a shot from its fire settings and the draft's upgrade count, then resolves its strike in
// one of two ways: a single hit with life steal, or a hit followed by a burn handed on to nearby
// enemies. The count read at set-up decides between them, and a shot aimed at a player takes the
// single hit whatever the count.
void FireballController::Initialize(ObjectType type, bool isAtPlayer, float value, bool skillActive, bool isCritic) {
    projectileSettings = &fireBallSettings;
    BaseProjectileController::Initialize(type, isAtPlayer, value, skillActive, isCritic);
    burnDamage = fireBallSettings.BurnDamagePerSecond;
    burnTime = fireBallSettings.BurnDuration;
    GameManager* game = GameManager::Instance.Get();
    Level2CharacterCards* upgrades = game ? game->Level2CharacterCards.Get() : nullptr;
    count = upgrades ? upgrades->FireMage_BurnCount : 0;
}

void FireballController::Attack() {
    if (!target || !target->IsAlive()) return;
    if (count == 0 || targetIsPlayer) {
        LifeSteal();
        // The damage is cut to a whole number here, 12.9 giving 12, while the spread targets get
        // burnDamage instead.
        Hit(*target, burnTime, static_cast<int>(damage));
    } else {
        Hit(*target, burnTime, static_cast<int>(damage));
        SpreadBurn();
    }
    Reset();
}

void FireballController::SpreadBurn() {
    EnemyManager* registry = Registry();
    auto* first = dynamic_cast<EnemyController*>(target.Get());
    if (!registry || !first) return;
    // Starting the list with the struck enemy keeps the search from returning it.
    std::vector<EnemyController*> excluded{first};
    glm::vec3 centre = first->Owner().Position();
    // The count limits the candidates tried, not the burns: with a count of 3, one dead pick and
    // one exactly 3.0 units away leave a single burn.
    for (int i = 0; i < count; ++i) {
        EnemyController* next = registry->GetClosestDifferentEnemy(Owner(), excluded);
        if (!next) return;
        excluded.push_back(next);
        if (!next->IsAlive()) continue;
        if (glm::distance(next->Owner().Position(), centre) < kSpreadDistance) Hit(*next, burnTime, burnDamage);
    }
}

} // namespace rw
