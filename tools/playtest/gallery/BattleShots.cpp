// The battle display's screens: the card pick, the item shop, the pause popup, the game-end screen and
// the loading curtain, each over an empty battle in English and, where words matter, Turkish. The
// run's managers are set up by hand, as the game scene will hold them.
#include "battlefield/waves/WaveManager.h"
#include "characters/draft/CardManager.h"
#include "characters/draft/InGameSaveableCards.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/SquadManager.h"
#include "content/screens/battle/BattleScreen.h"
#include "content/tuning/GameTuning.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/presentation/AudioManager.h"
#include "core/presentation/UIManager.h"
#include "core/save/SaveManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "interface/battle/GamePanelView.h"
#include "interface/battle/GameStatsPanelView.h"
#include "interface/battle/ItemPanelView.h"
#include "menus/economy/StatsManager.h"
#include "playtest/gallery/Gallery.h"

#include <string>

namespace playtest {

namespace {

using namespace rw;

SquadCardSettings Card(const char* name, SquadObjectType category, ObjectType type, const char* icon,
                       const char* english, const char* turkish) {
    SquadCardSettings card;
    card.Name = name;
    card.SquadObjectType = category;
    card.SquadCardType = type;
    card.MaxLevel = 5;
    card.Icon = icon;
    card.Descriptions = {english, turkish};
    return card;
}

InGameItemCardSettings Item(ItemCardType type, int price, TierType tier, const char* icon, const char* english,
                            const char* turkish, const char* text, const char* metin) {
    InGameItemCardSettings item;
    item.CardType = type;
    item.Costs = {price, price * 2};
    item.TierType = tier;
    item.Icon = icon;
    item.Name = {english, turkish};
    item.Descriptions = {text, metin};
    return item;
}

// The battle panel over an empty battle, with the managers it reads.
GamePanelView& Battle(Driver& driver, int language) {
    engine::World& world = driver.World();
    // A scene of its own: the boot screen's loading bar would show through the popups.
    world.RegisterScene("BattleDisplay", [](engine::Scene&) {});
    world.LoadSceneNow("BattleDisplay");
    driver.Preferences().SetString("AdActive", "AdNotUsed");
    engine::SceneObject& camera = world.CreateObject("Camera");
    camera.SetPosition({0, 12, -8});
    camera.LookAt({0, 0, 0});
    camera.AddComponent<engine::Camera>();
    engine::SceneObject& services = world.CreateObject("Services");
    auto& record = services.AddComponent<SaveManager>();
    services.AddComponent<GameServicesManager>().SaveManager = &record;
    engine::SceneObject& root = world.CreateObject("Game");
    auto& game = root.AddComponent<GameManager>();
    auto& ui = root.AddComponent<UIManager>();
    ui.LanguageCount = language;
    game.UIManager = &ui;
    auto& stats = root.AddComponent<StatsManager>();
    stats.goldValue = 48;
    stats.killValue = 37;
    game.StatsManager = &stats;
    game.SquadManager = &root.AddComponent<SquadManager>();
    auto& draft = root.AddComponent<CardManager>();
    draft.Cards = &root.AddComponent<InGameSaveableCards>();
    game.CardManager = &draft;
    auto& waves = root.AddComponent<WaveManager>();
    waves.WaveSettingsArray.resize(10);
    for (WaveSettings& wave : waves.WaveSettingsArray)
        wave.ChapterTime = 90.0f;
    game.WaveManager = &waves;
    game.ItemSpecificEfects = &root.AddComponent<ItemSpecificEfects>();
    game.AudioManager = &root.AddComponent<AudioManager>();
    draft.CardsPossibilities = {
        Card("Archer", SquadObjectType::Character, ObjectType::Archer, "hero_archer", "Shoots arrows from afar.",
             "Uzaktan ok atar."),
        Card("Fire Storm", SquadObjectType::Skill, ObjectType::FireSkill, "skill_fireskill",
             "Rains fire on the enemies around the squad.", "Takımın çevresindeki düşmanlara ateş yağdırır."),
        Card("Sharp Arrows", SquadObjectType::Specific, ObjectType::ArcherBig, "upgrade_archerbig",
             "Arrows pierce one more enemy.", "Oklar bir düşmanı daha deler.")};
    draft.ItemCards = {Item(ItemCardType::Cookie, 12, TierType::Tier1, "item_cookie", "Cookie", "Kurabiye",
                            "+10 health\\nfor every hero", "Her kahramana\\n+10 can"),
                       Item(ItemCardType::SportShoes, 30, TierType::Tier2, "item_sport_shoes", "Sport Shoes",
                            "Spor Ayakkabı", "+8% move speed", "+%8 hareket hızı"),
                       Item(ItemCardType::Vamprisim, 55, TierType::Tier3, "item_vamprisim", "Vampirism", "Vampirlik",
                            "Heal 5% of the damage dealt", "Verilen hasarın %5'i kadar iyileş")};
    auto& canvas = kit::canvas("Overlay");
    GamePanelView& panel = battlescreen::BuildBattleScreen(canvas);
    ui.GamePanel = &panel;
    panel.ItemShop()->rerollSettings.RerollValues = {10, 25, 50};
    panel.Owner().SetActive(true);
    panel.Initialize();
    driver.RunFor(0.1f);
    // The scene's set-up read the language from the record; the shot's language is put back over it.
    ui.LanguageCount = language;
    EventManager::InvokeEvent(EventTypes::TextChange);
    return panel;
}

void CardPick(Driver& driver, int language) {
    GamePanelView& panel = Battle(driver, language);
    panel.LevelUp(GameManager::Instance->CardManager->CardsPossibilities, true);
    driver.RunFor(0.8f);
}

void ItemShop(Driver& driver, int language) {
    Battle(driver, language);
    EventManager::InvokeEvent(EventTypes::Win);
    driver.RunFor(1.6f);
}

void Pause(Driver& driver) {
    GamePanelView& panel = Battle(driver, 0);
    panel.statsPanel->settingsOpenView->Owner().GetComponent<engine::ui::Button>()->Press();
    driver.RunFor(0.5f);
}

// A squad part-way through a run: some stats raised, one at its cap, one below zero.
void RaiseStats(Driver& driver) {
    ItemSpecificEfects& pool = *GameManager::Instance->ItemSpecificEfects;
    pool.PlayerCaps = content::Tuning().caps;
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
    GamePanelView& panel = Battle(driver, language);
    RaiseStats(driver);
    panel.statsPanel->settingsOpenView->Owner().GetComponent<engine::ui::Button>()->Press();
    driver.RunFor(0.5f);
    driver.TapObject("Overlay/GamePanel/Body/Pause/Body/Tabs/StatsTab");
    driver.RunFor(0.3f);
}

void InventoryStats(Driver& driver, int language) {
    Battle(driver, language);
    RaiseStats(driver);
    driver.TapObject("Overlay/GamePanel/Body/InventoryButton");
    driver.RunFor(0.6f);
}

void GameEnd(Driver& driver) {
    Battle(driver, 0);
    GameManager::Instance->WaveManager->WaveCount = 2;
    EventManager::InvokeEvent(EventTypes::Lose);
    driver.RunFor(2.0f);
}

void Curtain(Driver& driver) {
    Battle(driver, 0);
    EventManager::InvokeEvent(EventTypes::ChapterUp);
    driver.RunFor(0.8f);
}

} // namespace

void RegisterBattleShots(Gallery& gallery) {
    gallery.Add({"battle-card-pick", [](Driver& d) { CardPick(d, 0); }, {}});
    gallery.Add({"battle-card-pick-tr", [](Driver& d) { CardPick(d, 1); }, {}});
    gallery.Add({"battle-item-shop", [](Driver& d) { ItemShop(d, 0); }, {}});
    gallery.Add({"battle-item-shop-tr", [](Driver& d) { ItemShop(d, 1); }, {}});
    gallery.Add({"battle-pause", Pause, {}});
    for (int language : {0, 1})
        for (bool tall : {false, true}) {
            DriverOptions options;
            if (tall) options.viewHeight = 1260; // 9:21
            const std::string suffix = std::string(language == 0 ? "-en" : "-tr") + (tall ? "-921" : "");
            gallery.Add({"battle-pause-stats" + suffix, [language](Driver& d) { PauseStats(d, language); }, options});
            gallery.Add({"battle-inventory" + suffix, [language](Driver& d) { InventoryStats(d, language); }, options});
        }
    gallery.Add({"battle-game-end", GameEnd, {}});
    gallery.Add({"battle-curtain", Curtain, {}});
}

} // namespace playtest
