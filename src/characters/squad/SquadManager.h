// The squad: its members and formation, joining and leaving, the merge of three heroes of one kind
// into the kind's "Big" form, regeneration and curse, the squad's side of the portal bonus, the
// enemies inside the circle, and the proximity queries that everything else asks about the heroes.
//
//   SquadManager& squad = *GameManager::Instance->SquadManager;
//   PlayerController* target = squad.GetClosestPlayer(enemy.Owner());
//
// Queries measure in three dimensions, give ties to the entry earliest in list order, and answer
// none (or an empty list) for an empty squad.
#pragma once
#include "core/enums/ClassType.h"
#include "core/enums/ObjectType.h"
#include "core/events/EventArgs.h"
#include "core/interfaces/IAmImpressedPortal.h"
#include "core/tuning/SquadSettings.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace rw {

class CircleAreaController;
class HumanoidController;
class PlayerController;

class SquadManager : public engine::Component, public IAmImpressedPortal {
    RW_COMPONENT(SquadManager)
public:
    SquadManager() : engine::Component(engine::Ticks::Update) {}

    SquadSettings squadSettings;
    engine::Ref<engine::SceneObject> playerParent;
    // Heroes in order of joining, then the necromancer's skeletons; member i walks to slot i.
    std::vector<engine::Ref<PlayerController>> Players;
    // Enemies inside the circle, in order of entry.
    std::vector<engine::Ref<engine::SceneObject>> enemies;
    float collectibleRadius = 0.0f;
    std::vector<engine::Ref<engine::SceneObject>> stopPositions;
    engine::Ref<::rw::CircleAreaController> CircleAreaController;
    int32_t ExtraDoorHealth = 0;
    int32_t ExtraDoorPower = 0;
    float ExtraDoorAttackSpeed = 0.0f;
    int32_t mageCount = 0;
    int32_t meleeCount = 0;
    int32_t rangedCount = 0;
    int32_t supportCount = 0;
    int32_t bigCount = 0;
    int32_t smallCount = 0;
    float timer = 0.0f; // run time since the last regeneration tick, seconds

    // Seconds between two re-checks of the item pool's squad-dependent effects.
    static constexpr float kCheckIntervalSeconds = 1.0f;

    void Initialize();
    void ResumeGame();
    // Drops the listed enemies that fell or went back to the pool while the run was paused, when
    // their leaving was announced to nobody.
    void DropFallenEnemies();
    void PauseGame();
    void Movement(EventArgs& args);
    void AddPlayer(EventArgs& args);
    void RemovePlayer(EventArgs& args);
    void AddEnemy(EventArgs& args);
    void RemoveEnemy(EventArgs& args);
    void ResetChapterUp();
    void ResetExtraValue() override;
    void SetExtraPortalValue(EventArgs& args) override;

    PlayerController* GetClosestPlayer(const engine::SceneObject& target) const;
    std::vector<PlayerController*> GetPlayersInArea(const engine::SceneObject& target, float radius) const;
    PlayerController* GetClosestDifferentPlayer(const engine::SceneObject& target,
                                                const std::vector<HumanoidController*>& objects) const;
    // Whether the point lies inside the rectangle of the target's first three corners, edges included.
    static bool IsInside(glm::vec3 point, const HumanoidController* target);
    engine::SceneObject* GetClosestEnemy(const engine::SceneObject& target) const;
    const std::vector<engine::Ref<engine::SceneObject>>& GetStopPositions() const { return stopPositions; }
    float GetCollectibleRadius() const { return collectibleRadius; }

    // The loss test alone, for members that leave Players directly (the skeletons).
    void CheckSquadLost();

    static ObjectType KindOf(const PlayerController& member);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClassTypeCount(ClassType type, int value);
    void BigSmallCount(int value);
    void CheckNewPlayerCount(ObjectType kind);
    void PlayerMovements();
    void SetIsOneCharacter();
    void CheckItems();
    void RegenerationTick();
    glm::vec3 SlotPosition(size_t member) const;
    std::vector<PlayerController*> LiveMembers() const;
    engine::Routine CheckHealthRoutine();
};

} // namespace rw
