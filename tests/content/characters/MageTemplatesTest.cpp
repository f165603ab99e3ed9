// The mages' templates carry what their behaviour relies on: pool keys, footprints, bars, effects,
// two skins, a larger and richer merged form, clips with the events each kind's ultimate ends by,
// shots of the right classes, a storm as wide as its reach, and a skeleton whose swing reaches.
#include "TemplateHolderFixture.h"

#include "battlefield/projectiles/FireballController.h"
#include "battlefield/projectiles/HealerBulletController.h"
#include "battlefield/projectiles/IceballController.h"
#include "characters/heroes/NecromancerSkeletonController.h"
#include "characters/heroes/PlayerVariables.h"
#include "characters/heroes/RangedPlayerController.h"
#include "content/characters/FigurePart.h"
#include "content/characters/MageTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>

namespace {

using rw::ObjectType;

// Builds the mages' pool entries once per test and inspects the templates themselves, without
// spawning a figure or stepping the world. Heroes, their shots, the storm and the summoned
// skeleton all sit in one map by kind, so a test can go from a hero to what it fires or calls up.
// Settings, clip events and geometry are then held against each other, because each is set apart
// from the others and must still agree.
struct MageTemplates : templatetest::TemplateHolderFixture {
    rw::CharacterTuning tuning;
    std::map<ObjectType, rw::ObjectPool::Pool> entries;
    void SetUp() override {
        TemplateHolderFixture::SetUp();
        tuning = rw::CharacterTuning::Load();
        // emplace keeps the first entry of a kind and ignores a later duplicate.
        for (auto& entry : rw::magePoolEntries(*holder, tuning))
            entries.emplace(entry.Type, entry);
    }
    // Throws for a kind the mage builder did not supply. The reference is to the template, not a
    // copy, hence const.
    const engine::SceneObject& Figure(ObjectType kind) { return *entries.at(kind).Template; }
};

// The names of a state's clip events, in clip order.
std::vector<std::string> EventsOf(const engine::SceneObject& figure, const char* state) {
    // The list is empty alike for a missing state, a state without a clip and a clip without
    // events. The figure must have an Animator with a controller.
    std::vector<std::string> names;
    const engine::AnimatorState* found = figure.GetComponent<engine::Animator>()->Controller()->Find(state);
    if (found && found->clip)
        for (const auto& event : found->clip->Events())
            names.push_back(event.name);
    return names;
}

int Count(const std::vector<std::string>& names, const char* name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

TEST_F(MageTemplates, EveryHeroFormCarriesItsDataTwoSkinsAndAThrowPerSwing) {
    for (ObjectType small : rw::mageHeroKinds()) {
        // The merged form is taken to be the next value of the enum, so a kind inserted between a
        // mage and its Big form would break this pairing.
        const ObjectType big = static_cast<ObjectType>(static_cast<int>(small) + 1);
        for (ObjectType kind : {small, big}) {
            const engine::SceneObject& figure = Figure(kind);
            SCOPED_TRACE(figure.Name());
            auto* hero = figure.GetComponent<rw::PlayerVariables>();
            ASSERT_TRUE(hero && figure.GetComponent<rw::RangedPlayerController>());
            // Templates stay switched off themselves, beyond being under a hidden holder, so a
            // copy does not start active.
            EXPECT_FALSE(figure.ActiveSelf());
            EXPECT_EQ(hero->ObjectType, kind);
            // The object's name has to equal the enum's name letter for letter.
            EXPECT_EQ(engine::EnumName(kind), figure.Name());
            EXPECT_GE(hero->Corners.size(), 3u);
            EXPECT_FALSE(hero->AttackPositions.empty());
            EXPECT_TRUE(hero->DeadParticle && hero->NavigationAgent && hero->Animator && hero->MeshRenderer);
            EXPECT_TRUE(hero->HealthSlider && hero->ManaSlider && hero->DamageSlider && hero->segemet &&
                        hero->segementParent && hero->HitColor);
            EXPECT_TRUE(hero->RunParticle && hero->HealingParticle && hero->PowerParticle && hero->SpeedParticle);
            ASSERT_EQ(hero->CharacterSkins.size(), 2u);
            for (const auto& skin : hero->CharacterSkins)
                EXPECT_TRUE(skin.MeshRenderer && skin.UltiParticle && !skin.Skin.empty());
            // Exactly one: with none the swing would throw nothing, and with two it would throw
            // twice.
            EXPECT_EQ(Count(EventsOf(figure, "Attack"), "ThrowProjectileEvent"), 1);
            EXPECT_EQ(hero->PlayerSettings.ClassType, rw::ClassType::Elementalist);
        }
        EXPECT_GT(Figure(big).LocalScale().x, Figure(small).LocalScale().x);
        // Strictly more parts, so a merged form that is only scaled up does not pass.
        EXPECT_GT(Figure(big).GetComponentsInChildren<rw::FigurePart>(true).size(),
                  Figure(small).GetComponentsInChildren<rw::FigurePart>(true).size());
    }
}

TEST_F(MageTemplates, EachUltimateEndsTheWayItsKindExpects) {
    // One row serves both the small and the merged form, so the three rows give six figures to
    // check.
    struct Case {
        ObjectType kind;
        std::vector<std::string> skill; // the skill clip's ultimate events, in order
        bool whileRunning;
    };
    const Case cases[] = {
        {ObjectType::FireMage, {}, true}, // the trail's own timer ends it; no clip is played
        {ObjectType::IceMage, {"SkillEffect", "ResetAnimationEvent"}, true}, // the storm ends it
        {ObjectType::Necromancer, {"SkillEffect", "SkillDoneEvent"}, false},
    };
    for (const Case& c : cases)
        for (ObjectType kind : {c.kind, static_cast<ObjectType>(static_cast<int>(c.kind) + 1)}) {
            SCOPED_TRACE(engine::EnumName(kind));
            std::vector<std::string> events = EventsOf(Figure(kind), "Skill");
            // Drops each event whose name begins with Play and keeps the order of the rest. An
            // event that ends an ultimate must not begin that way, or this comparison would not
            // see it.
            std::erase_if(events, [](const std::string& name) { return name.starts_with("Play"); }); // sounds
            // The whole list is compared, so an extra, missing or reordered event fails. For the
            // FireMage it must be empty.
            EXPECT_EQ(events, c.skill);
            const rw::PlayeerSettings& settings = Figure(kind).GetComponent<rw::PlayerVariables>()->PlayerSettings;
            EXPECT_EQ(settings.CanSkillActiveWhileRunning, c.whileRunning);
            EXPECT_GT(settings.buffCircleValue, 0.0f);
            // The Necromancer is left out because its ultimate ends by the clip's SkillDoneEvent,
            // not after a length of time.
            if (c.kind != ObjectType::Necromancer) {
                EXPECT_GT(settings.buffTime, 0);
            }
        }
}

TEST_F(MageTemplates, ShotsAreOfTheirClassesAndTheFireMageCarriesItsHiddenTrail) {
    // Goes through the hero's own projectileType to the pool, so it also proves that the shot a
    // hero names has an entry; at() throws if it has none.
    auto shotOf = [&](ObjectType kind) {
        return entries.at(Figure(kind).GetComponent<rw::RangedPlayerController>()->projectileType).Template;
    };
    EXPECT_TRUE(shotOf(ObjectType::FireMage)->GetComponent<rw::FireballController>());
    EXPECT_TRUE(shotOf(ObjectType::IceMageBig)->GetComponent<rw::IceballController>());
    EXPECT_TRUE(shotOf(ObjectType::Necromancer)->GetComponent<rw::HealerBulletController>()) << "a homing bolt";
    const auto* trail = Figure(ObjectType::FireMageBig).GetComponentInChildren<engine::TrailRenderer>(true);
    ASSERT_NE(trail, nullptr);
    // The component is present but disabled, so no trail is drawn before the ultimate turns it on.
    EXPECT_FALSE(trail->Enabled());
    EXPECT_GT(trail->time, 0.0f);
    EXPECT_GT(trail->minVertexDistance, 0.0f);
    for (ObjectType kind : {ObjectType::Fire, ObjectType::Ice, ObjectType::NecroBullet, ObjectType::SnowStorm,
                            ObjectType::NecroSkeleton}) {
        EXPECT_GE(entries.at(kind).Size, 1) << engine::EnumName(kind);
        // The limit may equal the starting size but not be below it.
        EXPECT_GE(entries.at(kind).MaxSize, entries.at(kind).Size) << engine::EnumName(kind);
    }
}

TEST_F(MageTemplates, TheStormIsAsWideAsItsReachForBothForms) {
    const float small = tuning.heroes.at("IceMage").buffCircleValue;
    // Both forms share the single SnowStorm template, so a reach that differed between them could
    // not match its one mesh.
    EXPECT_FLOAT_EQ(tuning.heroes.at("IceMageBig").buffCircleValue, small);
    const engine::SceneObject* reach = Figure(ObjectType::SnowStorm).Find("Reach");
    ASSERT_NE(reach, nullptr);
    const engine::Bounds bounds = reach->GetComponent<engine::MeshRenderer>()->mesh->GetBounds();
    // The mesh's own bounds are read, without any scale of the object. With a reach of 4, an
    // extent of 3.95 passes and 3.8 does not.
    EXPECT_NEAR(bounds.Extents().x, small, 0.1f);
}

TEST_F(MageTemplates, TheSkeletonIsAFullSquadMemberWhoseSwingReachesItsAttackDistance) {
    const engine::SceneObject& figure = Figure(ObjectType::NecroSkeleton);
    auto* skeleton = figure.GetComponent<rw::PlayerVariables>();
    ASSERT_TRUE(skeleton && figure.GetComponent<rw::NecromancerSkeletonController>());
    EXPECT_EQ(skeleton->ObjectType, ObjectType::NecroSkeleton);
    EXPECT_EQ(skeleton->CharacterSkins.size(), 1u);
    EXPECT_TRUE(skeleton->HealthSlider && skeleton->ManaSlider && skeleton->DeadParticle && skeleton->RunParticle);
    // One hit for each swing; a second event in the clip would deal the damage twice.
    EXPECT_EQ(Count(EventsOf(figure, "Attack"), "ApplyAttackEvent"), 1);
    ASSERT_FALSE(skeleton->AttackPositions.empty());
    // The point's local position leaves out the figure's scale, so it is multiplied in by hand to
    // get the distance in world units.
    glm::vec3 point = skeleton->AttackPositions.front()->LocalPosition() * figure.LocalScale();
    // The target stands straight ahead on the z axis at the attack distance. With the point at z
    // 1.2, a distance of 1.5 and a radius of 0.5, the gap of 0.3 is within reach. A point set high
    // or to the side uses up part of the radius too.
    EXPECT_LE(glm::distance(point, glm::vec3(0.0f, 0.0f, skeleton->PlayerSettings.AttackDistance)),
              skeleton->PlayerSettings.DamageRadius);
}

} // namespace
