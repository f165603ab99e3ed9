/*
 * Creates one child object under `managers` for each of the three services, hands the store its
 * products and payout flag, then links all three to the run manager.
 */
#include "content/scenes/ServicesGlue.h"

#include "content/tuning/GameTuning.h"
#include "core/flow/GameManager.h"
#include "engine/scene/World.h"
#include "services/glue/AdsManager.h"
#include "services/glue/FacebookManager.h"
#include "services/glue/InAppManager.h"

namespace content {

void PlaceServicesGlue(engine::SceneObject& managers, rw::GameManager* game, bool paysOut) {
    auto& world = engine::World::Current();
    auto& ads = world.CreateObject("AdsManager", &managers).AddComponent<rw::AdsManager>();
    auto& store = world.CreateObject("InAppManager", &managers).AddComponent<rw::InAppManager>();
    store.ConsumableItems = Tuning().inAppPacks;
    store.NoAds = Tuning().noAds;
    store.PaysOut = paysOut;
    auto& social = world.CreateObject("FacebookManager", &managers).AddComponent<rw::FacebookManager>();
    // With no run manager the three components still stand in the scene; only the links to them
    // are skipped.
    if (!game) return;
    game->AdsManagerr = ads;
    game->InAppManager = store;
    game->FacebookManager = social;
}

} // namespace content
