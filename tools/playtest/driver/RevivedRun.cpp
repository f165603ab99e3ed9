// Booting into a revived run and holding its squad.
#include "playtest/driver/RevivedRun.h"

#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/flow/GameManager.h"
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "playtest/driver/ReturningPlayer.h"

namespace playtest {

rw::GameManager* BootIntoRevivedRun(Driver& driver, int chapter, rw::MapType land, int32_t energy) {
    if (!driver.Running()) driver.Boot();
    rw::SaveRecord record = ReturningPlayer(energy);
    record.WaveCount = chapter;
    record.mapType = land;
    driver.Preferences().SetString("SaveData", engine::ToJson(record));
    // Both flags go in beside the record, and all of it is saved before the kill, so that the
    // second boot starts from the stored run.
    driver.Preferences().SetInt("Saved", 1);
    driver.Preferences().SetString("AdActive", "AdActive");
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    if (!driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kRevivedRunSceneSeconds)) return nullptr;
    driver.RunFor(0.5f);
    rw::GameManager* game = rw::GameManager::Instance.Get();
    // Reaching the scene is not enough: half a second later the run must also have started, or the
    // caller gets null.
    return game && game->IsGameStart() ? game : nullptr;
}

void KeepHeroesStanding(rw::GameManager& game, bool harmless) {
    // Reaches the heroes in the squad at this moment; one who joins later keeps its own health
    // until the next call.
    for (auto& hero : game.SquadManager->Players)
        if (hero) {
            hero->health = hero->maxHeath = kSturdyHero;
            if (harmless) hero->damage = 0;
        }
}

} // namespace playtest
