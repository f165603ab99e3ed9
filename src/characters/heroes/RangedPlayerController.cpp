// Preparing, rolling and throwing a ranged hero's shots.
#include "characters/heroes/RangedPlayerController.h"

#include "battlefield/projectiles/BaseProjectileController.h"
#include "characters/enemies/EnemyController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/animation/ClipEventReceiver.h"
#include "engine/data/Reflect.h"
#include "menus/heroes/SkinManager.h"

#include <string>
#include <string_view>

namespace {
// Supplies the shots of a ranged hero and sends them at its target. Clip events drive it:
// CreateProjectile takes a shot from the pool through TakeProjectile, which rolls its damage, and
// ThrowProjectileEvent launches it. Between the two, projectileController holds the shot, and a
// shot that is never launched has to go back through ReturnPrepared or ReturnShotsInHand.
constexpr const char* kBigSuffix = "Big"; // the merged kinds' names end in it
}

namespace rw {

void RangedPlayerController::Initialize(int level) {
    ReturnShotsInHand(); // a re-used hero starts with an empty hand
    PlayerController::Initialize(level);
}

void RangedPlayerController::Reset() {
    // A shot in the hand (prepared, or a chain still striking from it) leaves with its hero
    // otherwise, and never finds its way back to the pool.
    ReturnShotsInHand();
    PlayerController::Reset();
}

void RangedPlayerController::ReturnShotsInHand() {
    // The reference is dropped before the shots are reset, so it cannot outlive them and point at
    // a shot already back in the pool.
    projectileController = nullptr;
    // Inactive children are listed too, hence the ActiveSelf test below. Without a
    // projectileParent the search covers the whole hero.
    for (BaseProjectileController* shot : ProjectileParent().GetComponentsInChildren<BaseProjectileController>(true))
        if (shot->Owner().ActiveSelf()) shot->Reset();
}

bool RangedPlayerController::OnClipEvent(std::string_view name) {
    // The base class sees the event only when neither entry here handled it. Both entries are
    // virtual methods, so a subclass that overrides them gets its own version called.
    return engine::CallClipEvent(name, *this,
                                 {{"CreateProjectile", &RangedPlayerController::CreateProjectile},
                                  {"ThrowProjectileEvent", &RangedPlayerController::ThrowProjectileEvent}}) ||
           PlayerController::OnClipEvent(name);
}

HitRoll RangedPlayerController::RollShot(ShotRule rule, int r) const {
    const ItemSpecificEfects* items = Game() ? Game()->ItemSpecificEfects.Get() : nullptr;
    // The comparison is strict: a chance of 25 makes rolls 0 to 24 critical, and a chance of 0
    // makes none.
    bool crit = items && items->CappedCritChance > static_cast<float>(r);
    float ulti = static_cast<float>(ultiPower);
    // For these two returns the critical flag goes along with unchanged ultimate power; it does
    // not raise the damage.
    if (rule == ShotRule::UltiOnly) return {ulti, crit};
    if (rule == ShotRule::UltiReplaces && isUltiActive) return {ulti, crit};
    float d = (rule == ShotRule::UltiRolls && isUltiActive) ? ulti : damage;
    if (!items) return {d, false};
    // Berserk comes before the critical roll, so a critical hit works on the already raised
    // damage.
    d = DamageRules::Berserk(d, items->berserkerActive, health, maxHeath);
    return DamageRules::Critical(d, items->CappedCritChance, r);
}

BaseProjectileController*
RangedPlayerController::TakeProjectile(engine::SceneObject& parent, ShotRule rule,
                                       const std::function<void(BaseProjectileController&)>& prepare) {
    ObjectPool* pool = Game() ? Game()->ObjectPool.Get() : nullptr;
    engine::SceneObject* object =
        pool ? pool->SpawnFromPool(projectileType, glm::vec3(0.0f), glm::vec3(0.0f), &parent) : nullptr;
    auto* shot = object ? object->GetComponent<BaseProjectileController>() : nullptr;
    if (!shot) return nullptr;
    // The shot knows its hero and skin before prepare runs, and Initialize comes last with the
    // rolled damage. The caller receives a shot that is not yet moving and must launch it or put
    // it back.
    shot->player = this;
    shot->SetSkin(LookUpSkin()); // what the hero shoots wears its skin's colours
    if (prepare) prepare(*shot);
    HitRoll roll = RollShot(rule, DamageRules::DrawRoll());
    shot->Initialize(projectileType, false, roll.damage, isUltiActive, roll.critical);
    return shot;
}

void RangedPlayerController::CreateProjectile() {
    ReturnPrepared(); // an interrupted swing must not leave its shot in the hand
    projectileController = TakeProjectile(ProjectileParent(), ShotRule::UltiReplaces);
}

void RangedPlayerController::ThrowProjectileEvent() {
    // A throw without a prepared shot makes one now; if the pool has none either, the throw is
    // dropped.
    if (!projectileController) CreateProjectile();
    if (!projectileController) return;
    glm::vec3 direction;
    // No target: nothing flies and the shot stays ready for the next throw.
    if (!DirectionToTarget(direction)) return;
    if (projectileController->Owner().ActiveInHierarchy()) projectileController->Movement(direction);
    projectileController = nullptr;
}

void RangedPlayerController::ReturnPrepared() {
    // The pointer is copied before the field is cleared. A launched shot is left alone, because
    // resetting it would pull it out of its flight.
    BaseProjectileController* shot = projectileController.Get();
    projectileController = nullptr;
    if (shot && shot->Owner().ActiveSelf() && !shot->IsLaunched()) shot->Reset();
}

int RangedPlayerController::LookUpSkin() {
    std::string kind(engine::EnumName(GetObjectType()));
    // Both sizes of a hero share one skin choice: a name like SpearGuyBig is cut from 11 to 8
    // characters. If the shortened name is no known kind, the hero's own kind is used.
    if (kind.ends_with(kBigSuffix)) kind.resize(kind.size() - std::string_view(kBigSuffix).size());
    ObjectType smallKind = engine::EnumFromName<ObjectType>(kind).value_or(GetObjectType());
    const SkinManager* skins = Game() ? Game()->SkinManager.Get() : nullptr;
    skinValue = skins ? skins->GetAllSkin(smallKind) : 0;
    return skinValue;
}

bool RangedPlayerController::DirectionToTarget(glm::vec3& direction) const {
    if (!targetEnemy || !targetEnemy->IsAlive()) return false;
    glm::vec3 to = targetEnemy->Owner().Position() - Owner().Position();
    // The result is not normalised and leaves out height: from (0, 0, 0) to (3, 1, 4) it is (3, 0,
    // 4), of length 5. On a false return the argument stays untouched.
    direction = glm::vec3(to.x, 0.0f, to.z);
    return true;
}

} // namespace rw
