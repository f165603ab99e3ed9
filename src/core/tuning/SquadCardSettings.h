// Tuning record SquadCardSettings: a level-up card (a hero, a skill or a merged hero's upgrade), also a hero of the
// menu.
#pragma once
#include "core/enums/ClassType.h"
#include "core/enums/ObjectType.h"
#include "core/enums/SquadObjectType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

// The pictures of one of a hero's skins.
struct SkinParameters {
    AssetRef DescIcon;
    AssetRef Banner;
    AssetRef SkinIcon;
};
RW_RECORD(SkinParameters, DescIcon, Banner, SkinIcon)

// A level-up card (a hero, a skill or a merged hero's upgrade), also a hero of the menu.
struct SquadCardSettings {
    std::string Name;
    rw::ClassType ClassType = rw::ClassType::Elementalist;
    AssetRef RenderTexture; // the hero preview
    int32_t Diamond = 0;
    int32_t Gold = 0;
    std::string Description;
    std::vector<std::string> Descriptions;
    std::vector<SkinParameters> Skins;
    ObjectType SquadCardType = ObjectType::Archer;
    rw::SquadObjectType SquadObjectType = rw::SquadObjectType::Character;
    AssetRef Icon;
    int32_t MaxLevel = 0;
};
RW_RECORD(SquadCardSettings, Name, ClassType, RenderTexture, Diamond, Gold, Description, Descriptions, Skins,
          SquadCardType, SquadObjectType, Icon, MaxLevel)

} // namespace rw
