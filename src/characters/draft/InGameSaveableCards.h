// The run's picks: heroes, skills and item purchases. They are written into the save record at
// every portal jump and replayed as live events when a saved run is continued.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/events/EventArgs.h"
#include "core/interfaces/ISaveable.h"
#include "core/save/MyCharacter.h"
#include "core/save/MyItem.h"
#include "core/save/MySkill.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace rw {

class CardManager;

class InGameSaveableCards : public engine::Component, public ISaveable {
    RW_COMPONENT(InGameSaveableCards)
public:
    // Seconds between a merge and its mark on the pick.
    static constexpr float kBigMarkDelaySeconds = 1.0f;

    std::vector<MyCharacter> MyCharacters;
    std::vector<MySkill> MySkills;
    std::vector<MyItem> MyItems;
    // True while no hero card can be offered.
    bool CharacterDone = false;
    // True while saved skill picks are raised again: skills then take no new max-level count.
    bool replaying = false;
    // The draft these picks belong to (it resolves the cards' names).
    engine::Ref<::rw::CardManager> CardManager;

    void Initialize();
    void BigCharacter(ObjectType type);
    void Dead(EventArgs& args);

    void Load() override;
    void Save() override;
    void Reset() override;

    void OnEnable() override;
    void OnDisable() override;

    // The kind of a pick's card, or nothing when the name resolves to no card.
    ObjectType KindOf(const TuningRef& card, bool& found) const;

private:
    engine::Routine Delay(ObjectType type);
    void MarkBig(ObjectType type);
    void ReplayCharacters();
    void ReplaySkills();
    // Merges whose one-second mark has not come yet; a save applies them first.
    std::vector<ObjectType> pendingBig;
};

} // namespace rw
