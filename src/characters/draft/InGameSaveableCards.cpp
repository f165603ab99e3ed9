// Recording, saving and replaying the run's picks.
#include "characters/draft/InGameSaveableCards.h"

#include "characters/draft/CardManager.h"
#include "characters/heroes/PlayerController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/events/SceneObjectArgs.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "menus/economy/StatsManager.h"

#include <algorithm>
#include <string_view>

namespace rw {
namespace {

constexpr std::string_view kBigSuffix = "Big";

bool OnEventMap() {
    GameManager* game = GameManager::Instance.Get();
    return game && game->StatsManager && game->StatsManager->isEventMap;
}

// The small kind of a merged kind; the kind itself otherwise.
ObjectType SmallKind(ObjectType kind, bool& isBig) {
    std::string_view name = engine::EnumName(kind);
    isBig = name.ends_with(kBigSuffix);
    if (!isBig) return kind;
    return engine::EnumFromName<ObjectType>(name.substr(0, name.size() - kBigSuffix.size())).value_or(kind);
}

} // namespace

void InGameSaveableCards::OnEnable() {
    EventManager::RegisterEvent(EventTypes::ResetSave, this, &InGameSaveableCards::Reset);
    EventManager::RegisterEvent(EventTypes::PortalJumpStart, this, &InGameSaveableCards::Save);
    EventManager::RegisterEvent(EventTypes::PlayerDead, this, &InGameSaveableCards::Dead);
}

void InGameSaveableCards::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::ResetSave, this, &InGameSaveableCards::Reset);
    EventManager::UnregisterEvent(EventTypes::PortalJumpStart, this, &InGameSaveableCards::Save);
    EventManager::UnregisterEvent(EventTypes::PlayerDead, this, &InGameSaveableCards::Dead);
}

ObjectType InGameSaveableCards::KindOf(const TuningRef& card, bool& found) const {
    const SquadCardSettings* settings = CardManager ? CardManager->FindSquadCard(card) : nullptr;
    found = settings != nullptr;
    return settings ? settings->SquadCardType : ObjectType::Archer;
}

void InGameSaveableCards::Initialize() {
    // The event map fights with its own squad and leaves the stored run as it is.
    if (OnEventMap()) return;
    Load();
    // The box interval that a bought MysteryBox changed is not stored; bring it back from the picks.
    if (GameManager* game = GameManager::Instance.Get(); game && game->ItemSpecificEfects)
        game->ItemSpecificEfects->RestoreMysteryBox(MyItems);
    ReplayCharacters();
    ReplaySkills();
}

void InGameSaveableCards::ReplayCharacters() {
    if (MyCharacters.empty()) return;
    engine::Log::Info("{}", MyCharacters.size());
    std::vector<MyCharacter> saved = std::move(MyCharacters);
    MyCharacters.clear();
    for (const MyCharacter& pick : saved) {
        if (pick.Level <= 0) continue;
        bool found = false;
        ObjectType kind = KindOf(pick.SquadSettings, found);
        if (!found) {
            engine::Log::Warning("saved hero pick \"{}\" names no card; it is dropped", pick.SquadSettings);
            continue;
        }
        // Three small heroes rebuild a merged one.
        int32_t joins = pick.IsBig ? 3 : pick.Level;
        for (int32_t i = 0; i < joins; ++i) {
            engine::Log::Info("{}", engine::EnumName(kind));
            EventManager::InvokeEvent(EventTypes::CreatePlayer, PoolTypeArgs(kind));
        }
    }
}

void InGameSaveableCards::ReplaySkills() {
    if (MySkills.empty() || !CardManager) return;
    // Each replayed raise counts the level again; the pool is then set as the live run had it:
    // a skill's card is offered exactly while its saved level is below its MaxLevel.
    std::vector<SquadCardSettings> pool = CardManager->CardsPossibilities;
    std::vector<TuningRef> finished;
    for (size_t i = 0; i < MySkills.size(); ++i) {
        int32_t level = MySkills[i].Level;
        TuningRef name = MySkills[i].SquadSettings;
        bool found = false;
        ObjectType kind = KindOf(name, found);
        if (!found) continue;
        replaying = true;
        for (int32_t n = 0; n < level; ++n)
            EventManager::InvokeEvent(EventTypes::CreateSkill, PoolTypeArgs(kind));
        replaying = false;
        MySkills[i].Level = level;
        const SquadCardSettings* card = CardManager->FindSquadCard(name);
        if (card && level >= card->MaxLevel) finished.push_back(name);
    }
    std::erase_if(pool, [&](const SquadCardSettings& card) {
        return std::find(finished.begin(), finished.end(), card.Name) != finished.end();
    });
    CardManager->CardsPossibilities = std::move(pool);
}

void InGameSaveableCards::Dead(EventArgs& args) {
    auto& dead = dynamic_cast<SceneObjectArgs&>(args);
    engine::SceneObject* object = dead.sceneObject.Get();
    PlayerController* hero = object ? object->GetComponent<PlayerController>() : nullptr;
    if (!hero || !hero->playerVariables) return;
    bool isBig = false;
    ObjectType kind = SmallKind(hero->playerVariables->ObjectType, isBig);
    for (auto pick = MyCharacters.begin(); pick != MyCharacters.end(); ++pick) {
        bool found = false;
        if (KindOf(pick->SquadSettings, found) != kind || !found) continue;
        // A merged hero is its kind's one pick: with it the whole pick goes, or it would come back.
        if (isBig || pick->Level == 1)
            MyCharacters.erase(pick);
        else
            pick->Level -= 1;
        if (isBig) std::erase(pendingBig, kind);
        return;
    }
}

void InGameSaveableCards::BigCharacter(ObjectType type) {
    pendingBig.push_back(type);
    StartRoutine("Delay", Delay(type));
}

engine::Routine InGameSaveableCards::Delay(ObjectType type) {
    co_await engine::Wait(kBigMarkDelaySeconds);
    MarkBig(type);
}

void InGameSaveableCards::MarkBig(ObjectType type) {
    auto pending = std::find(pendingBig.begin(), pendingBig.end(), type);
    if (pending == pendingBig.end()) return; // already applied by a save
    pendingBig.erase(pending);
    for (MyCharacter& pick : MyCharacters) {
        bool found = false;
        if (KindOf(pick.SquadSettings, found) == type && found) pick.IsBig = true;
    }
}

void InGameSaveableCards::Load() {
    SaveManager* record = GameServicesManager::Record();
    if (!record) return;
    // The rows hold values only (cards by name): copies share nothing with the record.
    MyCharacters = record->MyCharacters;
    MySkills = record->MySkills;
    MyItems = record->MyItems;
}

void InGameSaveableCards::Save() {
    if (OnEventMap()) return;
    // A merge within the last second is saved as merged.
    while (!pendingBig.empty())
        MarkBig(pendingBig.front());
    SaveManager* record = GameServicesManager::Record();
    if (!record) return;
    record->MyCharacters = MyCharacters;
    record->MySkills = MySkills;
    record->MyItems = MyItems;
    record->Save();
}

void InGameSaveableCards::Reset() {
    if (OnEventMap()) return;
    MyCharacters.clear();
    MySkills.clear();
    MyItems.clear();
    pendingBig.clear();
    Save();
}

} // namespace rw
