// Which heroes the player has unlocked: one row per hero in the scene's order, kept as the save
// record's slice and changed only when a hero is earned. The card draft leaves out every hero whose
// row is still locked.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/interfaces/ISaveable.h"
#include "core/save/CharacterCards.h"
#include "engine/scene/Component.h"

#include <vector>

namespace rw {

struct EventArgs;
class SaveManager;

class CharacterCardsOpenManager : public engine::Component, public ISaveable {
    RW_COMPONENT(CharacterCardsOpenManager)
public:
    // The scene's heroes with the new player's unlocks; after Initialize, the stored unlocks.
    std::vector<CharacterCards> Cards;

    // Takes the stored unlocks and keeps the scene's card of each position.
    void Initialize();
    // Takes the record's rows, fitted to the scene's list: missing rows get the new player's value.
    void Load() override;
    void Save() override;
    // A new run leaves the unlocks alone.
    void Reset() override {}

    // EarnCharacter: unlocks the first row of that hero kind and saves.
    void OpenCharacterEvent(EventArgs& args);
    bool IsOpened(ObjectType type) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The list as the scene authored it, taken before the first load.
    void KeepAuthoredCards();
    const CharacterCards* Find(ObjectType type) const;

    std::vector<CharacterCards> authoredCards;
    bool authoredKept = false;
};

} // namespace rw
