// The area and melee heroes' hit.
#include "characters/heroes/HeroStrike.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "core/flow/GameManager.h"

namespace rw {

namespace {
// Holds the hit steps that heroes share: rolling the damage, dealing it with life steal, and
// finding living enemies round a point. A caller rolls first and passes the result to Hit, so it
// can roll for each enemy or use one roll for several. Item effects are looked up afresh each
// time, and without them hits stay plain.
const ItemSpecificEfects* Items() {
    const GameManager* game = GameManager::Instance.Get();
    return game ? game->ItemSpecificEfects.Get() : nullptr;
}
} // namespace

HitRoll HeroStrike::Roll(const PlayerController& hero, float value, bool berserk, int r) {
    const ItemSpecificEfects* items = Items();
    if (!items) return {value, false};
    // Berserk comes before the critical step, so a critical builds on the raised value.
    if (berserk) value = DamageRules::Berserk(value, items->berserkerActive, hero.health, hero.maxHeath);
    return DamageRules::Critical(value, items->CappedCritChance, r);
}

HitRoll HeroStrike::Roll(const PlayerController& hero, float value, bool berserk) {
    return Roll(hero, value, berserk, DamageRules::DrawRoll());
}

float HeroStrike::LifeStealRate() {
    const ItemSpecificEfects* items = Items();
    return items ? items->CappedLifeStealRate : 0.0f;
}

void HeroStrike::Hit(PlayerController& hero, EnemyController& enemy, const HitRoll& hit, AttackType type,
                     float duration) {
    // An enemy that died earlier in the same pass takes no hit and gives no life steal.
    if (!enemy.IsAlive()) return;
    enemy.ReceiveDamage(hit.damage, type, duration, 0, hit.critical);
    hero.Healing(DamageRules::LifeSteal(hit.damage, LifeStealRate()));
}

std::vector<EnemyController*> HeroStrike::EnemiesAround(glm::vec3 point, float radius) {
    const GameManager* game = GameManager::Instance.Get();
    EnemyManager* registry = game ? game->EnemyManager.Get() : nullptr;
    std::vector<EnemyController*> living;
    if (!registry) return living;
    // With no enemy registry the list is simply empty, so callers can loop over it without a
    // check.
    for (EnemyController* enemy : registry->GetEnemiesInArea(point, radius))
        if (enemy && enemy->IsAlive()) living.push_back(enemy);
    return living;
}

} // namespace rw
