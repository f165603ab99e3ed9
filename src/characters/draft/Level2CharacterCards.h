// The merged heroes' upgrade cards and the upgrade values that the heroes and their projectiles
// read. A card is offered while its "Big" hero is in the squad and lost with it.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/events/EventArgs.h"
#include "core/interfaces/ISaveable.h"
#include "core/save/Level2Cards.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace rw {

class Level2CharacterCards : public engine::Component, public ISaveable {
    RW_COMPONENT(Level2CharacterCards)
public:
    int32_t Archer_PiercingCount = 0;
    int32_t Crossbow_ArrowCount = 0;
    int32_t Bomber_UltiCount = 0;
    int32_t Tank_UltiCount = 0;
    int32_t SpearGuy_SpearLevel = 0;
    int32_t Mushroom_ShadowLevel = 0;
    int32_t FireMage_BurnCount = 0;
    float IceMage_UltiLevel = 0.0f;
    int32_t Zeus_ElectricCount = 0;
    float Healer_ManaCount = 0.0f;
    int32_t Drummer_ShockStunTimer = 0;
    float Grawly_GhostModeTimer = 0.0f;
    int32_t Soldier_DroneCount = 0;
    int32_t Havoc_RadiusCount = 0;
    int32_t Necromancer_SkeletonCount = 0;
    std::vector<Level2Cards> Cards;

    void Initialize();
    void CharacterAdded(EventArgs& args);
    void CharacterRemoved(EventArgs& args);
    void LevelUp(EventArgs& args);

    void Load() override;
    void Save() override;
    void Reset() override;

    void OnEnable() override;
    void OnDisable() override;

    // Sets the upgrade value of a merged kind (ints truncated toward zero); false for a kind without one.
    bool SetUpgradeValue(ObjectType type, float value);

private:
    Level2Cards* FindCard(ObjectType type);
};

} // namespace rw
