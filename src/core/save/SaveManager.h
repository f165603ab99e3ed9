// The save record with its load and save. Only the run checkpoint's fields that the draft reads and
// writes, until the class itself is built.
#pragma once
#include "core/enums/MapType.h"
#include "core/save/Level2Cards.h"
#include "core/save/MyCharacter.h"
#include "core/save/MyItem.h"
#include "core/save/MySkill.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace rw {

class SaveManager : public engine::Component {
    RW_COMPONENT(SaveManager)
public:
    int32_t TutorialCount = 0;
    MapType mapType = MapType::Green;
    int32_t WaveCount = 0;
    std::vector<rw::MyCharacter> MyCharacters;
    std::vector<rw::MySkill> MySkills;
    std::vector<rw::MyItem> MyItems;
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
    std::vector<Level2Cards> L2Cards;

    // Writes the whole record.
    void Save() {}
    int32_t squadLevel = 0;
    int32_t exp = 0;
    int32_t levelItemPanel = 0;
    int32_t LanguageCount = 0;
};

} // namespace rw
