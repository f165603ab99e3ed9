#include "content/scenes/HeroRoster.h"

#include "engine/data/Reflect.h"

namespace content {

namespace {

using rw::ObjectType;

struct Hero {
    ObjectType type;
    bool starting;
    int skins;
};

// The nine heroes of the three classic classes come with the game; the six others are earned. The
// mushroom has a second cap on sale in the shop.
constexpr Hero kHeroes[] = {
    {ObjectType::Archer, true, 2},   {ObjectType::Bomber, true, 1},       {ObjectType::CrossbowMan, true, 1},
    {ObjectType::FireMage, true, 1}, {ObjectType::IceMage, true, 1},      {ObjectType::Zeus, true, 1},
    {ObjectType::Mushroom, true, 2}, {ObjectType::SpearGuy, true, 1},     {ObjectType::Tank, true, 1},
    {ObjectType::Drummer, false, 1}, {ObjectType::GrawlyCoat, false, 1},  {ObjectType::Healer, false, 1},
    {ObjectType::Soldier, false, 1}, {ObjectType::Necromancer, false, 1}, {ObjectType::Havoc, false, 1},
};

} // namespace

std::vector<rw::CharacterCards> HeroUnlocks() {
    std::vector<rw::CharacterCards> rows;
    for (const Hero& hero : kHeroes)
        rows.push_back({std::string(engine::EnumName(hero.type)), {}, hero.starting});
    return rows;
}

std::vector<rw::AllSkins> HeroSkins() {
    std::vector<rw::AllSkins> records;
    for (const Hero& hero : kHeroes) {
        std::vector<bool> owned(static_cast<size_t>(hero.skins), false);
        owned[0] = true;
        records.push_back({hero.type, 0, owned});
    }
    return records;
}

} // namespace content
