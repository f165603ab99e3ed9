// One roll, many victims.
#include "characters/heroes/HeroAreaHit.h"

#include "characters/base/DamageRules.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "core/flow/GameManager.h"

namespace rw {

// Strikes a list of enemies with a single roll of the hero's ultimate power and heals the hero
// after each hit.
void HeroAreaHit::Strike(PlayerController& hero, const std::vector<EnemyController*>& victims) {
    if (victims.empty()) return;
    GameManager* game = HumanoidController::Game();
    const ItemSpecificEfects* items = game ? game->ItemSpecificEfects.Get() : nullptr;
    // Without item effects there are no criticals and no life steal, and the plain ultimate power
    // is dealt.
    const float critChance = items ? items->CappedCritChance : 0.0f;
    const float lifeSteal = items ? items->CappedLifeStealRate : 0.0f;
    float value = static_cast<float>(hero.ultiPower);
    value = DamageRules::Berserk(value, items && items->berserkerActive, hero.health, hero.maxHeath);
    // Drawn once outside the loop, so a critical applies to all victims or to none.
    const HitRoll hit = DamageRules::Critical(value, critChance, DamageRules::DrawRoll());
    for (EnemyController* enemy : victims) {
        if (!enemy || !enemy->IsAlive()) continue;
        enemy->ReceiveDamage(hit.damage, hero.attackType, 0.0f, 0, hit.critical);
        // The heal is given per victim: three enemies struck mean three heals.
        hero.Healing(DamageRules::LifeSteal(hit.damage, lifeSteal));
    }
}

} // namespace rw
