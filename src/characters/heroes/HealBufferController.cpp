// The Healer's bolt and squad heal.
#include "characters/heroes/HealBufferController.h"

#include "battlefield/projectiles/HealerBulletController.h"
#include "characters/base/CharacterEffect.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "core/events/EventManager.h"
#include "core/events/IntBoolArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/animation/ClipEventReceiver.h"

namespace rw {

// Fires a bolt at the target on the attack clip's event and heals the squad with the ultimate. The
// bolt comes from the pool and is set up with skin, damage and target in one go. The ultimate
// reaches the other heroes only through events, so this class holds no list of them.
bool HealBufferController::OnClipEvent(std::string_view name) {
    return engine::CallClipEvent(name, *this, {{"CreateProjectile", &HealBufferController::CreateProjectile}}) ||
           BufferPlayerController::OnClipEvent(name);
}

void HealBufferController::CreateProjectile() {
    if (!targetEnemy || !targetEnemy->IsAlive()) return;
    GameManager* game = Game();
    ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr;
    // Without a projectile parent the bolt starts from the hero itself.
    engine::SceneObject& parent = projectileParent ? *projectileParent : Owner();
    engine::SceneObject* object =
        pool ? pool->SpawnFromPool(ObjectType::HealerBullet, glm::vec3(0.0f), glm::vec3(0.0f), &parent) : nullptr;
    auto* bolt = object ? object->GetComponent<HealerBulletController>() : nullptr;
    if (!bolt) return;
    bolt->SetSkin(skinValue);
    // The plain damage is handed over unrolled, along with whether the ultimate is active.
    bolt->Initialize(ObjectType::HealerBullet, false, damage, isUltiActive, false);
    bolt->SetEnemy(targetEnemy.Get());
}

void HealBufferController::SkillEffect() {
    GameManager* game = Game();
    const Level2CharacterCards* upgrades = game ? game->Level2CharacterCards.Get() : nullptr;
    // The upgrade only works as a switch here: a count of 1 and a count of 3 both refill.
    bool refills = upgrades && upgrades->Healer_ManaCount > 0.0f;
    if (auto& effect = refills ? buffedParticle : standartParticle) effect->Play();
    IntBoolArgs heal;
    // The heal's size is the ultimate power, the same for every listener.
    heal.value = static_cast<float>(ultiPower);
    heal.isActive = true;
    EventManager::InvokeEvent(EventTypes::Healing, heal);
    if (refills) EventManager::InvokeEvent(EventTypes::ManaBuff);
}

} // namespace rw
