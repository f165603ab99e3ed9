// The run's pool of hero stat bonuses: permanent upgrades as the base, item cards bought between
// chapters on top, squad-dependent effects, and capped twins that the rest of the game reads.
// It keeps itself across a continued run as its own text in the preference store.
//
//   const ItemSpecificEfects& items = *GameManager::Instance->ItemSpecificEfects;
//   float crit = items.CappedCritChance;
#pragma once
#include "characters/items/ItemStatValues.h"
#include "core/enums/ItemCardType.h"
#include "core/events/EventArgs.h"
#include "core/interfaces/ISaveable.h"
#include "core/tuning/PlayerCapSettings.h"
#include "core/tuning/TuningTypes.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>

namespace rw {

struct MyItem;

class ItemSpecificEfects : public engine::Component,
                           public ItemStatValuesHead,
                           public ItemStatValuesTail,
                           public ISaveable {
    RW_COMPONENT(ItemSpecificEfects)
public:
    static constexpr const char* kItemValuesKey = "ItemValues";
    static constexpr const char* kTakeItemsKey = "TakeItems";
    // The identity under which the caps are stored: the name of their tuning record.
    static constexpr const char* kCapsIdentity = "PlayerCapSettings";
    // Seconds after the run-start set-up at which the heroes recompute their stats.
    static constexpr float kRecalcDelaySeconds = 0.5f;

    // The stat caps, set in the scene (a stored run never replaces them).
    PlayerCapSettings PlayerCaps;

    void Initialize();
    // Applies a bought card (payload CardTypeArgs; another record fails the cast).
    void SetExtraItemValue(EventArgs& args);
    void CapValues();
    // Follows the squad's counters; called after each change of them and once a second.
    void CheckSystem();
    void SkillLevelUp(EventArgs& args);
    void SkillBuy();
    void DeathEffect();
    void ChapterEffect() {}
    // Multiplies the box drop interval by the MysteryBox card's factor for every saved level of it;
    // called once the run's purchases are loaded, since the interval itself is not stored.
    void RestoreMysteryBox(const std::vector<MyItem>& items);

    void Load() override;
    void Save() override;
    void Reset() override;

    // The cards that do something: Berserker to Vamprisim and GiantHammer to SwissKnife.
    static constexpr size_t kWorkingCards = 46;
    static bool IsWorkingCard(ItemCardType card);
    // How many of its values a card's effect reads.
    static size_t ValuesRead(ItemCardType card);
    // Cards whose purchase is counted once only: more price steps could never be reached or do nothing.
    static bool IsSingleStepCard(ItemCardType card);

    // The stored text: one compact object, one member per field in declaration order.
    std::string ToText() const;
    // Reads a stored text over the pool; false (and nothing changed) when it does not parse.
    bool TryReadText(const std::string& text);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Value n of the card, through the draft's item pool; `raise` counts the purchase.
    static float Value(ItemCardType card, int n, bool raise = false);
    static float Whole(float value);
    void ApplyCard(ItemCardType card);
    void ApplyCardFlags(ItemCardType card);
    void ApplyCardGains(ItemCardType card);
    void ApplyMysteryBox(float factor);
    void ElementalistCountEffect();
    void SupportCountEffect();
    void BigSmallEffect();
    void SupportOnlyEffect();
    void HeroCountEffect();
    engine::Routine DelayRoutine();
};

} // namespace rw
