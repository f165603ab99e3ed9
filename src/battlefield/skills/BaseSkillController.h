// The contract of the squad's seven skills: the level count, the skill power taken from the item
// stat pool and the Purple portal, the max-level check after each grant, and the shared helpers
// (level intervals, skill damage, area hits) that every skill uses.
//
//   EventManager::InvokeEvent(EventTypes::CreateSkill, PoolTypeArgs(ObjectType::MeteorSkill));
//
// A skill component lives on its own child of the squad circle from the scene's start; it is never
// pooled and does nothing until the first grant of its own card.
#pragma once
#include "core/enums/AttackType.h"
#include "core/enums/ObjectType.h"
#include "core/events/EventArgs.h"
#include "core/interfaces/IAmImpressedPortal.h"
#include "core/tuning/TuningTypes.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>
#include <vector>

namespace rw {

class EnemyController;
class EnemyManager;
class GameManager;
class ObjectPool;

class BaseSkillController : public engine::Component, public IAmImpressedPortal {
public:
    // Percent of skill speed at which an interval is used in full.
    static constexpr float kPercent = 100.0f;

    int count = -1;
    float timer = 0.0f;
    float extraDamageRate = 0.0f;
    // One bonus for all skills, kept across scene reloads; only the portal handlers write it.
    static inline float portalDamage = 0.0f;
    bool maxActive = false;
    ObjectType Type = ObjectType::ElectricSkill;

    void ResetExtraValue() override;
    void SetExtraPortalValue(EventArgs& args) override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void CheckSkillEvent(EventArgs& args) = 0;
    virtual void MaxLevel() = 0;

    void Start() override;
    // Starts the delayed max-level check for the card kind `type` after a grant.
    void CheckMaxLevel(ObjectType type);
    void ReCalcPortalBuffs();
    // The ResetSave handler: a new run starts without the last run's portal bonus.
    void ResetPortalBonus();

    // D + trunc(rate x D / 100): a hit worth `damage` with the skill power `rate` (percent).
    static float SkillDamage(int damage, float rate);
    // The entry for level index `index`, or the last one past the end (the event map grants
    // seven levels in one pick); 0 for an empty array.
    static float LevelEntry(const std::vector<float>& timers, int index);
    // An interval t shortened by `speedPercent`: t x (1 - S/100).
    static float Shortened(float seconds, float speedPercent);

protected:
    // Whether a CreateSkill payload names the card `card`.
    static bool IsOwnGrant(EventArgs& args, ObjectType card);
    void PlaySound(const AssetRef& clip) const;

    static GameManager* Game();
    static EnemyManager* Enemies();
    static ObjectPool* Pool();
    static bool IsRunning();
    // Running and inside a chapter (between a won chapter and the next portal it is false).
    static bool IsRunningInChapter();
    static float CappedSpeed();
    static float UncappedSpeed();
    static float DeltaTime();
    // The living enemies within `radius` of `point`, in registry order.
    static std::vector<EnemyController*> LivingEnemiesInArea(const glm::vec3& point, float radius);
    // Hits every living enemy within `radius` of `point`.
    static void DamageArea(const glm::vec3& point, float radius, float value, AttackType type, float duration);
    // A hit on one enemy; nothing when it is already dead (a loop may outlive the enemy it listed).
    static void Damage(EnemyController* enemy, float value, AttackType type, float duration);

    // The check itself: `counts` is false for the start step and for replayed saved picks, which
    // only switch the mode on, so one maxed skill adds 1 to the statistic once.
    void CheckMaxLevel(ObjectType type, bool counts);
    static bool IsReplay();

private:
    engine::Routine DelayRoutine(ObjectType type, bool counts);
    // Set once this skill has counted itself in the missions' statistic.
    bool maxLevelCounted = false;
};

} // namespace rw
