// The battle display's screens: the card pick, the item shop, the pause popup with its statistics,
// the inventory, the game-end screen and the loading curtain, each over a real run of the game scene
// in English and, where words matter, Turkish, at 9:16 and 9:21.
#include "battlefield/waves/WaveManager.h"
#include "characters/items/ItemSpecificEfects.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "interface/battle/GamePanelView.h"
#include "interface/battle/ItemPanelView.h"
#include "playtest/gallery/Gallery.h"

#include <string>

namespace playtest {

namespace {

using namespace rw;

constexpr int kTallHeight = 1260; // 9:21 at the gallery's width of 540
constexpr const char* kPauseButton = "Canvas/GamePanel/Body/TopBar/Body/Pause";

void CardPick(Driver& driver, int language) {
    BootNewRun(driver, language);
    driver.RunFor(0.8f);
}

// A won chapter opens the item shop.
void ItemShop(Driver& driver, int language) {
    BootFighting(driver, language);
    EventManager::InvokeEvent(EventTypes::Win);
    driver.RunFor(3.0f);
}

void Pause(Driver& driver, int language) {
    BootFighting(driver, language);
    driver.TapObject(kPauseButton);
    driver.RunFor(0.5f);
}

// A squad part-way through a run: some stats raised, one at its cap, one below zero.
void RaiseStats(Driver& driver) {
    ItemSpecificEfects& pool = *GameManager::Instance->ItemSpecificEfects;
    pool.Damage = 12.7f;
    pool.Health = 45.0f;
    pool.ArmorRadius = static_cast<float>(pool.PlayerCaps.Armor);
    pool.CritChance = 8.0f;
    pool.DodgeChance = -3.0f;
    pool.AttackSpeed = 0.4f;
    pool.Speed = 1.5f;
    pool.MeleePower = 6;
    driver.RunFor(0.1f);
}

void PauseStats(Driver& driver, int language) {
    BootFighting(driver, language);
    RaiseStats(driver);
    driver.TapObject(kPauseButton);
    driver.RunFor(0.5f);
    driver.TapObject("Canvas/GamePanel/Body/Pause/Body/Tabs/StatsTab");
    driver.RunFor(0.3f);
}

void InventoryStats(Driver& driver, int language) {
    BootFighting(driver, language);
    RaiseStats(driver);
    driver.TapObject("Canvas/GamePanel/Body/InventoryButton");
    driver.RunFor(0.6f);
}

// The squad lost in its second chapter, the first won and its portal taken (which sets the battle
// screen up again): the revive is on offer.
void GameEnd(Driver& driver, int language) {
    BootFighting(driver, language);
    GameManager& game = *GameManager::Instance;
    game.WaveManager->WaveCount = 1;
    game.UIManager->GetGamePanelView()->Initialize();
    EventManager::InvokeEvent(EventTypes::Lose);
    driver.RunFor(2.0f);
}

// The first chapter won and its shop left by the next-chapter button: the curtain closes over the
// field on its way to the portal room (no advertisement comes after a first won chapter).
void Curtain(Driver& driver, int language) {
    ItemShop(driver, language);
    if (ItemPanelView* shop = GameManager::Instance->UIManager->GetGamePanelView()->ItemShop();
        shop && shop->NextWaveButton)
        driver.TapObject(shop->NextWaveButton->Owner());
    driver.RunFor(0.8f);
}

} // namespace

void RegisterBattleShots(Gallery& gallery) {
    using Stage = void (*)(Driver&, int);
    const std::pair<const char*, Stage> screens[] = {
        {"battle-card-pick", CardPick},     {"battle-item-shop", ItemShop},       {"battle-pause", Pause},
        {"battle-pause-stats", PauseStats}, {"battle-inventory", InventoryStats}, {"battle-game-end", GameEnd},
        {"battle-curtain", Curtain},
    };
    for (auto [name, stage] : screens)
        for (int language : {0, 1})
            for (bool tall : {false, true}) {
                DriverOptions options;
                if (tall) options.viewHeight = kTallHeight;
                const std::string suffix = std::string(language == 0 ? "-en" : "-tr") + (tall ? "-921" : "");
                gallery.Add({name + suffix, [stage, language](Driver& d) { stage(d, language); }, options});
            }
}

} // namespace playtest
