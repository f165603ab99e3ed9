// The item stat pool: each card's formula with values worked out by hand, purchase counting, caps,
// the squad-dependent effects, and the stored text with its round trip and malformed forms.
#include "characters/SquadFixture.h"
#include "core/events/CardTypeArgs.h"

#include <map>

using namespace squadtest;

namespace {

// The length of Costs decides how often a card can be bought before it leaves the shop. The
// default of two steps allows a second purchase; the price itself plays no part in these tests.
InGameItemCardSettings ItemCard(ItemCardType type, std::vector<float> values, size_t steps = 2) {
    InGameItemCardSettings card;
    card.CardType = type;
    card.Values = std::move(values);
    card.Costs.assign(steps, 100);
    return card;
}

// Purchases go through the BuyCard event instead of a direct call on the pool, so every test that
// buys also covers the subscription to that event.
class ItemPool : public SquadScene {
protected:
    // The card goes into two lists as separate copies. ItemCards is the shop's stock and loses the
    // card once it is sold out, while the catalogue copy is the one whose values are read when a
    // card is bought, so a test that changes a value must change it there.
    void Sell(InGameItemCardSettings card) {
        cards->ItemCards.push_back(card);
        cards->ItemCardCatalog.push_back(card);
    }
    void Buy(ItemCardType type) { EventManager::InvokeEvent(EventTypes::BuyCard, CardTypeArgs(type)); }
    // Records are matched by the card's enum name. The result is 0 both for a card without a
    // record and for a record at level 0.
    int32_t PurchaseLevel(ItemCardType type) const {
        for (const MyItem& item : picks->MyItems)
            if (item.ItemCardSettings == engine::EnumName(type)) return item.Level;
        return 0;
    }
    bool InShop(ItemCardType type) const {
        return std::any_of(cards->ItemCards.begin(), cards->ItemCards.end(),
                           [type](const InGameItemCardSettings& c) { return c.CardType == type; });
    }
};

// A field of the pool by name, to write the table below as the effect table reads.
float Field(const ItemSpecificEfects& p, const std::string& name) {
    // The map is built anew on each call and holds copies, so it shows the pool as it is at that
    // moment. Whole-number fields are converted to float so that one comparison serves them all.
    const std::map<std::string, float> fields = {
        {"Health", p.Health},
        {"Damage", p.Damage},
        {"AttackSpeed", p.AttackSpeed},
        {"ArmorRadius", p.ArmorRadius},
        {"CritChance", p.CritChance},
        {"DodgeChance", p.DodgeChance},
        {"HpRegenValue", p.HpRegenValue},
        {"LifeStealRate", p.LifeStealRate},
        {"UltiPower", p.UltiPower},
        {"UltiTimer", p.UltiTimer},
        {"SkillPower", p.SkillPower},
        {"SkillSpeed", p.SkillSpeed},
        {"Speed", p.Speed},
        {"Harvesting", p.Harvesting},
        {"CurseDamage", p.CurseDamage},
        {"MeleePower", static_cast<float>(p.MeleePower)},
        {"RangePower", static_cast<float>(p.RangePower)},
        {"ElementalistPower", static_cast<float>(p.ElementalistPower)},
        {"BossDamage", static_cast<float>(p.BossDamage)},
        {"Price", static_cast<float>(p.Price)},
    };
    // at() throws on an unknown name, so a misspelt field fails the test instead of passing as 0.
    return fields.at(name);
}

// One purchase and its result. The name also becomes part of the test's name, so it has to be
// unique within its suite and made of letters, digits or underscores.
struct FormulaCase {
    const char* name;
    ItemCardType card;
    std::vector<float> values;
    std::map<std::string, float> expected; // every other field stays 0
};

// Googletest builds a new fixture for each case, so the pool starts empty and the expected numbers
// are totals, not differences.
class ItemFormula : public ItemPool, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(ItemFormula, AddsTruncatedValuesExceptSpeeds) {
    const FormulaCase& c = GetParam();
    Sell(ItemCard(c.card, c.values));
    Buy(c.card);
    for (const char* name :
         {"Health",       "Damage",        "AttackSpeed", "ArmorRadius", "CritChance", "DodgeChance",
          "HpRegenValue", "LifeStealRate", "UltiPower",   "UltiTimer",   "SkillPower", "SkillSpeed",
          "Speed",        "Harvesting",    "CurseDamage", "MeleePower",  "RangePower", "ElementalistPower",
          "BossDamage",   "Price"}) {
        // A field missing from the expected map must be 0, which also catches a card that writes
        // to a wrong stat. For Discount with 15.9, Price has to be 15 and the other nineteen
        // fields 0.
        auto want = c.expected.find(name);
        EXPECT_FLOAT_EQ(Field(*items, name), want == c.expected.end() ? 0.0f : want->second) << name;
    }
    EXPECT_EQ(PurchaseLevel(c.card), 1) << "the first read records the purchase";
    // This is the second and last price step of the card, so the purchase also has to take it out
    // of the shop.
    Buy(c.card);
    EXPECT_EQ(PurchaseLevel(c.card), 2) << "value 0 is read with the purchase counted";
    EXPECT_TRUE(cards->ItemCards.empty()) << "bought as often as it has price steps";
}

// Without this, googletest would number the cases; with it a failure names the card, as in
// AddsTruncatedValuesExceptSpeeds/Discount.
std::string CaseName(const ::testing::TestParamInfo<FormulaCase>& info) {
    return info.param.name;
}

// The cards by how many values they read. Values 2.9 and -2.9 show truncation toward zero; speeds
// and Golem's armour keep fractions.
INSTANTIATE_TEST_SUITE_P(
    OneValueCards, ItemFormula,
    ::testing::Values(FormulaCase{"Discount", ItemCardType::Discount, {15.9f}, {{"Price", 15}}},
                      FormulaCase{"Bandana", ItemCardType::Bandana, {2.9f}, {{"AttackSpeed", 2.9f}}},
                      FormulaCase{"Hamburger", ItemCardType::Hamburger, {25.9f}, {{"Health", 25}}},
                      FormulaCase{"Pizza", ItemCardType::Pizza, {-2.9f}, {{"Health", -2}}},
                      FormulaCase{"Magnet", ItemCardType::Magnet, {1.9f}, {{"Harvesting", 1}}},
                      FormulaCase{"Backpack", ItemCardType::Backpack, {2.5f}, {{"Harvesting", 2}}},
                      FormulaCase{"Feather", ItemCardType::Feather, {3.9f}, {{"DodgeChance", 3}}},
                      FormulaCase{"Helmet", ItemCardType::Helmet, {2.9f}, {{"ArmorRadius", 2}}},
                      FormulaCase{"Tooth", ItemCardType::Tooth, {-2.9f}, {{"Damage", -2}}},
                      FormulaCase{"Vamprisim", ItemCardType::Vamprisim, {3.5f}, {{"LifeStealRate", 3}}},
                      FormulaCase{"Dagger", ItemCardType::Dagger, {5.9f}, {{"CritChance", 5}}}),
    CaseName);

// The values are given in the order the card reads them, and one value may feed several stats:
// SharpShooter's 15.9 becomes 15 in both RangePower and ElementalistPower, while its 10 goes to
// MeleePower. RedPill shows why AttackSpeed is not truncated, as its 0.4 would otherwise be lost
// entirely.
INSTANTIATE_TEST_SUITE_P(
    TwoValueCards, ItemFormula,
    ::testing::Values(
        FormulaCase{"HeadHunter", ItemCardType::HeadHunter, {25.9f, 30.0f}, {{"BossDamage", 25}, {"Health", 30}}},
        FormulaCase{"SharpShooter",
                    ItemCardType::SharpShooter,
                    {15.9f, 10.0f},
                    {{"RangePower", 15}, {"ElementalistPower", 15}, {"MeleePower", 10}}},
        FormulaCase{"Juggler", ItemCardType::Juggler, {10.0f, 5.9f}, {{"SkillPower", 10}, {"SkillSpeed", 5}}},
        FormulaCase{"Curse", ItemCardType::Curse, {8.0f, 5.5f}, {{"LifeStealRate", 8}, {"CurseDamage", 5}}},
        FormulaCase{"LeatherArmor", ItemCardType::LeatherArmor, {30.5f, 4.9f}, {{"Health", 30}, {"DodgeChance", 4}}},
        FormulaCase{"Nettle", ItemCardType::Nettle, {2.9f, 15.5f}, {{"HpRegenValue", 2}, {"Health", 15}}},
        FormulaCase{"YingYang", ItemCardType::YingYang, {5.9f, 7.5f}, {{"UltiTimer", 5}, {"SkillPower", 7}}},
        FormulaCase{"Food", ItemCardType::Food, {12.9f, 1.5f}, {{"Health", 12}, {"HpRegenValue", 1}}},
        FormulaCase{"GiantHammer", ItemCardType::GiantHammer, {6.9f, 10.5f}, {{"Damage", 6}, {"UltiPower", 10}}},
        FormulaCase{"RedPill", ItemCardType::RedPill, {8.9f, 0.4f}, {{"UltiTimer", 8}, {"AttackSpeed", 0.4f}}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    ThreeValueCards, ItemFormula,
    ::testing::Values(
        FormulaCase{"SpikyGauntlet",
                    ItemCardType::SpikyGauntlet,
                    {2.9f, -2.9f, 3.5f},
                    {{"Health", 2}, {"MeleePower", -2}, {"RangePower", 3}, {"ElementalistPower", 3}}},
        FormulaCase{"SportShoes",
                    ItemCardType::SportShoes,
                    {2.9f, 20.0f, 2.0f},
                    {{"Speed", 2.9f}, {"Health", 20}, {"ArmorRadius", 2}}},
        FormulaCase{"Golem",
                    ItemCardType::Golem,
                    {120.7f, 5.5f, -0.5f},
                    {{"Health", 120}, {"ArmorRadius", 5.5f}, {"Speed", -0.5f}}},
        FormulaCase{"Sorcerer",
                    ItemCardType::Sorcerer,
                    {12.0f, 0.3f, 1.9f},
                    {{"ElementalistPower", 12}, {"Speed", 0.3f}, {"HpRegenValue", 1}}},
        FormulaCase{
            "Cookie", ItemCardType::Cookie, {3.9f, 8.5f, -2.9f}, {{"UltiTimer", 3}, {"UltiPower", 8}, {"Damage", -2}}},
        FormulaCase{"MagicHand",
                    ItemCardType::MagicHand,
                    {9.9f, 20.5f, 3.9f},
                    {{"ElementalistPower", 9}, {"Health", 20}, {"ArmorRadius", 3}}},
        FormulaCase{"MetalArmor",
                    ItemCardType::MetalArmor,
                    {50.9f, 3.5f, 0.15f},
                    {{"Health", 50}, {"CritChance", 3}, {"AttackSpeed", 0.15f}}},
        FormulaCase{
            "MysteryPotion", ItemCardType::MysteryPotion, {1.0f, 4.9f, 25.5f}, {{"ArmorRadius", 4}, {"Health", 25}}},
        FormulaCase{"SpikyBat",
                    ItemCardType::SpikyBat,
                    {4.5f, 3.9f, 20.9f},
                    {{"CritChance", 4}, {"Damage", 3}, {"Health", 20}}},
        FormulaCase{"ShortBow",
                    ItemCardType::ShortBow,
                    {11.9f, 0.35f, 15.5f},
                    {{"RangePower", 11}, {"AttackSpeed", 0.35f}, {"Health", 15}}}),
    CaseName);

// BlessedHelmet reads four values but changes five stats, as its 10.2 goes to RangePower and
// ElementalistPower alike. GreenHood reads seven, and its 1.5 for Harvesting is the one that shows
// truncation. The attack speeds 0.25, 0.1 and 0.2 and the speed 0.2 must come through whole.
INSTANTIATE_TEST_SUITE_P(
    FourOrMoreValueCards, ItemFormula,
    ::testing::Values(
        FormulaCase{
            "BlessedHelmet",
            ItemCardType::BlessedHelmet,
            {40.9f, 5.5f, -2.9f, 10.2f},
            {{"Health", 40}, {"ArmorRadius", 5}, {"HpRegenValue", -2}, {"RangePower", 10}, {"ElementalistPower", 10}}},
        FormulaCase{
            "BloodyArrow",
            ItemCardType::BloodyArrow,
            {5.9f, 0.25f, 4.1f, 30.0f, 3.7f},
            {{"LifeStealRate", 5}, {"AttackSpeed", 0.25f}, {"DodgeChance", 4}, {"Health", 30}, {"ArmorRadius", 3}}},
        FormulaCase{"BruteForce",
                    ItemCardType::BruteForce,
                    {15.5f, 5.0f, 40.0f, 5.9f, 0.1f},
                    {{"MeleePower", 15}, {"ArmorRadius", 5}, {"Health", 40}, {"Damage", 5}, {"AttackSpeed", 0.1f}}},
        FormulaCase{"Chronomancer",
                    ItemCardType::Chronomancer,
                    {15.0f, 0.2f, 10.9f, 10.0f},
                    {{"SkillPower", 15}, {"Speed", 0.2f}, {"UltiTimer", 10}, {"UltiPower", 10}}},
        FormulaCase{"GreenHood",
                    ItemCardType::GreenHood,
                    {5, 3, 4, 40, 1.5f, 2, 4},
                    {{"CritChance", 5},
                     {"LifeStealRate", 3},
                     {"DodgeChance", 4},
                     {"Health", 40},
                     {"Harvesting", 1},
                     {"HpRegenValue", 2},
                     {"ArmorRadius", 4}}},
        FormulaCase{"SpikyArrow",
                    ItemCardType::SpikyArrow,
                    {4.9f, 2.5f, 0.2f, 10.9f, 1.5f},
                    {{"Damage", 4}, {"CritChance", 2}, {"AttackSpeed", 0.2f}, {"Health", 10}, {"LifeStealRate", 1}}}),
    CaseName);

TEST_F(ItemPool, PurchasesCountTowardThePriceStepsAndAnUnsoldCardGivesNothing) {
    // With three price steps the card has to stay in the shop after the second purchase and leave
    // it with the third.
    Sell(ItemCard(ItemCardType::Cookie, {5, 5, 5}, 3));
    Buy(ItemCardType::Cookie);
    Buy(ItemCardType::Cookie);
    EXPECT_EQ(PurchaseLevel(ItemCardType::Cookie), 2);
    EXPECT_TRUE(InShop(ItemCardType::Cookie));
    Buy(ItemCardType::Cookie);
    EXPECT_EQ(PurchaseLevel(ItemCardType::Cookie), 3);
    EXPECT_FALSE(InShop(ItemCardType::Cookie));
    // Each purchase adds the third value to Damage: 3 x 5 = 15. The sum also shows that the last
    // purchase, the one that empties the stock, still pays out.
    EXPECT_FLOAT_EQ(items->Damage, 15.0f);
    // A card neither owned nor in the shop: value 0, no record, yet its flag is set.
    Buy(ItemCardType::Berserker);
    EXPECT_TRUE(items->berserkerActive);
    EXPECT_EQ(PurchaseLevel(ItemCardType::Berserker), 0);
}

TEST_F(ItemPool, FlagCardsAndCardsThatSetRatherThanAdd) {
    // Each of these cards has a single price step, so one purchase sells it out.
    Sell(ItemCard(ItemCardType::WarCry, {10}, 1));
    Sell(ItemCard(ItemCardType::MagicLove, {10, 30}, 1));
    Sell(ItemCard(ItemCardType::VeteranSoldier, {10, 10, 3, 3}, 1));
    Buy(ItemCardType::WarCry);
    Buy(ItemCardType::WarCry); // the card has left the shop; its value is set, not added
    EXPECT_FLOAT_EQ(items->deathValue, 10.0f);
    // DeathEffect() carries deathValue over to Health. The result of 10 shows again that the
    // second WarCry did not raise it to 20.
    items->DeathEffect();
    EXPECT_FLOAT_EQ(items->Health, 10.0f);
    Buy(ItemCardType::MagicLove);
    EXPECT_TRUE(items->ranges);
    // MagicLove's values are read during the purchase itself, so its record exists at once. The
    // VeteranSoldier below only gets its flag then, and its record has to wait for CheckSystem().
    EXPECT_EQ(PurchaseLevel(ItemCardType::MagicLove), 1);
    Buy(ItemCardType::VeteranSoldier);
    EXPECT_TRUE(items->veteranActive);
    EXPECT_EQ(PurchaseLevel(ItemCardType::VeteranSoldier), 0) << "first recorded when its effect reads it";
    items->CheckSystem();
    EXPECT_EQ(PurchaseLevel(ItemCardType::VeteranSoldier), 1);
}

TEST_F(ItemPool, CappedValuesStopAtTheirCapsWithNoLowerBound) {
    // ClassAttack is one cap shared by the class powers: it limits MeleePower here and applies to
    // RangePower as well.
    items->PlayerCaps.Health = 100;
    items->PlayerCaps.ClassAttack = 20;
    items->PlayerCaps.MoveSpeed = 1.5f;
    items->Health = 150.0f;
    items->MeleePower = 25;
    items->RangePower = -5;
    items->Speed = 1.5f;
    // CapValues() puts its results into the separate Capped fields. Health goes from 150 to 100
    // and MeleePower from 25 to 20, RangePower keeps its -5, and a Speed that equals its cap stays
    // at 1.5.
    items->CapValues();
    EXPECT_FLOAT_EQ(items->CappedHealth, 100.0f);
    EXPECT_EQ(items->CappedMeleePower, 20);
    EXPECT_EQ(items->CappedRangePower, -5);
    EXPECT_FLOAT_EQ(items->CappedSpeed, 1.5f);
}

TEST_F(ItemPool, SquadEffectsFollowTheSquadAndTakeTheirBonusBack) {
    Sell(ItemCard(ItemCardType::MagicLove, {10, 0}, 1));
    Buy(ItemCardType::MagicLove);
    Join(ObjectType::FireMage);
    // The bonus appears without a call to CheckSystem(), so joining alone must bring the squad
    // effects up to date.
    EXPECT_FLOAT_EQ(items->UltiPower, 10.0f);
    items->CheckSystem(); // no change, no bonus
    EXPECT_FLOAT_EQ(items->UltiPower, 10.0f);
    Leave(*squad->Players[0]);
    // The bonus has to be taken back exactly once, 10 - 10 = 0. Had the extra check above added it
    // a second time, some of it would be left over.
    EXPECT_FLOAT_EQ(items->UltiPower, 0.0f);
}

TEST_F(ItemPool, SupportInstinctBuffsOnlyWhileOnlySupportsFight) {
    std::vector<std::string> logged;
    // The two log lines mark the moments when the bonus is given and taken, so collecting them
    // shows the number and order of the changes, which the stats alone can't. Other log output is
    // ignored.
    int listener = engine::Log::AddListener([&](engine::LogLevel, std::string_view line) {
        if (line == "buffing" || line == "debuffing") logged.emplace_back(line);
    });
    Sell(ItemCard(ItemCardType::SupportInstinct, {10, 60, 2}, 1));
    Buy(ItemCardType::SupportInstinct);
    Join(ObjectType::Healer);
    // The second value, 60, goes to Health, and the first, 10, to ArmorRadius, as checked further
    // down.
    EXPECT_FLOAT_EQ(items->Health, 60.0f);
    Join(ObjectType::Mushroom);
    EXPECT_FLOAT_EQ(items->Health, 0.0f);
    // Index 1 is the Mushroom, which joined after the Healer. With it gone only a support is left,
    // and the bonus must return.
    Leave(*squad->Players[1]);
    EXPECT_FLOAT_EQ(items->ArmorRadius, 10.0f);
    EXPECT_EQ(logged, (std::vector<std::string>{"buffing", "debuffing", "buffing"}));
    // The listener holds a reference to the local `logged`, so it must not outlive this test. The
    // checks above are EXPECT and not ASSERT, so a failed one still lets the code get here.
    engine::Log::RemoveListener(listener);
}

TEST_F(ItemPool, SwissKnifeCountsDifferentSkillsOnce) {
    // Both skills exist before the card is bought, so the purchase has to count skills that were
    // created earlier.
    for (ObjectType skill : {ObjectType::FireSkill, ObjectType::MeteorSkill})
        EventManager::InvokeEvent(EventTypes::CreateSkill, PoolTypeArgs(skill));
    Sell(ItemCard(ItemCardType::SwissKnife, {6}, 1));
    Buy(ItemCardType::SwissKnife);
    // Two different skills at 6 each: 2 x 6 = 12.
    EXPECT_FLOAT_EQ(items->SkillPower, 12.0f);
    EventManager::InvokeEvent(EventTypes::CreateSkill, PoolTypeArgs(ObjectType::FireSkill)); // a level-up
    EXPECT_FLOAT_EQ(items->SkillPower, 12.0f);
    // skillCount counts every creation event, the repeated FireSkill included, and so reaches 3.
    // The bonus depends on the number of different skills, which is still 2.
    EXPECT_EQ(items->skillCount, 3);
}

TEST_F(ItemPool, MysteryBoxShortensTheBoxIntervalAndIgnoresAFactorOfZero) {
    Sell(ItemCard(ItemCardType::MysteryBox, {0.5f}, 2));
    Buy(ItemCardType::MysteryBox);
    // The value is a factor on the interval: 5 x 0.5 = 2.5.
    EXPECT_FLOAT_EQ(game->CollectableManager->DropRate, 2.5f);
    // Two price steps leave the card on sale, so the next purchase is a regular one that reads 0
    // from the catalogue. Applying that factor would bring the interval down to 0.
    cards->ItemCardCatalog[0].Values = {0.0f};
    Buy(ItemCardType::MysteryBox);
    EXPECT_FLOAT_EQ(game->CollectableManager->DropRate, 2.5f);
}

TEST_F(ItemPool, InitializeStartsFromTheUpgradesLimitedByTheCaps) {
    // Upgrades and caps are set before Initialize(), which takes in both. The health of 80 comes
    // through unchanged, while the speed of 3 is held at its cap of 2.
    game->StatsManager->UpgHealth = 80.0f;
    game->StatsManager->UpgMoveSpeed = 3.0f;
    items->PlayerCaps.MoveSpeed = 2.0f;
    items->Initialize();
    EXPECT_FLOAT_EQ(items->CappedHealth, 80.0f);
    EXPECT_FLOAT_EQ(items->CappedSpeed, 2.0f);
}

// --- the stored text

TEST_F(ItemPool, StoredTextRoundTripsEveryFieldInOrder) {
    // The values cover different kinds of field: a fraction, a negative whole number, a flag and a
    // counter.
    items->Health = 41.5f;
    items->MeleePower = -3;
    items->XP = true;
    items->CurseDamage = 5.0f;
    items->totalCharacterCount = 4;
    // The portal jump is the checkpoint at which the pool is written to the preferences.
    EventManager::InvokeEvent(EventTypes::PortalJumpStart);
    preferences.DropUnsaved(); // the process is killed after the checkpoint
    EXPECT_EQ(preferences.GetInt(ItemSpecificEfects::kTakeItemsKey, 0), 1);
    std::string text = preferences.GetString(ItemSpecificEfects::kItemValuesKey, "");
    // rfind() with position 0 can only match at the very start, so this tests how the text begins.
    EXPECT_EQ(text.rfind("{\"skillCount\":0,\"mages\":false", 0), 0u) << text;
    // The caps are stored as a name and not as numbers, and the neighbouring fields pin down their
    // place in the order.
    EXPECT_NE(text.find("\"ForceHealing\":false,\"PlayerCaps\":\"PlayerCapSettings\",\"MeleePower\":-3"),
              std::string::npos);
    EXPECT_EQ(text.find(' '), std::string::npos) << "compact";

    // The second pool is a plain object outside the scene, so whatever it holds after Load() came
    // from the preferences.
    ItemSpecificEfects restored;
    restored.Load();
    // Comparing the whole text again covers the fields that have no check of their own.
    EXPECT_EQ(restored.ToText(), text);
    EXPECT_FLOAT_EQ(restored.Health, 41.5f);
    EXPECT_TRUE(restored.XP);
}

TEST_F(ItemPool, ResetSaveTurnsTheStoredPoolOff) {
    items->Health = 41.0f;
    // The pool is stored with a Health of 41 first. The 0 at the end therefore means that Load()
    // left the stored pool alone, not that nothing had been written.
    EventManager::InvokeEvent(EventTypes::PortalJumpStart);
    EventManager::InvokeEvent(EventTypes::ResetSave);
    ItemSpecificEfects fresh;
    fresh.Load();
    EXPECT_FLOAT_EQ(fresh.Health, 0.0f);
}

// `reads` is the result expected from TryReadText(). `health` is the value afterwards: 7 if the
// pool was left as it was, 5 if the text was taken.
struct TextCase {
    const char* name;
    std::string text;
    bool reads;
    float health;
};

class StoredText : public ItemPool, public ::testing::WithParamInterface<TextCase> {};

TEST_P(StoredText, MalformedTextCountsAsAbsent) {
    const TextCase& c = GetParam();
    // The starting value differs from both 5 and 0, so a pool left alone can be told apart from
    // one that was read and one that was cleared.
    items->Health = 7.0f;
    items->PlayerCaps.Health = 123;
    EXPECT_EQ(items->TryReadText(c.text), c.reads);
    EXPECT_FLOAT_EQ(items->Health, c.health);
    EXPECT_EQ(items->PlayerCaps.Health, 123) << "the scene's caps stay";
}

// In Truncated the Health of 5 is complete before the text breaks off, yet 7 is expected: nothing
// may be applied unless the text as a whole can be read. NotAnObject is valid JSON and still
// refused, because the pool is stored as an object. Missing fields, unknown members and an unknown
// caps name don't make a text malformed.
INSTANTIATE_TEST_SUITE_P(Texts, StoredText,
                         ::testing::Values(TextCase{"Truncated", "{\"Health\":5,\"Dam", false, 7.0f},
                                           TextCase{"NotJson", "ItemValues", false, 7.0f},
                                           TextCase{"WrongType", "{\"Health\":\"lots\"}", false, 7.0f},
                                           TextCase{"PartOfTheFields", "{\"Health\":5}", true, 5.0f},
                                           TextCase{"UnknownMembersIgnored", "{\"Health\":5,\"Mana\":3}", true, 5.0f},
                                           TextCase{"UnknownCaps", "{\"Health\":5,\"PlayerCaps\":\"OtherCaps\"}", true,
                                                    5.0f},
                                           TextCase{"NotAnObject", "[1,2]", false, 7.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemPool, TheEventMapNeitherLoadsNorTouchesTheStoredPool) {
    // A pool with a Health of 41 is stored while the map is still a normal one. Only then is the
    // event map switched on, so there is something that could be loaded or overwritten.
    items->Health = 41.0f;
    EventManager::InvokeEvent(EventTypes::PortalJumpStart);
    std::string stored = preferences.GetString(ItemSpecificEfects::kItemValuesKey, "");
    game->StatsManager->isEventMap = true;
    // Health is cleared so that loading the stored 41 by mistake would show.
    items->Health = 0.0f;
    items->Initialize();
    EXPECT_FLOAT_EQ(items->Health, 0.0f);
    // On the event map neither event may change the preferences: the reset must leave the flag at
    // 1, and the portal jump must not replace the stored text with the present pool, whose Health
    // is 0.
    EventManager::InvokeEvent(EventTypes::ResetSave);
    EventManager::InvokeEvent(EventTypes::PortalJumpStart);
    EXPECT_EQ(preferences.GetInt(ItemSpecificEfects::kTakeItemsKey, 0), 1);
    EXPECT_EQ(preferences.GetString(ItemSpecificEfects::kItemValuesKey, ""), stored);
}

} // namespace
