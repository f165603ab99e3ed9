#include "content/scenes/HeroRoster.h"

#include "engine/data/Reflect.h"

namespace content {

namespace {

using rw::ObjectType;

struct Hero {
    ObjectType type;
    bool starting;
};

// Every hero wears its default skin and has a second one on sale in the shop.
constexpr int kSkinsPerHero = 2;

// The nine heroes of the three classic classes come with the game; the six others are earned.
constexpr Hero kHeroes[] = {
    {ObjectType::Archer, true},   {ObjectType::Bomber, true},       {ObjectType::CrossbowMan, true},
    {ObjectType::FireMage, true}, {ObjectType::IceMage, true},      {ObjectType::Zeus, true},
    {ObjectType::Mushroom, true}, {ObjectType::SpearGuy, true},     {ObjectType::Tank, true},
    {ObjectType::Drummer, false}, {ObjectType::GrawlyCoat, false},  {ObjectType::Healer, false},
    {ObjectType::Soldier, false}, {ObjectType::Necromancer, false}, {ObjectType::Havoc, false},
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
        std::vector<bool> owned(kSkinsPerHero, false);
        owned[0] = true;
        records.push_back({hero.type, 0, owned});
    }
    return records;
}

} // namespace content
