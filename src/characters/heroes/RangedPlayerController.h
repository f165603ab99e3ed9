// The base of every hero that attacks with shots: its attack clip prepares a shot from the object
// pool in the hand and throws it at the target enemy.
#pragma once
#include "characters/heroes/PlayerController.h"
#include "core/enums/ObjectType.h"

#include <functional>

namespace rw {

class BaseProjectileController;

class RangedPlayerController : public PlayerController {
    RW_COMPONENT(RangedPlayerController)
public:
    rw::ObjectType projectileType = rw::ObjectType::Arrow;
    engine::Ref<engine::SceneObject> projectileParent;
    engine::Ref<BaseProjectileController> projectileController; // the prepared shot, if any

    void Initialize(int level) override;
    void Reset() override;
    bool OnClipEvent(std::string_view name) override;

    virtual void CreateProjectile();
    virtual void ThrowProjectileEvent();

    // How the ultimate and the rolls make one shot's damage.
    enum class ShotRule {
        UltiReplaces, // ultimate: its power, no berserk or crit; else damage, berserk, crit
        UltiRolls,    // (ultimate power or damage), then berserk, then crit
        Plain,        // damage, berserk, crit, also during the ultimate
        UltiOnly,     // ultimate power; the crit roll only shows
    };
    // One shot's damage and critical flag for the roll `r` (0 to 99).
    HitRoll RollShot(ShotRule rule, int r) const;

protected:
    // A shot of `projectileType` from the pool under `parent`, set up for this hero; null when the
    // pool has none.
    // `prepare` runs before the set-up (a skin, a muzzle flash).
    BaseProjectileController* TakeProjectile(engine::SceneObject& parent, ShotRule rule,
                                             const std::function<void(BaseProjectileController&)>& prepare = {});
    // Puts back a prepared shot that was never thrown.
    void ReturnPrepared();
    // Puts back every shot still under the hand.
    void ReturnShotsInHand();
    // The selected skin of this hero's small kind, kept in skinValue.
    int LookUpSkin();
    // The flat direction from the hero to its target enemy; none without a living one.
    bool DirectionToTarget(glm::vec3& direction) const;
    engine::SceneObject& ProjectileParent() { return projectileParent ? *projectileParent : Owner(); }
};

} // namespace rw
