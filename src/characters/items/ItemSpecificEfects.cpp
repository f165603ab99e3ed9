// Item cards, caps and the squad-dependent effects of the run's stat pool, and its stored text.
#include "characters/items/ItemSpecificEfects.h"

#include "battlefield/pickups/CollectableManager.h"
#include "characters/draft/CardManager.h"
#include "characters/draft/InGameSaveableCards.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/CardTypeArgs.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/save/MyItem.h"
#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "menus/economy/StatsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace rw {
namespace {

// Keeps the run's hero bonuses as raw sums and publishes capped copies of them. Initialize starts
// from the permanent upgrades, lays a stored run over them and caps the result; a bought card then
// passes through its flags, its table of gains and a new cap. Squad and skill effects compare
// current counts with remembered ones, so they can be called repeatedly. A raw change reaches its
// capped twin only at the next CapValues. A portal jump stores the pool as text behind a marker,
// and Load reads the text only while that marker is 1.
engine::PreferenceStore* Preferences() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->GetHost().preferences : nullptr;
}

// Without a game or stats manager the answer is false, so the run is treated as an ordinary one.
bool OnEventMap() {
    GameManager* game = GameManager::Instance.Get();
    return game && game->StatsManager && game->StatsManager->isEventMap;
}

// Null without a game manager. The squad effects return on null before touching their remembered
// counts, so the change is still there for a later call to pick up.
SquadManager* Squad() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->SquadManager.Get() : nullptr;
}

// Saturating truncation toward zero, as every conversion of a card value to a whole number.
int32_t ToInt(float value) {
    // NaN would pass through the clamp below, and casting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    constexpr float kMax = 2147483520.0f; // the largest float below 2^31
    // The fraction is dropped on either side of zero: 2.9 gives 2 and -2.9 gives -2. The clamp
    // comes before the cast because converting a float outside the int32_t range is undefined.
    return static_cast<int32_t>(std::clamp(std::trunc(value), -kMax, kMax));
}

// The one member that names the caps by identity.
struct CapsMember {
    TuningRef PlayerCaps;
};
RW_RECORD(CapsMember, PlayerCaps)

template <class T> std::string Inner(const T& record) {
    // Relies on ToJson returning a compact object whose first and last characters are its braces.
    // ToText joins the pieces with commas, so a record passed here needs at least one member.
    std::string text = engine::ToJson(record);
    return text.substr(1, text.size() - 2); // the members without the braces
}

} // namespace

// Each pair of event and method here needs the same pair in OnDisable. ChapterEffect has an empty
// body, so ChapterUp leaves the pool as it is.
void ItemSpecificEfects::OnEnable() {
    EventManager::RegisterEvent(EventTypes::BuyCard, this, &ItemSpecificEfects::SetExtraItemValue);
    EventManager::RegisterEvent(EventTypes::ChapterUp, this, &ItemSpecificEfects::ChapterEffect);
    EventManager::RegisterEvent(EventTypes::CreateSkill, this, &ItemSpecificEfects::SkillLevelUp);
    EventManager::RegisterEvent(EventTypes::ResetSave, this, &ItemSpecificEfects::Reset);
    EventManager::RegisterEvent(EventTypes::PortalJumpStart, this, &ItemSpecificEfects::Save);
}

void ItemSpecificEfects::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::BuyCard, this, &ItemSpecificEfects::SetExtraItemValue);
    EventManager::UnregisterEvent(EventTypes::ChapterUp, this, &ItemSpecificEfects::ChapterEffect);
    EventManager::UnregisterEvent(EventTypes::CreateSkill, this, &ItemSpecificEfects::SkillLevelUp);
    EventManager::UnregisterEvent(EventTypes::ResetSave, this, &ItemSpecificEfects::Reset);
    EventManager::UnregisterEvent(EventTypes::PortalJumpStart, this, &ItemSpecificEfects::Save);
}

void ItemSpecificEfects::Initialize() {
    // Cleared ahead of Load, so that a stored run is laid over a fresh start and not the other way
    // round.
    mages = melees = ranges = supports = differents = sames = fullHp = halfHp = XP = false;
    if (GameManager* game = GameManager::Instance.Get(); game && game->StatsManager) {
        const StatsManager& stats = *game->StatsManager;
        // These are assignments, not additions, so a second Initialize starts again from the
        // upgrades instead of stacking them.
        Health = stats.UpgHealth;
        Damage = stats.UpgDamage;
        AttackSpeed = stats.UpgAttackSpeed;
        ArmorRadius = stats.UpgArmor;
        CritChance = stats.UpgCrit;
        DodgeChance = stats.UpgDodge;
        HpRegenValue = stats.UpgHPRegen;
        LifeStealRate = stats.UpgLifeSteal;
        Range = stats.UpgAttackRange;
        Harvesting = stats.UpgHarvesting;
        Speed = stats.UpgMoveSpeed;
    }
    // The event map plays on the permanent upgrades alone and leaves a stored run untouched.
    if (!OnEventMap()) Load();
    // Must follow Load, which replaces raw values without capping them; on the event map it caps
    // the bare upgrades.
    CapValues();
    RestartRoutine("DelayRoutine", DelayRoutine());
}

// The squad is looked up after the wait, so the heroes refreshed are those present at that moment.
engine::Routine ItemSpecificEfects::DelayRoutine() {
    co_await engine::Wait(kRecalcDelaySeconds);
    SquadManager* squad = Squad();
    if (!squad) co_return;
    // Loops over a copy, so a recalculation that alters the squad's own list cannot invalidate the
    // iteration.
    std::vector<engine::Ref<PlayerController>> members = squad->Players;
    for (const engine::Ref<PlayerController>& member : members)
        if (member) member->ReCalcMapVariables();
}

// With no card manager the value is 0, which adds nothing to a stat and which ApplyMysteryBox
// ignores. Pass raise for one read per purchase only, as each such read counts a purchase.
float ItemSpecificEfects::Value(ItemCardType card, int n, bool raise) {
    GameManager* game = GameManager::Instance.Get();
    if (!game || !game->CardManager) return 0.0f;
    return game->CardManager->GetCardEffectValue(card, n, raise);
}

// Returns a float because the stat fields are floats, but passes through ToInt and so shares its
// range limits and its 0 for NaN.
float ItemSpecificEfects::Whole(float value) {
    return static_cast<float>(ToInt(value));
}

void ItemSpecificEfects::SetExtraItemValue(EventArgs& args) {
    // Casting to a reference throws std::bad_cast for another payload, before any part of the pool
    // has changed.
    auto& bought = dynamic_cast<CardTypeArgs&>(args);
    ApplyCard(bought.type);
    CapValues();
}

namespace {

// How one value of a card enters one field of the pool: a stat (truncated toward zero, or as it is
// for the speeds and the Golem's armour) or a class power, a whole percent.
struct StatGain {
    // The helpers below set either stat or power and leave the other null; ApplyCardGains tests
    // power first and dereferences stat otherwise.
    float ItemSpecificEfects::*stat = nullptr;
    int32_t ItemSpecificEfects::*power = nullptr;
    int value = 0;      // the index of the card's value
    bool whole = true;  // stats only: truncated toward zero
    bool count = false; // the read that counts the purchase
};

using P = ItemSpecificEfects;

// A card value of 12.7 adds 12 to the stat, and -0.5 adds nothing.
constexpr StatGain Trunc(float P::*stat, int value) {
    return {.stat = stat, .value = value};
}
// For stats where fractions matter: a value of 0.25 is added in full, where Trunc would make it 0.
constexpr StatGain AsIs(float P::*stat, int value) {
    return {.stat = stat, .value = value, .whole = false};
}
// The whole flag has no effect here, since the power fields are integers and go through ToInt
// anyway.
constexpr StatGain Power(int32_t P::*power, int value) {
    return {.power = power, .value = value};
}
// The card's first read, which counts the purchase.
constexpr StatGain Counted(StatGain gain) {
    // Mark at most one gain of a card, or a single purchase is counted more than once.
    gain.count = true;
    return gain;
}

// The stat gains of every card, in the order in which they read their values.
const std::map<ItemCardType, std::vector<StatGain>>& CardGains() {
    using C = ItemCardType;
    // Built once, on the first call. Indices may repeat, as one value can feed two fields:
    // SharpShooter's value 0 goes to both range and elementalist power. MagicLove, SupportLove and
    // MysteryPotion begin at index 1 because their value 0 is read elsewhere, by the squad effects
    // for the first two and by ApplyCardFlags for the potion.
    static const std::map<ItemCardType, std::vector<StatGain>> gains = {
        {C::BlessedHelmet,
         {Counted(Trunc(&P::Health, 0)), Trunc(&P::ArmorRadius, 1), Trunc(&P::HpRegenValue, 2),
          Power(&P::RangePower, 3), Power(&P::ElementalistPower, 3)}},
        {C::BloodyArrow,
         {Counted(Trunc(&P::LifeStealRate, 0)), AsIs(&P::AttackSpeed, 1), Trunc(&P::DodgeChance, 2),
          Trunc(&P::Health, 3), Trunc(&P::ArmorRadius, 4)}},
        {C::BruteForce,
         {Counted(Power(&P::MeleePower, 0)), Trunc(&P::ArmorRadius, 1), Trunc(&P::Health, 2), Trunc(&P::Damage, 3),
          AsIs(&P::AttackSpeed, 4)}},
        {C::Chronomancer,
         {Counted(Trunc(&P::SkillPower, 0)), AsIs(&P::Speed, 1), Trunc(&P::UltiTimer, 2), Trunc(&P::UltiPower, 3)}},
        {C::Cookie, {Counted(Trunc(&P::UltiTimer, 0)), Trunc(&P::UltiPower, 1), Trunc(&P::Damage, 2)}},
        {C::Discount, {Counted(Power(&P::Price, 0))}},
        {C::GreenHood,
         {Counted(Trunc(&P::CritChance, 0)), Trunc(&P::LifeStealRate, 1), Trunc(&P::DodgeChance, 2),
          Trunc(&P::Health, 3), Trunc(&P::Harvesting, 4), Trunc(&P::HpRegenValue, 5), Trunc(&P::ArmorRadius, 6)}},
        {C::Hamburger, {Counted(Trunc(&P::Health, 0))}},
        {C::Pizza, {Counted(Trunc(&P::Health, 0))}},
        {C::HeadHunter, {Counted(Power(&P::BossDamage, 0)), Trunc(&P::Health, 1)}},
        {C::LeatherArmor, {Counted(Trunc(&P::Health, 0)), Trunc(&P::DodgeChance, 1)}},
        {C::MagicHand, {Counted(Power(&P::ElementalistPower, 0)), Trunc(&P::Health, 1), Trunc(&P::ArmorRadius, 2)}},
        {C::MagicLove, {Trunc(&P::Health, 1)}},
        {C::Magnet, {Counted(Trunc(&P::Harvesting, 0))}},
        {C::Backpack, {Counted(Trunc(&P::Harvesting, 0))}},
        {C::MetalArmor, {Counted(Trunc(&P::Health, 0)), Trunc(&P::CritChance, 1), AsIs(&P::AttackSpeed, 2)}},
        {C::MysteryPotion, {Trunc(&P::ArmorRadius, 1), Trunc(&P::Health, 2)}},
        {C::Nettle, {Counted(Trunc(&P::HpRegenValue, 0)), Trunc(&P::Health, 1)}},
        {C::SharpShooter,
         {Counted(Power(&P::RangePower, 0)), Power(&P::ElementalistPower, 0), Power(&P::MeleePower, 1)}},
        {C::SpikyArrow,
         {Counted(Trunc(&P::Damage, 0)), Trunc(&P::CritChance, 1), AsIs(&P::AttackSpeed, 2), Trunc(&P::Health, 3),
          Trunc(&P::LifeStealRate, 4)}},
        {C::SpikyGauntlet,
         {Counted(Trunc(&P::Health, 0)), Power(&P::MeleePower, 1), Power(&P::RangePower, 2),
          Power(&P::ElementalistPower, 2)}},
        {C::SportShoes, {Counted(AsIs(&P::Speed, 0)), Trunc(&P::Health, 1), Trunc(&P::ArmorRadius, 2)}},
        {C::SupportLove, {Trunc(&P::HpRegenValue, 1)}},
        {C::YingYang, {Counted(Trunc(&P::UltiTimer, 0)), Trunc(&P::SkillPower, 1)}},
        {C::Bandana, {Counted(AsIs(&P::AttackSpeed, 0))}},
        {C::Feather, {Counted(Trunc(&P::DodgeChance, 0))}},
        {C::Food, {Counted(Trunc(&P::Health, 0)), Trunc(&P::HpRegenValue, 1)}},
        {C::Helmet, {Counted(Trunc(&P::ArmorRadius, 0))}},
        {C::Tooth, {Counted(Trunc(&P::Damage, 0))}},
        {C::Vamprisim, {Counted(Trunc(&P::LifeStealRate, 0))}},
        {C::GiantHammer, {Counted(Trunc(&P::Damage, 0)), Trunc(&P::UltiPower, 1)}},
        {C::SpikyBat, {Counted(Trunc(&P::CritChance, 0)), Trunc(&P::Damage, 1), Trunc(&P::Health, 2)}},
        {C::Juggler, {Counted(Trunc(&P::SkillPower, 0)), Trunc(&P::SkillSpeed, 1)}},
        {C::ShortBow, {Counted(Power(&P::RangePower, 0)), AsIs(&P::AttackSpeed, 1), Trunc(&P::Health, 2)}},
        {C::Sorcerer, {Counted(Power(&P::ElementalistPower, 0)), AsIs(&P::Speed, 1), Trunc(&P::HpRegenValue, 2)}},
        {C::Golem, {Counted(Trunc(&P::Health, 0)), AsIs(&P::ArmorRadius, 1), AsIs(&P::Speed, 2)}},
        {C::RedPill, {Counted(Trunc(&P::UltiTimer, 0)), AsIs(&P::AttackSpeed, 1)}},
        {C::Curse, {Counted(Trunc(&P::LifeStealRate, 0)), Trunc(&P::CurseDamage, 1)}},
        {C::Dagger, {Counted(Trunc(&P::CritChance, 0))}},
    };
    return gains;
}

} // namespace

// A card's flags and one-off effects first, then its stat gains: the cards between Armor and
// OneCharacter have neither and do nothing.
void ItemSpecificEfects::ApplyCard(ItemCardType card) {
    // The order matters for MysteryPotion: its counting read sits in the flags step and so runs
    // before the gains that read its values 1 and 2.
    ApplyCardFlags(card);
    ApplyCardGains(card);
}

void ItemSpecificEfects::ApplyCardGains(ItemCardType card) {
    const auto& table = CardGains();
    const auto found = table.find(card);
    // Cards that work through flags alone, such as WarCry and SwissKnife, have no row and stop
    // here.
    if (found == table.end()) return;
    for (const StatGain& gain : found->second) {
        // With values 8.6 and -4.5, SharpShooter counts the purchase on its first read, adds 8 to
        // range power, reads 8.6 again for elementalist power and adds 8 there, then adds -4 to
        // melee power.
        const float value = Value(card, gain.value, gain.count);
        if (gain.power)
            this->*gain.power += ToInt(value);
        else
            this->*gain.stat += gain.whole ? Whole(value) : value;
    }
}

// The flags a card sets and its effects beyond plain stats; those that count the purchase read
// their first value here.
void ItemSpecificEfects::ApplyCardFlags(ItemCardType card) {
    using C = ItemCardType;
    // Each call counts a purchase, so a case may call it once at most, even where it has no use
    // for the value returned.
    auto first = [card] { return Value(card, 0, true); };
    switch (card) {
    case C::Berserker:
        berserkerActive = true;
        first();
        break;
    case C::MagicLove:
        // Despite its name, this flag is what makes CheckSystem run ElementalistCountEffect.
        ranges = true;
        break;
    case C::MysteryBox:
        // Changes the collectable manager and not the pool, so the stored text does not carry it;
        // RestoreMysteryBox applies it again for a continued run.
        ApplyMysteryBox(first());
        break;
    case C::MysteryPotion:
        XP = true;
        first();
        break;
    case C::SupportLove:
        supports = true;
        break;
    case C::VeteranSoldier:
        // The purchase is first recorded when the big/small effect reads its values.
        veteranActive = true;
        break;
    case C::WarCry:
        deathActive = true;
        deathValue = Whole(first()); // set, not added: a second purchase changes nothing
        break;
    case C::ClownFiesta:
        first();
        // Adds nothing by itself; the skill bonus arrives when CheckSystem next runs
        // HeroCountEffect.
        characterCountBuff = true;
        break;
    case C::SupportInstinct:
        first();
        justSupport = true;
        supports = true;
        break;
    case C::SwissKnife:
        first();
        skillCountActive = true;
        // The flag has to be set first, as SkillBuy returns at once without it. Calling it here
        // credits the skills already owned instead of waiting for the next one.
        SkillBuy();
        break;
    default:
        break;
    }
}

bool ItemSpecificEfects::IsWorkingCard(ItemCardType card) {
    // Compares enum positions, so the test depends on the order of ItemCardType. A card added
    // inside either range counts as working, and kWorkingCards has to follow.
    auto n = static_cast<int32_t>(card);
    return (n >= static_cast<int32_t>(ItemCardType::Berserker) && n <= static_cast<int32_t>(ItemCardType::Vamprisim)) ||
           (n >= static_cast<int32_t>(ItemCardType::GiantHammer) &&
            n <= static_cast<int32_t>(ItemCardType::SwissKnife));
}

// Counts distinct value indices, not gains: BlessedHelmet has five gains but reads values 0 to 3,
// hence 4. Reads made by the squad effects count too, which gives MagicLove 2 and VeteranSoldier
// 4. Keep it in step with the gain table and those effects.
size_t ItemSpecificEfects::ValuesRead(ItemCardType card) {
    using C = ItemCardType;
    switch (card) {
    case C::GreenHood:
        return 7;
    case C::BloodyArrow:
    case C::BruteForce:
    case C::SpikyArrow:
        return 5;
    case C::BlessedHelmet:
    case C::Chronomancer:
    case C::VeteranSoldier:
        return 4;
    case C::Cookie:
    case C::MagicHand:
    case C::MetalArmor:
    case C::MysteryPotion:
    case C::SpikyGauntlet:
    case C::SportShoes:
    case C::SpikyBat:
    case C::ShortBow:
    case C::Sorcerer:
    case C::Golem:
    case C::SupportInstinct:
        return 3;
    case C::HeadHunter:
    case C::LeatherArmor:
    case C::MagicLove:
    case C::Nettle:
    case C::SharpShooter:
    case C::SupportLove:
    case C::YingYang:
    case C::Food:
    case C::GiantHammer:
    case C::Juggler:
    case C::RedPill:
    case C::Curse:
        return 2;
    default:
        // Working cards not listed above read only value 0, as Magnet does; the rest read none.
        return IsWorkingCard(card) ? 1 : 0;
    }
}

bool ItemSpecificEfects::IsSingleStepCard(ItemCardType card) {
    using C = ItemCardType;
    switch (card) {
    case C::MagicLove:
    case C::SupportLove:
    case C::VeteranSoldier:
    case C::Berserker:
    case C::WarCry:
    case C::ClownFiesta:
    case C::SupportInstinct:
    case C::SwissKnife:
        return true;
    default:
        return false;
    }
}

void ItemSpecificEfects::ApplyMysteryBox(float factor) {
    // A factor of 0 or below would stop the boxes for good.
    if (factor <= 0.0f) return;
    GameManager* game = GameManager::Instance.Get();
    // Purchases compound: with a factor of 0.8, an interval of 10 becomes 8 after one box card and
    // 6.4 after two.
    if (game && game->CollectableManager) game->CollectableManager->DropRate *= factor;
}

void ItemSpecificEfects::RestoreMysteryBox(const std::vector<MyItem>& items) {
    // Saved items name their card by the enum's text, so the comparison is between strings.
    const std::string identity(engine::EnumName(ItemCardType::MysteryBox));
    for (const MyItem& item : items) {
        if (item.ItemCardSettings != identity) continue;
        // One multiplication per level repeats what the separate purchases did. The value is read
        // without raise, so restoring does not count them again, and a level of 0 applies nothing.
        for (int32_t level = 0; level < item.Level; ++level)
            ApplyMysteryBox(Value(ItemCardType::MysteryBox, 0));
    }
}

// Works from the raw fields each time, so repeated calls give the same result. Only the upper end
// is held, and negative stats pass through. With Health 130 and a cap of 100 the twin shows 100;
// losing 20 leaves 110 raw and still 100 capped.
void ItemSpecificEfects::CapValues() {
    const PlayerCapSettings& caps = PlayerCaps;
    auto cap = [](float value, float limit) { return std::min(value, limit); };
    CappedDamage = cap(Damage, static_cast<float>(caps.Attack));
    CappedHealth = cap(Health, static_cast<float>(caps.Health));
    CappedArmorRadius = cap(ArmorRadius, static_cast<float>(caps.Armor));
    CappedCritChance = cap(CritChance, static_cast<float>(caps.CritChance));
    CappedLifeStealRate = cap(LifeStealRate, static_cast<float>(caps.LifeSteal));
    CappedHpRegenValue = cap(HpRegenValue, static_cast<float>(caps.HPRegen));
    CappedDodgeChance = cap(DodgeChance, static_cast<float>(caps.DodgeChance));
    CappedHarvesting = cap(Harvesting, static_cast<float>(caps.HarvestingRange));
    CappedAttackSpeed = cap(AttackSpeed, caps.AttackSpeed);
    CappedSpeed = cap(Speed, caps.MoveSpeed);
    CappedUltiPower = cap(UltiPower, static_cast<float>(caps.UltiPower));
    CappedUltiTimer = cap(UltiTimer, static_cast<float>(caps.UltiSpeed));
    CappedSkillPower = cap(SkillPower, static_cast<float>(caps.SkillPower));
    CappedSkillSpeed = cap(SkillSpeed, static_cast<float>(caps.SkillSpeed));
    // The four class powers share one limit, but each is held to it separately, not their sum.
    CappedMeleePower = std::min(MeleePower, caps.ClassAttack);
    CappedRangePower = std::min(RangePower, caps.ClassAttack);
    CappedElementalistPower = std::min(ElementalistPower, caps.ClassAttack);
    CappedSupportPower = std::min(SupportPower, caps.ClassAttack);
}

void ItemSpecificEfects::CheckSystem() {
    // While a flag is off, its effect does not update its remembered count either. The first check
    // after the purchase therefore also credits heroes who joined earlier.
    if (ranges) ElementalistCountEffect();
    if (supports) SupportCountEffect();
    if (veteranActive) BigSmallEffect();
    if (justSupport) SupportOnlyEffect();
    if (characterCountBuff) HeroCountEffect();
    // Comes last, so that one pass caps whatever the effects above have changed.
    CapValues();
}

// Each effect adds its value times the change of a squad count since it last looked, so calling it
// again without a change adds nothing and a shrinking squad takes the bonus back.
void ItemSpecificEfects::ElementalistCountEffect() {
    SquadManager* squad = Squad();
    if (!squad) return;
    // With a card value of 4.9, going from 2 mages to 3 gives d = 1 and adds 4; going back gives d
    // = -1 and removes 4. Truncating before multiplying makes the steps cancel exactly while the
    // card's value stays the same.
    int32_t d = squad->mageCount - mageCount;
    mageCount = squad->mageCount;
    UltiPower += static_cast<float>(d * ToInt(Value(ItemCardType::MagicLove, 0)));
}

void ItemSpecificEfects::SupportCountEffect() {
    SquadManager* squad = Squad();
    if (!squad) return;
    // The same difference scheme as for mages, paid into Damage.
    int32_t d = squad->supportCount - supportCount;
    supportCount = squad->supportCount;
    Damage += static_cast<float>(d * ToInt(Value(ItemCardType::SupportLove, 0)));
}

void ItemSpecificEfects::BigSmallEffect() {
    SquadManager* squad = Squad();
    if (!squad) return;
    int32_t db = squad->bigCount - bigCount;
    int32_t ds = squad->smallCount - smallCount;
    bigCount = squad->bigCount;
    smallCount = squad->smallCount;
    constexpr ItemCardType kCard = ItemCardType::VeteranSoldier;
    // Values 0 and 1 are the timer and power per big hero, 2 and 3 the same per small one. If one
    // big hero replaces two small ones, db is 1 and ds is -2: the big values are added once and
    // the small ones taken back twice.
    UltiTimer += static_cast<float>(db * ToInt(Value(kCard, 0)));
    UltiTimer += static_cast<float>(ds * ToInt(Value(kCard, 2)));
    UltiPower += static_cast<float>(db * ToInt(Value(kCard, 1)));
    UltiPower += static_cast<float>(ds * ToInt(Value(kCard, 3)));
}

void ItemSpecificEfects::SupportOnlyEffect() {
    SquadManager* squad = Squad();
    if (!squad) return;
    // Needs at least one support, so an empty squad does not qualify.
    bool onlySupports =
        squad->supportCount > 0 && squad->mageCount == 0 && squad->meleeCount == 0 && squad->rangedCount == 0;
    // An on/off bonus, not one per hero: it acts only when the condition flips, so repeated checks
    // neither stack nor remove it twice.
    if (onlySupports == alreadyBuffed) return;
    constexpr ItemCardType kCard = ItemCardType::SupportInstinct;
    // The same three values are added or subtracted, so the bonus leaves as it came as long as the
    // card's values have not changed.
    float sign = onlySupports ? 1.0f : -1.0f;
    engine::Log::Info(onlySupports ? "buffing" : "debuffing");
    ArmorRadius += sign * Whole(Value(kCard, 0));
    Health += sign * Whole(Value(kCard, 1));
    HpRegenValue += sign * Whole(Value(kCard, 2));
    alreadyBuffed = onlySupports;
}

void ItemSpecificEfects::HeroCountEffect() {
    SquadManager* squad = Squad();
    if (!squad) return;
    int32_t n = squad->mageCount + squad->meleeCount + squad->rangedCount + squad->supportCount;
    int32_t d = n - totalCharacterCount;
    totalCharacterCount = n;
    // Going from 3 heroes to 5 with a card value of 2 gives a step of 4, which goes in full to
    // both skill power and skill speed.
    float step = static_cast<float>(d * ToInt(Value(ItemCardType::ClownFiesta, 0)));
    SkillPower += step;
    SkillSpeed += step;
}

void ItemSpecificEfects::SkillLevelUp(EventArgs&) {
    // A continued run's stored values already count its skills; their replay must not add them again.
    GameManager* game = GameManager::Instance.Get();
    const bool replayed = game && game->CardManager && game->CardManager->Cards && game->CardManager->Cards->replaying;
    if (!replayed) skillCount += 1;
    // Runs during a replay as well, because its differences cancel out. With 3 skills remembered
    // and a list that grows through 1, 2 and 3, the changes are -2, +1 and +1, a total of 0.
    SkillBuy();
}

void ItemSpecificEfects::SkillBuy() {
    if (!skillCountActive) return;
    GameManager* game = GameManager::Instance.Get();
    if (!game || !game->CardManager || !game->CardManager->Cards) return;
    // Converted to a signed number so that the subtraction below can go negative when the list is
    // shorter than the remembered count.
    int32_t owned = static_cast<int32_t>(game->CardManager->Cards->MySkills.size());
    SkillPower += static_cast<float>((owned - DifferentSkillCount) * ToInt(Value(ItemCardType::SwissKnife, 0)));
    DifferentSkillCount = owned;
}

void ItemSpecificEfects::DeathEffect() {
    // Raises the raw Health; CappedHealth follows at the next CapValues.
    if (deathActive) Health += deathValue;
}

std::string ItemSpecificEfects::ToText() const {
    const ItemStatValuesHead& head = *this;
    const ItemStatValuesTail& tail = *this;
    // Only the name of the caps is written, between the two halves of the pool, never their
    // numbers.
    return "{" + Inner(head) + "," + Inner(CapsMember{kCapsIdentity}) + "," + Inner(tail) + "}";
}

bool ItemSpecificEfects::TryReadText(const std::string& text) {
    // Parses into copies, so a JsonError in any of the three reads leaves the live pool untouched.
    ItemStatValuesHead head = *this;
    ItemStatValuesTail tail = *this;
    CapsMember caps;
    try {
        engine::FromJsonOverwrite(text, head);
        engine::FromJsonOverwrite(text, tail);
        engine::FromJsonOverwrite(text, caps);
    } catch (const engine::JsonError& e) {
        engine::Log::Warning("ItemValues could not be read ({}); it is ignored", e.what());
        return false;
    }
    // The casts limit each assignment to one base record, leaving PlayerCaps and the component
    // itself alone.
    static_cast<ItemStatValuesHead&>(*this) = head;
    static_cast<ItemStatValuesTail&>(*this) = tail;
    // The scene's caps stay: the one record a stored identity can name is the one already in use.
    if (!caps.PlayerCaps.empty() && caps.PlayerCaps != kCapsIdentity)
        engine::Log::Warning("ItemValues names unknown caps \"{}\"; the scene's caps stay", caps.PlayerCaps);
    return true;
}

void ItemSpecificEfects::Load() {
    engine::PreferenceStore* preferences = Preferences();
    // A store without the marker reads as 0, the same as after Reset, so in both cases the
    // upgrades set by Initialize stand.
    if (!preferences || preferences->GetInt(kTakeItemsKey, 0) != 1) return;
    std::string text = preferences->GetString(kItemValuesKey, "");
    if (text.empty()) return;
    // The result can be ignored: on failure the pool keeps what Initialize put there.
    TryReadText(text);
}

void ItemSpecificEfects::Save() {
    engine::PreferenceStore* preferences = Preferences();
    // On the event map nothing is written, so the ordinary run stored earlier can still be
    // continued.
    if (!preferences || OnEventMap()) return;
    // Both keys before the flush, so that a killed process keeps the bought items or neither.
    preferences->SetString(kItemValuesKey, ToText());
    preferences->SetInt(kTakeItemsKey, 1);
    preferences->Save();
}

void ItemSpecificEfects::Reset() {
    engine::PreferenceStore* preferences = Preferences();
    if (!preferences || OnEventMap()) return;
    // Clears the marker alone. The old text stays in the store, unread until the next Save
    // overwrites it, and the live pool is not changed.
    preferences->SetInt(kTakeItemsKey, 0);
}

} // namespace rw
