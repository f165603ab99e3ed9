// The fixed hero groups by kind name and the merge test on the squad's heroes.
#include "menus/statistics/HeroKindGroup.h"

#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/flow/GameManager.h"
#include "engine/data/Reflect.h"

#include <array>

namespace rw::herokind {
namespace {

// Works on the enum name of a hero kind: the suffix is cut off, the rest is looked up in a fixed
// table, and a name in no row falls to Other. The merge test goes the other way, adding the suffix
// to the fallen kind's name and searching the squad for it.
struct Group {
    HeroKindGroup group;
    std::array<std::string_view, 3> kinds;
};

constexpr std::array<Group, 3> kGroups = {{
    {HeroKindGroup::Ranged, {"Archer", "Bomber", "CrossbowMan"}},
    {HeroKindGroup::Elementalist, {"FireMage", "IceMage", "Zeus"}},
    {HeroKindGroup::Melee, {"Mushroom", "SpearGuy", "Tank"}},
}};

} // namespace

bool IsBig(ObjectType kind) {
    return engine::EnumName(kind).ends_with(kBigSuffix);
}

std::string BaseName(ObjectType kind) {
    std::string_view name = engine::EnumName(kind);
    if (name.ends_with(kBigSuffix)) name.remove_suffix(kBigSuffix.size());
    return std::string(name);
}

HeroKindGroup GroupOf(ObjectType kind) {
    const std::string name = BaseName(kind);
    for (const Group& group : kGroups)
        for (std::string_view member : group.kinds)
            if (member == name) return group.group;
    return HeroKindGroup::Other;
}

bool LeftByMerging(ObjectType fallen) {
    // A kind that already carries the suffix is answered here, so a name with the suffix twice is
    // never searched for.
    if (IsBig(fallen)) return false;
    GameManager* game = GameManager::Instance.Get();
    if (!game || !game->SquadManager) return false;
    // A fallen "Archer" gives "ArcherBig", which must equal a squad hero's whole kind name.
    const std::string bigName = std::string(engine::EnumName(fallen)) + std::string(kBigSuffix);
    for (const engine::Ref<PlayerController>& hero : game->SquadManager->Players) {
        if (!hero || !hero->playerVariables) continue;
        if (engine::EnumName(hero->playerVariables->ObjectType) == bigName) return true;
    }
    return false;
}

} // namespace rw::herokind
