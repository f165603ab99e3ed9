#include "menus/heroes/CharacterCardsOpenManager.h"

#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "engine/data/Reflect.h"
#include "menus/statistics/AchievementManager.h"

namespace rw {

namespace {

// A hero's squad card is keyed by its kind's name.
bool CardIsOf(const CharacterCards& entry, ObjectType type) {
    return entry.Card == engine::EnumName(type);
}

} // namespace

void CharacterCardsOpenManager::OnEnable() {
    EventManager::RegisterEvent(EventTypes::EarnCharacter, this, &CharacterCardsOpenManager::OpenCharacterEvent);
}

void CharacterCardsOpenManager::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::EarnCharacter, this, &CharacterCardsOpenManager::OpenCharacterEvent);
}

void CharacterCardsOpenManager::KeepAuthoredCards() {
    if (authoredKept) return;
    authoredCards = Cards;
    authoredKept = true;
}

void CharacterCardsOpenManager::Initialize() {
    KeepAuthoredCards();
    Load();
    // The stored card names are not trusted: each position keeps the scene's card.
    for (size_t i = 0; i < Cards.size(); ++i)
        Cards[i].Card = authoredCards[i].Card;
}

void CharacterCardsOpenManager::Load() {
    KeepAuthoredCards();
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    // Rows are matched by position; a record written for fewer heroes leaves the new ones at the
    // new player's value, and rows past the scene's list are dropped.
    Cards = authoredCards;
    for (size_t i = 0; i < Cards.size() && i < save->Cards.size(); ++i) {
        Cards[i].IsOpened = save->Cards[i].IsOpened;
        Cards[i].HeroeRenderer = save->Cards[i].HeroeRenderer;
    }
}

void CharacterCardsOpenManager::Save() {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    save->Cards = Cards;
    save->Save();
}

void CharacterCardsOpenManager::OpenCharacterEvent(EventArgs& args) {
    ObjectType type = dynamic_cast<PoolTypeArgs&>(args).type;
    for (CharacterCards& entry : Cards) {
        if (!CardIsOf(entry, type)) continue;
        entry.IsOpened = true;
        GameManager* game = GameManager::Instance.Get();
        if (game && game->AchievementManager) game->AchievementManager->OpenCharacterEvent();
        Save();
        return;
    }
}

const CharacterCards* CharacterCardsOpenManager::Find(ObjectType type) const {
    for (const CharacterCards& entry : Cards)
        if (CardIsOf(entry, type)) return &entry;
    return nullptr;
}

bool CharacterCardsOpenManager::IsOpened(ObjectType type) const {
    const CharacterCards* entry = Find(type);
    return entry && entry->IsOpened;
}

} // namespace rw
