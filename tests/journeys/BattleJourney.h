// What the battle journeys share: a returning player's revived run booted straight into a chapter
// of the real game scene, the squad that stands and holds the field, the level-up card taken as a
// finger would, the chapters won and a count of what is out in the field.
#pragma once
#include "../characters/BossCases.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/enums/MapType.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/RevivedRun.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace battlejourney {

inline constexpr float kSceneSeconds = playtest::kRevivedRunSceneSeconds;
using playtest::KeepHeroesStanding;
using playtest::kSturdyHero;

using bosscases::WinWatch; // counts the chapters won

// Boots a returning player with `energy` whose stored run on `land` stands on `chapter` and was
// revived, so that it goes on at once; the run manager of the game scene, or null (with a test failure).
inline rw::GameManager* BootRevivedRun(playtest::Driver& driver, int chapter, rw::MapType land = rw::MapType::Green,
                                       int32_t energy = playtest::kRevivedRunEnergy) {
    rw::GameManager* game = playtest::BootIntoRevivedRun(driver, chapter, land, energy);
    EXPECT_TRUE(game) << "the revived run goes on";
    return game;
}

inline void AddHeroes(std::initializer_list<rw::ObjectType> kinds) {
    for (rw::ObjectType hero : kinds)
        rw::EventManager::InvokeEvent(rw::EventTypes::CreatePlayer, rw::PoolTypeArgs(hero));
}

inline engine::SceneObject* FindActiveBelow(engine::SceneObject& object, std::string_view name) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children())
        if (engine::SceneObject* found = FindActiveBelow(*child, name)) return found;
    return nullptr;
}

inline std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::SceneObject* up = object.Parent(); up; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

// The level-up offer pauses the run: the player takes its first card. False when none is on show.
inline bool TakeOfferedCard(playtest::Driver& driver) {
    for (const auto& root : driver.World().ActiveScene()->Roots())
        if (engine::SceneObject* pick = FindActiveBelow(*root, "CardPick"))
            if (engine::SceneObject* card = FindActiveBelow(*pick, "Card0")) return driver.TapObject(PathOf(*card));
    return false;
}

inline int ActiveNamedBelow(const engine::SceneObject& object, std::string_view name) {
    if (!object.ActiveInHierarchy()) return 0;
    int n = object.Name() == name ? 1 : 0;
    for (const auto& child : object.Children())
        n += ActiveNamedBelow(*child, name);
    return n;
}

// Objects called `name` that are out in the scene on screen.
inline int ActiveNamed(engine::World& world, std::string_view name) {
    int n = 0;
    for (const auto& root : world.ActiveScene()->Roots())
        n += ActiveNamedBelow(*root, name);
    return n;
}

} // namespace battlejourney
