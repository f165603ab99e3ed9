// A game scene with the run's managers and the battle panel's popups built from small pieces, for the
// battle screens' tests. Frames are stepped at a fixed rate; bus events are counted.
#pragma once
#include "battlefield/waves/WaveManager.h"
#include "characters/draft/CardManager.h"
#include "characters/draft/InGameSaveableCards.h"
#include "characters/heroes/PlayerController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/presentation/AudioManager.h"
#include "core/presentation/UIManager.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "interface/battle/CharacterSelectPanelView.h"
#include "interface/battle/GamePanelView.h"
#include "interface/battle/ItemButtonView.h"
#include "interface/battle/ItemPanelView.h"
#include "interface/battle/LockButtonView.h"
#include "interface/battle/NextWaveButtonView.h"
#include "interface/battle/RerollButtonView.h"
#include "interface/battle/RerollTextView.h"
#include "interface/battle/SquadCardButtonView.h"
#include "menus/economy/StatsManager.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace rw::test {

// Preferences kept in memory.
class MemoryPreferences final : public engine::PreferenceStore {
public:
    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    int GetInt(const std::string& key, int fallback = 0) const override {
        auto it = values_.find(key);
        return it == values_.end() ? fallback : std::stoi(it->second);
    }
    float GetFloat(const std::string& key, float fallback = 0.0f) const override {
        auto it = values_.find(key);
        return it == values_.end() ? fallback : std::stof(it->second);
    }
    std::string GetString(const std::string& key, const std::string& fallback = "") const override {
        auto it = values_.find(key);
        return it == values_.end() ? fallback : it->second;
    }
    void SetInt(const std::string& key, int value) override { values_[key] = std::to_string(value); }
    void SetFloat(const std::string& key, float value) override { values_[key] = std::to_string(value); }
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void DeleteAll() override { values_.clear(); }
    void Save() override {}

private:
    std::map<std::string, std::string> values_;
};

// Counts the raises of one event without payload, or of a payload chain it is told about.
struct EventCounter : engine::Component {
    RW_COMPONENT(EventCounter)
    std::map<EventTypes, int> counts;
    void Count(EventTypes type) { ++counts[type]; }
    void OnPause() { Count(EventTypes::Pause); }
    void OnResume() { Count(EventTypes::Resume); }
    void OnChapterUp() { Count(EventTypes::ChapterUp); }
    void OnLose() { Count(EventTypes::Lose); }
    void OnLevelUp() { Count(EventTypes::LevelUp); }
    void OnWin() { Count(EventTypes::Win); }
    void OnEnable() override {
        EventManager::RegisterEvent(EventTypes::Pause, this, &EventCounter::OnPause);
        EventManager::RegisterEvent(EventTypes::Resume, this, &EventCounter::OnResume);
        EventManager::RegisterEvent(EventTypes::ChapterUp, this, &EventCounter::OnChapterUp);
        EventManager::RegisterEvent(EventTypes::Lose, this, &EventCounter::OnLose);
        EventManager::RegisterEvent(EventTypes::LevelUp, this, &EventCounter::OnLevelUp);
        EventManager::RegisterEvent(EventTypes::Win, this, &EventCounter::OnWin);
    }
    void OnDisable() override {
        EventManager::UnregisterEvent(EventTypes::Pause, this, &EventCounter::OnPause);
        EventManager::UnregisterEvent(EventTypes::Resume, this, &EventCounter::OnResume);
        EventManager::UnregisterEvent(EventTypes::ChapterUp, this, &EventCounter::OnChapterUp);
        EventManager::UnregisterEvent(EventTypes::Lose, this, &EventCounter::OnLose);
        EventManager::UnregisterEvent(EventTypes::LevelUp, this, &EventCounter::OnLevelUp);
        EventManager::UnregisterEvent(EventTypes::Win, this, &EventCounter::OnWin);
    }
    int operator[](EventTypes type) const {
        auto it = counts.find(type);
        return it == counts.end() ? 0 : it->second;
    }
};

class BattleFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    MemoryPreferences prefs;
    engine::SystemClock clock;
    engine::AlwaysOnline network;
    engine::Host host;
    std::unique_ptr<engine::World> world;
    GameManager* game = nullptr;
    StatsManager* stats = nullptr;
    SquadManager* squad = nullptr;
    CardManager* draft = nullptr;
    InGameSaveableCards* picks = nullptr;
    WaveManager* waves = nullptr;
    SaveManager* record = nullptr;
    EventCounter* events = nullptr;
    GamePanelView* panel = nullptr;
    CharacterSelectPanelView* pick = nullptr;
    ItemPanelView* shop = nullptr;

    void SetUp() override {
        host.preferences = &prefs;
        host.clock = &clock;
        host.reachability = &network;
        prefs.SetString("AdActive", "AdNotUsed");
        prefs.SetInt("Saved", 1);
        world = std::make_unique<engine::World>(host);
        world->RegisterScene("GAME", [](engine::Scene&) {});
        world->LoadSceneNow("GAME");
        BuildManagers();
    }
    void TearDown() override {
        world.reset();
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << "an error was logged";
    }

    void Step(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame)
            world->Step(kFrame);
    }

    void BuildManagers() {
        engine::SceneObject& services = world->CreateObject("Services");
        record = &services.AddComponent<SaveManager>();
        auto& boot = services.AddComponent<GameServicesManager>();
        boot.SaveManager = record;
        boot.SetEnabled(false); // no sign-in: the tests hold the record
        engine::SceneObject& root = world->CreateObject("Game");
        game = &root.AddComponent<GameManager>();
        game->UIManager = &root.AddComponent<UIManager>();
        stats = &root.AddComponent<StatsManager>();
        game->StatsManager = stats;
        squad = &root.AddComponent<SquadManager>();
        game->SquadManager = squad;
        draft = &root.AddComponent<CardManager>();
        picks = &root.AddComponent<InGameSaveableCards>();
        draft->Cards = picks;
        game->CardManager = draft;
        waves = &root.AddComponent<WaveManager>();
        waves->WaveSettingsArray.resize(10);
        for (WaveSettings& wave : waves->WaveSettingsArray)
            wave.ChapterTime = 60.0f;
        game->WaveManager = waves;
        game->ItemSpecificEfects = &root.AddComponent<ItemSpecificEfects>();
        game->AudioManager = &root.AddComponent<AudioManager>();
        events = &world->CreateObject("Events").AddComponent<EventCounter>();
    }

    // A popup: a dim image on the panel's object and a body as its child 0.
    engine::SceneObject& Popup(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject& object = world->CreateObject(name, parent);
        object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<engine::ui::Image>();
        world->CreateObject("Body", &object).AddComponent<engine::ui::RectTransform>();
        return object;
    }

    engine::SceneObject& ButtonObject(const std::string& name, engine::SceneObject& parent) {
        engine::SceneObject& object = world->CreateObject(name, &parent);
        object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<engine::ui::Image>();
        object.AddComponent<engine::ui::Button>();
        return object;
    }

    CharacterSelectPanelView& BuildCardPick(engine::SceneObject* parent) {
        engine::SceneObject& object = Popup("CardPick", parent);
        auto& view = object.AddComponent<CharacterSelectPanelView>();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& slot = ButtonObject("Card" + std::to_string(i), object.Child(0));
            CharacterSelectPanelView::CardButton button;
            button.ButtonID = i;
            button.Button = &slot.AddComponent<SquadCardButtonView>();
            button.NameText = &world->CreateObject("Name", &slot).AddComponent<engine::ui::Label>();
            view.CardButtons.push_back(button);
        }
        view.rerollbutton = &ButtonObject("Reroll", object.Child(0)).AddComponent<ButtonViewBase>();
        return view;
    }

    ItemPanelView& BuildShop(engine::SceneObject* parent, int slots = 3) {
        engine::SceneObject& object = Popup("Shop", parent);
        auto& view = object.AddComponent<ItemPanelView>();
        engine::SceneObject& body = object.Child(0);
        for (int i = 0; i < slots; ++i) {
            engine::SceneObject& buy = ButtonObject("Buy" + std::to_string(i), body);
            ItemPanelView::ItemButton slot;
            slot.Button = &buy.AddComponent<ItemButtonView>();
            slot.GoldText = &world->CreateObject("Price", &buy).AddComponent<engine::ui::Label>();
            auto& lock = ButtonObject("Lock", buy).AddComponent<LockButtonView>();
            lock.lockObj = &world->CreateObject("Locked", &lock.Owner());
            lock.unlockObj = &world->CreateObject("Unlocked", &lock.Owner());
            slot.LockButton = &lock;
            view.ItemButtons.push_back(slot);
        }
        view.NextWaveButton = &ButtonObject("Next", body).AddComponent<NextWaveButtonView>();
        engine::SceneObject& reroll = ButtonObject("Reroll", body);
        view.RerollButton = &reroll.AddComponent<RerollButtonView>();
        view.RerollButton->goldImage = &world->CreateObject("Gold", &reroll);
        view.RerollButton->adImage = &world->CreateObject("Ad", &reroll);
        engine::SceneObject& price = world->CreateObject("RerollPrice", &body);
        price.AddComponent<engine::ui::Label>();
        view.RerollCostText = &price.AddComponent<RerollTextView>();
        return view;
    }

    // The battle panel with a card pick and an item shop, initialised as at the scene's set-up.
    void BuildBattlePanel() {
        engine::SceneObject& object = world->CreateObject("GamePanel");
        object.AddComponent<engine::ui::RectTransform>();
        panel = &object.AddComponent<GamePanelView>();
        game->UIManager->GamePanel = panel;
        pick = &BuildCardPick(&object);
        shop = &BuildShop(&object);
        panel->characterSelectPanel = pick;
        panel->itemSelectPanel = shop;
        panel->Initialize();
        world->Step(kFrame);
    }

    bool PickShown() const { return pick->Owner().ActiveSelf(); }
    bool ShopShown() const { return shop->Owner().ActiveSelf(); }
    // Clicks the first card of the open pick.
    void PickFirstCard() {
        for (auto& slot : pick->CardButtons)
            if (slot.Button->Owner().ActiveInHierarchy()) {
                slot.Button->Owner().GetComponent<engine::ui::Button>()->Press();
                return;
            }
        FAIL() << "no card to pick";
    }
};

// A squad card of the draft's pools.
inline SquadCardSettings Card(const std::string& name, SquadObjectType category, ObjectType type, int maxLevel = 5) {
    SquadCardSettings card;
    card.Name = name;
    card.SquadObjectType = category;
    card.SquadCardType = type;
    card.MaxLevel = maxLevel;
    return card;
}

// An item card of the shop's pool.
inline InGameItemCardSettings Item(ItemCardType type, std::vector<int32_t> costs, TierType tier = TierType::Tier1) {
    InGameItemCardSettings item;
    item.CardType = type;
    item.Costs = std::move(costs);
    item.TierType = tier;
    item.Name = {std::string(engine::EnumName(type)), std::string(engine::EnumName(type))};
    item.Descriptions = {"Line one\\nline two", "Satır bir\\nsatır iki"};
    return item;
}

} // namespace rw::test
