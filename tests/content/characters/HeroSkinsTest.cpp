// Every hero's skins agree wherever a player meets them: the roster's record, the card's pictures,
// the template's costumes in both forms and the shop's products; and a second skin is told from
// the default at a glance by a tunic of another colour with a piece of its own.
#include "TemplateHolderFixture.h"

#include "characters/base/HumanoidController.h" // the shots' headers name it

#include "battlefield/projectiles/ArrowController.h"
#include "battlefield/projectiles/CrossbowArrowController.h"
#include "battlefield/projectiles/ElectricController.h"
#include "battlefield/projectiles/ShotSkinLooks.h"
#include "characters/draft/DraftTuning.h"
#include "characters/heroes/PlayerVariables.h"
#include "content/characters/AreaHeroTemplates.h"
#include "content/characters/CharacterPool.h"
#include "content/characters/FigurePart.h"
#include "content/characters/MageTemplates.h"
#include "content/characters/ShooterTemplates.h"
#include "content/scenes/HeroRoster.h"
#include "core/tuning/ShopOffers.h"
#include "engine/data/Reflect.h"
#include "engine/data/TuningLoader.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using rw::ObjectType;

// Gathers the pool entries of heroes, enemies and shots from seven builders under one hidden
// holder and indexes their templates by kind, so a hero can be checked against the shot it fires.
// The skin count is the common measure: cards, merged forms and shots are held to it, and each
// skin past the default needs its product in the shop. Looks are compared by colour, read from the
// figures' parts or from the list of colours a shot shows. The shared templates are only read; a
// test that changes a shot's skin does so on a copy.
struct HeroSkinsFixture : templatetest::TemplateHolderFixture {
    std::map<ObjectType, const engine::SceneObject*> templates; // by pool kind
    std::vector<rw::ObjectPool::Pool> entries;

    void SetUp() override {
        TemplateHolderFixture::SetUp();
        const rw::CharacterTuning tuning = rw::CharacterTuning::Load();
        for (auto build :
             {rw::characterPoolEntries, rw::shooterHeroPoolEntries, rw::mageHeroPoolEntries, rw::areaHeroPoolEntries})
            for (auto& entry : build(*holder, tuning))
                entries.push_back(entry);
        for (auto& entry : rw::shotPoolEntries(*holder))
            entries.push_back(entry);
        for (auto& entry : rw::magePoolEntries(*holder, tuning))
            entries.push_back(entry);
        for (auto& entry : rw::areaShotPoolEntries(*holder))
            entries.push_back(entry);
        // Assignment by key means that a later entry of the same kind would replace an earlier one
        // here.
        for (const auto& entry : entries)
            templates[entry.Type] = entry.Template.Get();
    }

    // The kind must have a template, or at() throws, and that template must carry a Shot, since
    // the component is dereferenced unchecked.
    template <class Shot> const Shot& ShotOf(ObjectType kind) { return *templates.at(kind)->GetComponent<Shot>(); }
    // Only for kinds that have PlayerVariables, as the pointer is not tested here.
    size_t SkinsOf(ObjectType hero) { return Variables(hero)->CharacterSkins.size(); }

    // Null stands both for a kind without a template and for a template that is no hero, so
    // callers can assert on one pointer.
    const rw::PlayerVariables* Variables(ObjectType kind) {
        auto found = templates.find(kind);
        return found == templates.end() ? nullptr : found->second->GetComponent<rw::PlayerVariables>();
    }
};

// Finds a skin's part by its object's name, passing over empty slots. The result is also null when
// the named object has no FigurePart.
const rw::FigurePart* Named(const rw::CharacterSkins& skin, std::string_view name) {
    for (const auto& part : skin.Skin)
        if (part && part->Name() == name) return part->GetComponent<rw::FigurePart>();
    return nullptr;
}

TEST_F(HeroSkinsFixture, EveryHeroHasTheSameSkinsInItsRecordCardFormsAndShop) {
    const rw::DraftTuning draft = rw::DraftTuning::Load(engine::TuningLoader());
    const auto shop = engine::TuningLoader().Load<rw::ShopOffers>("ShopOffers.json");
    const std::vector<rw::AllSkins> records = content::HeroSkins();
    ASSERT_EQ(records.size(), 15u);
    for (const rw::AllSkins& record : records) {
        // The enum's name is the key to the card, and with Big added it names the merged form:
        // IceMage leads to IceMageBig.
        const std::string kind(engine::EnumName(record.PlayerType));
        SCOPED_TRACE(kind);
        // Locked holds one entry for each skin, the default included, so its length is the count
        // that card and forms are held to.
        const size_t skins = record.Locked.size();
        EXPECT_GE(skins, 2u) << "a default and a second skin";
        // Stops here when the card is missing, because at() below would throw.
        ASSERT_TRUE(draft.SquadCards.contains(kind));
        EXPECT_EQ(draft.SquadCards.at(kind).Skins.size(), skins) << "the card shows each skin";
        for (ObjectType form : {record.PlayerType, *engine::EnumFromName<ObjectType>(kind + "Big")}) {
            const rw::PlayerVariables* variables = Variables(form);
            ASSERT_NE(variables, nullptr) << engine::EnumName(form);
            EXPECT_EQ(variables->CharacterSkins.size(), skins) << engine::EnumName(form) << " wears each skin";
        }
        // Starts at 1 because the default, skin 0, needs no product. With two skins only index 1
        // is looked up, and a count of 0 means it is not on sale, 2 that it is listed twice.
        for (size_t index = 1; index < skins; ++index) {
            auto products = std::ranges::count_if(shop.skins, [&](const rw::SkinShopSettings& product) {
                return product.PlayerType == record.PlayerType && product.SkinCount == static_cast<int>(index);
            });
            EXPECT_EQ(products, 1) << "skin " << index << " is on sale once";
        }
    }
    for (const rw::SkinShopSettings& product : shop.skins) {
        SCOPED_TRACE(product.SkinName);
        ASSERT_EQ(product.SkinNames.size(), 2u) << "named in both languages";
        EXPECT_FALSE(product.SkinNames[0].empty() || product.SkinNames[1].empty());
        EXPECT_GT(product.SpendCount, 0);
    }
}

TEST_F(HeroSkinsFixture, ASecondSkinWearsATunicOfAnotherColourThanTheBodyWithAPieceOfItsOwn) {
    for (const auto& [kind, figure] : templates) {
        const rw::PlayerVariables* variables = figure->GetComponent<rw::PlayerVariables>();
        // Passes over shots and other kinds without hero data, figures with a single skin, and the
        // ShadowMushroom by name. Merged forms are not passed over, as they are templates of their
        // own.
        if (!variables || variables->CharacterSkins.size() < 2 || kind == ObjectType::ShadowMushroom) continue;
        SCOPED_TRACE(engine::EnumName(kind));
        const engine::SceneObject* torso = figure->Find("Rig/Hips/Torso");
        ASSERT_NE(torso, nullptr);
        const rw::FigurePart* body = torso->GetComponent<rw::FigurePart>();
        ASSERT_NE(body, nullptr);
        // Skin 0 must have no part called Tunic at all, so a costume added to the default under
        // that name fails here.
        EXPECT_EQ(Named(variables->CharacterSkins[0], "Tunic"), nullptr) << "the default wears the body's own colours";
        const rw::FigurePart* tunic = Named(variables->CharacterSkins[1], "Tunic");
        ASSERT_NE(tunic, nullptr);
        // The tunic is measured against the torso's own colour, so a second skin in the body's
        // colour would fail even with a new shape.
        EXPECT_NE(tunic->color, body->color);
        EXPECT_GE(tunic->Owner().ChildCount(), 2u) << "its hem and a piece of its own";
    }
}

// A shot that takes its hero's skin has a look for each of them, in its plain and its ultimate form.
TEST_F(HeroSkinsFixture, EveryShotThatWearsItsHerosSkinHasALookForEachSkin) {
    // The arrow keeps two separate lists of looks, and each must be as long as the archer's list
    // of skins: with two skins, two entries in both.
    const auto& arrow = ShotOf<rw::ArrowController>(ObjectType::Arrow);
    EXPECT_EQ(arrow.arrowSkins.size(), SkinsOf(ObjectType::Archer));
    EXPECT_EQ(arrow.projectileSkins.size(), SkinsOf(ObjectType::Archer));
    const auto& bolt = ShotOf<rw::CrossbowArrowController>(ObjectType::CrossbowArrow);
    EXPECT_EQ(bolt.ultiProjectileSkins.size(), SkinsOf(ObjectType::CrossbowMan));
    EXPECT_EQ(bolt.projectileSkins.size(), SkinsOf(ObjectType::CrossbowMan));
    EXPECT_EQ(ShotOf<rw::ElectricController>(ObjectType::Electric).projectileSkins.size(), SkinsOf(ObjectType::Zeus));
}

// The colours a shot shows: its visible parts' and, for a lightning, its line's.
void ShownColours(const engine::SceneObject& object, std::vector<glm::vec4>& colours) {
    // Returning before the loop leaves out everything below an inactive object, so the looks of
    // skins not worn add no colours.
    if (!object.ActiveSelf()) return;
    if (const auto* part = object.GetComponent<rw::FigurePart>()) colours.push_back(part->color);
    for (const auto& child : object.Children())
        ShownColours(*child, colours);
}

// Begins at the children so that the shot's own active flag does not count: a copy that is still
// switched off would otherwise give an empty list. The order is fixed, parent before child and the
// line last, which lets two lists be compared item by item.
std::vector<glm::vec4> ShownColours(const engine::SceneObject& shot) {
    std::vector<glm::vec4> colours;
    for (const auto& child : shot.Children())
        ShownColours(*child, colours);
    if (const auto* bolt = shot.GetComponent<rw::ElectricController>(); bolt && bolt->renderer)
        colours.push_back(bolt->renderer->startColor);
    return colours;
}

// Whatever a hero shoots wears the colours of the hero's skin: each skin's shot looks different,
// and a shot back in the pool wears the default again for shooters that have no skins.
TEST_F(HeroSkinsFixture, EveryHerosShotShowsALookOfItsOwnInEachSkinAndTheDefaultBackInThePool) {
    const std::pair<ObjectType, ObjectType> shooters[] = {
        {ObjectType::Archer, ObjectType::Arrow},        {ObjectType::CrossbowMan, ObjectType::CrossbowArrow},
        {ObjectType::Soldier, ObjectType::Bullet},      {ObjectType::Zeus, ObjectType::Electric},
        {ObjectType::Healer, ObjectType::HealerBullet}, {ObjectType::FireMage, ObjectType::Fire},
        {ObjectType::IceMage, ObjectType::Ice},         {ObjectType::Necromancer, ObjectType::NecroBullet},
        {ObjectType::Bomber, ObjectType::Bomb},         {ObjectType::Havoc, ObjectType::HavocProjectile},
    };
    for (const auto& [hero, kind] : shooters) {
        SCOPED_TRACE(engine::EnumName(kind));
        engine::SceneObject& shot = world->Instantiate(*templates.at(kind), nullptr, false);
        // Shots with a projectile controller are dressed through SetSkin, which keeps the test on
        // the controller's own path; the others have their looks applied directly.
        auto dress = [&shot](int skin) {
            if (auto* projectile = shot.GetComponent<rw::BaseProjectileController>())
                projectile->SetSkin(skin);
            else
                rw::ShotSkinLooks::Apply(shot, skin);
        };
        if (const auto* looks = shot.GetComponent<rw::ShotSkinLooks>()) {
            EXPECT_EQ(looks->skins.size(), SkinsOf(hero)) << "a look for each of the hero's skins, in their order";
        }
        // Taken before any skin is put on, so it is the default look that all later lists are
        // compared with.
        const std::vector<glm::vec4> first = ShownColours(shot);
        ASSERT_FALSE(first.empty()) << "the default look shows";
        for (size_t skin = 1; skin < SkinsOf(hero); ++skin) {
            dress(static_cast<int>(skin));
            const std::vector<glm::vec4> look = ShownColours(shot);
            // If the default's parts stayed visible beside the new ones the list would grow, say
            // from three colours to six, and the look would differ for the wrong reason.
            EXPECT_EQ(look.size(), first.size()) << "one skin's look at a time";
            // One differing colour is enough, and the comparison is with the default rather than
            // with the other skins.
            EXPECT_NE(look, first) << "skin " << skin << " has a look of its own";
        }
        if (auto* projectile = shot.GetComponent<rw::BaseProjectileController>()) {
            // The shot still wears the last skin tried, so Reset has something to undo before the
            // colours are read again.
            projectile->Reset(); // back in the pool, for any shooter
            EXPECT_EQ(ShownColours(shot), first);
        }
    }
}

} // namespace
