// Offering, taking and losing the merged heroes' upgrades, and their save slice.
#include "characters/draft/Level2CharacterCards.h"

#include "characters/draft/CardManager.h"
#include "characters/heroes/PlayerController.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/events/SceneObjectArgs.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "menus/economy/StatsManager.h"

#include <algorithm>
#include <cmath>

namespace rw {
namespace {

// Keeps the merged heroes' upgrades in step with the squad, the draft pool and the save record.
// Events drive it: CreatePlayer puts a hero's upgrade card into the pool, EarnSpecific applies the
// card's next value, and PlayerDead zeroes that value and withdraws the card. The state is split
// between Cards, which holds the levels, and the upgrade fields that SetUpgradeValue writes by
// kind. Initialize has to run before a CreatePlayer event arrives, because CharacterAdded judges a
// card by its loaded Level. On the event map Initialize skips the record and Save leaves it
// untouched.
bool OnEventMap() {
    GameManager* game = GameManager::Instance.Get();
    return game && game->StatsManager && game->StatsManager->isEventMap;
}

// Null without a game manager or a draft. The event handlers then still update their card and
// value and just leave the pool alone.
CardManager* Draft() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->CardManager.Get() : nullptr;
}

// Drops the fraction toward zero: 2.9f gives 2 and -2.9f gives -2. Converting a float outside the
// int32_t range is undefined behaviour, so NaN and huge values are dealt with before the cast.
int32_t Truncated(float value) {
    if (std::isnan(value)) return 0;
    constexpr float kMax = 2147483520.0f; // the largest float below 2^31
    return static_cast<int32_t>(std::clamp(std::trunc(value), -kMax, kMax));
}

// The fourteen stored upgrade values, in record order, shared by the component and the save record.
template <class A, class B, class F> void ForEachUpgrade(A& a, B& b, F&& f) {
    // Load, Save and Reset walk this one list, so a value added here is loaded, stored and cleared
    // together. The callback must take both int32_t and float fields.
    f(a.Archer_PiercingCount, b.Archer_PiercingCount);
    f(a.Crossbow_ArrowCount, b.Crossbow_ArrowCount);
    f(a.Bomber_UltiCount, b.Bomber_UltiCount);
    f(a.Tank_UltiCount, b.Tank_UltiCount);
    f(a.SpearGuy_SpearLevel, b.SpearGuy_SpearLevel);
    f(a.Mushroom_ShadowLevel, b.Mushroom_ShadowLevel);
    f(a.FireMage_BurnCount, b.FireMage_BurnCount);
    f(a.IceMage_UltiLevel, b.IceMage_UltiLevel);
    f(a.Zeus_ElectricCount, b.Zeus_ElectricCount);
    f(a.Healer_ManaCount, b.Healer_ManaCount);
    f(a.Drummer_ShockStunTimer, b.Drummer_ShockStunTimer);
    f(a.Grawly_GhostModeTimer, b.Grawly_GhostModeTimer);
    f(a.Soldier_DroneCount, b.Soldier_DroneCount);
    f(a.Havoc_RadiusCount, b.Havoc_RadiusCount);
}

} // namespace

// These registrations must match OnDisable line for line; one left behind there would keep calling
// a disabled component.
void Level2CharacterCards::OnEnable() {
    EventManager::RegisterEvent(EventTypes::ResetSave, this, &Level2CharacterCards::Reset);
    EventManager::RegisterEvent(EventTypes::PortalJumpStart, this, &Level2CharacterCards::Save);
    EventManager::RegisterEvent(EventTypes::CreatePlayer, this, &Level2CharacterCards::CharacterAdded);
    EventManager::RegisterEvent(EventTypes::PlayerDead, this, &Level2CharacterCards::CharacterRemoved);
    EventManager::RegisterEvent(EventTypes::EarnSpecific, this, &Level2CharacterCards::LevelUp);
}

void Level2CharacterCards::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::ResetSave, this, &Level2CharacterCards::Reset);
    EventManager::UnregisterEvent(EventTypes::PortalJumpStart, this, &Level2CharacterCards::Save);
    EventManager::UnregisterEvent(EventTypes::CreatePlayer, this, &Level2CharacterCards::CharacterAdded);
    EventManager::UnregisterEvent(EventTypes::PlayerDead, this, &Level2CharacterCards::CharacterRemoved);
    EventManager::UnregisterEvent(EventTypes::EarnSpecific, this, &Level2CharacterCards::LevelUp);
}

// The three float fields (IceMage, Healer, Grawly) keep their fraction; the int fields go through
// Truncated, so 1.5f is stored as 1. A new upgradable kind needs a case here as well as a field
// and a line in ForEachUpgrade.
bool Level2CharacterCards::SetUpgradeValue(ObjectType type, float value) {
    using O = ObjectType;
    switch (type) {
    case O::ArcherBig:
        Archer_PiercingCount = Truncated(value);
        return true;
    case O::CrossbowManBig:
        Crossbow_ArrowCount = Truncated(value);
        return true;
    case O::BomberBig:
        Bomber_UltiCount = Truncated(value);
        return true;
    case O::TankBig:
        Tank_UltiCount = Truncated(value);
        return true;
    case O::SpearGuyBig:
        SpearGuy_SpearLevel = Truncated(value);
        return true;
    case O::MushroomBig:
        Mushroom_ShadowLevel = Truncated(value);
        return true;
    case O::FireMageBig:
        FireMage_BurnCount = Truncated(value);
        return true;
    case O::IceMageBig:
        IceMage_UltiLevel = value;
        return true;
    case O::ZeusBig:
        Zeus_ElectricCount = Truncated(value);
        return true;
    case O::HealerBig:
        Healer_ManaCount = value;
        return true;
    case O::DrummerBig:
        Drummer_ShockStunTimer = Truncated(value);
        return true;
    case O::GrawlyCoatBig:
        Grawly_GhostModeTimer = value;
        return true;
    case O::SoldierBig:
        Soldier_DroneCount = Truncated(value);
        return true;
    case O::HavocBig:
        Havoc_RadiusCount = Truncated(value);
        return true;
    default:
        return false;
    }
}

// The pointer leads into Cards and dangles once Load replaces the vector, so use it at once and
// don't keep it. The first card of the kind wins.
Level2Cards* Level2CharacterCards::FindCard(ObjectType type) {
    auto found = std::find_if(Cards.begin(), Cards.end(), [type](const Level2Cards& c) { return c.Type == type; });
    return found == Cards.end() ? nullptr : &*found;
}

void Level2CharacterCards::Initialize() {
    if (!OnEventMap()) {
        Load();
        // Levels and values now come from the record; the best-value pass below would overwrite
        // them.
        return;
    }
    // The event map's merged heroes fight at their best and are offered no upgrade.
    for (const Level2Cards& card : Cards)
        if (!card.Values.empty()) SetUpgradeValue(card.Type, card.Values.back());
}

void Level2CharacterCards::CharacterAdded(EventArgs& args) {
    // Initialize has already set the last values here, so no card may enter the pool.
    if (OnEventMap()) return;
    ObjectType kind = dynamic_cast<PoolTypeArgs&>(args).type;
    auto card = std::find_if(Cards.begin(), Cards.end(), [kind](const Level2Cards& c) {
        // A card at its last level is not offered again: with three Values, Level 3 fails this
        // test. A card without Values fails it from the start, as 0 equals 0.
        return c.Type == kind && c.Level != static_cast<int32_t>(c.Values.size());
    });
    if (card == Cards.end()) return;
    card->CanBuy = true;
    CardManager* draft = Draft();
    if (!draft) return;
    if (const SquadCardSettings* item = draft->FindSquadCard(card->Item))
        draft->CardsPossibilities.push_back(*item);
    else
        engine::Log::Warning("upgrade card \"{}\" names no squad card", card->Item);
}

void Level2CharacterCards::CharacterRemoved(EventArgs& args) {
    // Without this the death of a merged hero would zero the best value that Initialize gave its
    // kind.
    if (OnEventMap()) return;
    auto& removed = dynamic_cast<SceneObjectArgs&>(args);
    engine::SceneObject* object = removed.sceneObject.Get();
    PlayerController* hero = object ? object->GetComponent<PlayerController>() : nullptr;
    if (!hero || !hero->playerVariables) return;
    Level2Cards* card = FindCard(hero->playerVariables->ObjectType);
    if (!card) return;
    card->CanBuy = false;
    // The upgrade is lost with the hero: a later merge of the same kind starts again from the
    // first entry of Values.
    card->Level = 0;
    SetUpgradeValue(card->Type, 0.0f);
    if (CardManager* draft = Draft()) {
        auto& pool = draft->CardsPossibilities;
        auto offered =
            std::find_if(pool.begin(), pool.end(), [card](const SquadCardSettings& c) { return c.Name == card->Item; });
        if (offered != pool.end()) pool.erase(offered);
    }
}

// Level counts the values already taken, so it is also the index of the next one. With Values {1,
// 2, 4} and Level 1, this applies 2 and moves to Level 2; the next raise applies 4, reaches Level
// 3 and takes the card out of the pool.
void Level2CharacterCards::LevelUp(EventArgs& args) {
    ObjectType kind = dynamic_cast<PoolTypeArgs&>(args).type;
    Level2Cards* card = FindCard(kind);
    // A queued offer may still show a card that has reached its last level.
    if (!card || card->Level < 0 || card->Level >= static_cast<int32_t>(card->Values.size())) return;
    SetUpgradeValue(card->Type, card->Values[static_cast<size_t>(card->Level)]);
    card->Level += 1;
    // Below the last level the card stays in the pool for the next raise.
    if (card->Level != static_cast<int32_t>(card->Values.size())) return;
    card->CanBuy = false;
    if (CardManager* draft = Draft()) {
        auto& pool = draft->CardsPossibilities;
        auto offered =
            std::find_if(pool.begin(), pool.end(), [card](const SquadCardSettings& c) { return c.Name == card->Item; });
        if (offered != pool.end()) pool.erase(offered);
    }
}

void Level2CharacterCards::Load() {
    SaveManager* record = GameServicesManager::Record();
    // Without a record the authored cards and the current values stay as they are.
    if (!record) return;
    ForEachUpgrade(*this, *record, [](auto& mine, const auto& stored) { mine = stored; });
    // A record that never held the cards (no run saved yet) leaves the authored ones.
    if (!record->L2Cards.empty()) Cards = record->L2Cards;
}

void Level2CharacterCards::Save() {
    if (OnEventMap()) return;
    SaveManager* record = GameServicesManager::Record();
    if (!record) return;
    ForEachUpgrade(*this, *record, [](const auto& mine, auto& stored) { stored = mine; });
    // Levels and values are stored together; a level saved without its value would come back as an
    // upgrade with no effect.
    record->L2Cards = Cards;
    record->Save();
}

void Level2CharacterCards::Reset() {
    if (OnEventMap()) return;
    // The object is passed as both sides and the second is ignored; {} gives 0 for the ints and
    // 0.0f for the floats.
    ForEachUpgrade(*this, *this, [](auto& mine, auto&) { mine = {}; });
    for (Level2Cards& card : Cards) {
        // Type, Item and Values are authored data and survive the reset; just the run's progress
        // is cleared.
        card.CanBuy = false;
        card.Level = 0;
    }
    // Writes the cleared state out at once, so the next Load does not bring the old upgrades back.
    Save();
}

} // namespace rw
