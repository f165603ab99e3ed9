// The game core's ground with a run manager, a chapter manager and a squad holding hero figures, for
// the managers that count run events.
#pragma once
#include "battlefield/waves/WaveManager.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/events/SceneObjectArgs.h"
#include "core/flow/GameManager.h"
#include "core/support/CoreFixture.h"

namespace menutest {

using namespace rw;

struct MenuFixture : coretest::CoreFixture {
    GameManager* game = nullptr;
    SquadManager* squad = nullptr;

    // The run manager passive (no scene set-up); the squad only as the list of its heroes.
    void BuildRun() {
        BootRecord();
        engine::SceneObject& managers = world->CreateObject("Managers");
        game = &managers.AddComponent<GameManager>();
        game->SetEnabled(false);
        engine::SceneObject& squadObject = world->CreateObject("Squad");
        squadObject.SetActive(false);
        squad = &squadObject.AddComponent<SquadManager>();
        game->SquadManager = squad;
        game->isGameStart = true;
    }
    // A hero figure of `kind`, standing in the squad when `inSquad`.
    engine::SceneObject& Hero(ObjectType kind, bool inSquad) {
        engine::SceneObject& figure = world->CreateObject(std::string(engine::EnumName(kind)));
        auto& variables = figure.AddComponent<PlayerVariables>();
        variables.ObjectType = kind;
        auto& controller = figure.AddComponent<PlayerController>();
        controller.playerVariables = &variables;
        if (inSquad) squad->Players.emplace_back(controller);
        return figure;
    }
    // An enemy's death as the enemy registry announces it (the counters ignore the payload).
    static void Kill(int count = 1) {
        for (int i = 0; i < count; ++i)
            EventManager::InvokeEvent(EventTypes::EnemyDead, SceneObjectArgs(engine::Ref<engine::SceneObject>()));
    }
    static void Create(ObjectType kind) { EventManager::InvokeEvent(EventTypes::CreatePlayer, PoolTypeArgs(kind)); }
    static void Fall(engine::SceneObject& hero) {
        EventManager::InvokeEvent(EventTypes::PlayerDead, SceneObjectArgs(engine::Ref<engine::SceneObject>(hero)));
    }
};

} // namespace menutest
