// The area and melee hero templates carry what their behaviour relies on: a footprint, bars, two
// skins with their effects, a larger merged form, attack clips with one strike or throw and the
// ultimate clips each kind's cycle needs; the bomber's TNT and mini bombs resting in place, the
// spear's outward line of points and a spear per skin, the tank's gold, the havoc's trail timing;
// and pool entries for the bomb, the smoke and the slam's dust.
#include "TemplateHolderFixture.h"

#include "battlefield/projectiles/BombController.h"
#include "battlefield/projectiles/HavocProjectileContoller.h"
#include "characters/draft/DraftTuning.h"
#include "characters/heroes/BomberController.h"
#include "characters/heroes/HavocController.h"
#include "characters/heroes/PlayerVariables.h"
#include "characters/heroes/SpearGuyController.h"
#include "characters/heroes/TankController.h"
#include "content/characters/AreaHeroTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/data/Reflect.h"
#include "engine/data/TuningLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using rw::ObjectType;

// Builds the hero and shot pool entries anew for each test, from the character tuning, under the
// holder the base fixture provides.
struct AreaTemplates : templatetest::TemplateHolderFixture {
    // Kinds come in pairs, the small form at an even index and its merged form right after it. The
    // tests step through the list by two and rely on this.
    std::vector<rw::ObjectPool::Pool> heroes;
    std::vector<rw::ObjectPool::Pool> shots;
    void SetUp() override {
        // Has to run first, as the entries below are built under its holder.
        TemplateHolderFixture::SetUp();
        heroes = rw::areaHeroPoolEntries(*holder, rw::CharacterTuning::Load());
        shots = rw::areaShotPoolEntries(*holder);
    }
    // Takes the first entry of the kind and dereferences its component unchecked, so ask only for
    // a component that kind carries. An unknown kind throws, which fails the test.
    template <class T> T& Hero(ObjectType kind) {
        for (auto& entry : heroes)
            if (entry.Type == kind) return *entry.Template->GetComponent<T>();
        throw std::runtime_error("no template");
    }
};

// The names of the events of a state's clip, in time order.
std::vector<std::string> Events(const rw::PlayerVariables& hero, const char* state) {
    std::vector<std::string> names;
    const engine::AnimatorState* s = hero.Animator->Controller()->Find(state);
    // A state that is missing or has no clip gives an empty list, so Count answers 0 for every
    // event name.
    if (!s || !s->clip) return names;
    for (const auto& event : s->clip->Events())
        names.push_back(event.name);
    return names;
}

// The highest upgrade value the merged kind's card ever gives.
int HighestUpgrade(ObjectType big) {
    engine::TuningLoader loader;
    // Stays 0 when no second-level card belongs to the kind. Callers rule that out first, because
    // a limit of 0 would make their size checks pass for nothing.
    int highest = 0;
    for (const auto& card : rw::DraftTuning::Load(loader).Level2)
        if (card.Type == big)
            for (float value : card.Values)
                highest = std::max(highest, static_cast<int>(value));
    return highest;
}

int Count(const std::vector<std::string>& names, const char* name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

TEST_F(AreaTemplates, EveryFormIsAHeroWithBarsSkinsAndOneStrikeOrThrowPerSwing) {
    // Four kinds with two forms each.
    ASSERT_EQ(heroes.size(), 8u);
    for (size_t i = 0; i < heroes.size(); i += 2) {
        for (size_t form = 0; form < 2; ++form) {
            const engine::SceneObject& figure = *heroes[i + form].Template;
            SCOPED_TRACE(figure.Name());
            auto* hero = figure.GetComponent<rw::PlayerVariables>();
            ASSERT_NE(hero, nullptr);
            // Templates stay inactive, so their behaviour does not run; only the copies are meant
            // to come alive.
            EXPECT_FALSE(figure.ActiveSelf());
            EXPECT_EQ(hero->ObjectType, heroes[i + form].Type);
            EXPECT_EQ(engine::EnumName(hero->ObjectType), figure.Name());
            // The test for standing inside a character reads the first three corners and answers
            // no with fewer.
            EXPECT_GE(hero->Corners.size(), 3u);
            ASSERT_FALSE(hero->AttackPositions.empty());
            EXPECT_TRUE(hero->HealthSlider && hero->ManaSlider && hero->DamageSlider && hero->segemet &&
                        hero->DeadParticle && hero->RunParticle && hero->HitColor && hero->UltiParticle);
            ASSERT_EQ(hero->CharacterSkins.size(), 2u);
            for (const auto& skin : hero->CharacterSkins)
                EXPECT_TRUE(skin.MeshRenderer && skin.UltiParticle && !skin.Skin.empty());
            const auto attack = Events(*hero, "Attack");
            // The sum has to be 1, so a swing with neither event, with both, or with a repeated
            // one fails.
            EXPECT_EQ(Count(attack, "ApplyAttackEvent") + Count(attack, "ThrowProjectileEvent"), 1);
            // Some attack point reaches a target straight ahead at the attack distance.
            const glm::vec3 target{0.0f, 0.0f, hero->PlayerSettings.AttackDistance};
            const bool ranged = Count(attack, "ThrowProjectileEvent") == 1;
            // A thrower counts as reaching from the start, since its shot covers the distance.
            bool reaches = ranged;
            for (const auto& point : hero->AttackPositions)
                reaches = reaches || glm::distance(point->LocalPosition() * figure.LocalScale(), target) <=
                                         hero->PlayerSettings.DamageRadius;
            EXPECT_TRUE(reaches);
        }
        // Compares each merged form with the small one just before it in the list.
        EXPECT_GT(heroes[i + 1].Template->LocalScale().x, heroes[i].Template->LocalScale().x);
        EXPECT_EQ(heroes[i].Size, 3) << "three of a kind merge";
    }
}

TEST_F(AreaTemplates, TheUltimateClipsFitEachKindsCycle) {
    for (ObjectType kind : {ObjectType::Bomber, ObjectType::BomberBig}) {
        // Read through the controller's own reference to its variables, so a template where that
        // link is unset fails here too.
        const auto skill = Events(*Hero<rw::BomberController>(kind).playerVariables, "Skill");
        EXPECT_EQ(Count(skill, "ThrowProjectileEvent"), 1) << "the TNT, once";
        EXPECT_EQ(Count(skill, "SkillDoneEvent"), 0) << "the throw ends it";
    }
    for (ObjectType kind : {ObjectType::Havoc, ObjectType::HavocBig}) {
        auto& havoc = Hero<rw::HavocController>(kind);
        const auto& settings = havoc.playerVariables->PlayerSettings;
        EXPECT_EQ(Count(Events(*havoc.playerVariables, "Skill"), "SkillDoneEvent"), 0) << "its timer ends it";
        EXPECT_GT(settings.Speed, 0.0f) << "the trail's sampling divides by it";
        // A new trail starts only after the last has ended.
        EXPECT_GE(static_cast<float>(settings.buffTime) + settings.CoolDown, havoc.duration);
        EXPECT_TRUE(settings.CanSkillActiveWhileRunning) << "it walks its trail";
    }
    for (ObjectType kind : {ObjectType::SpearGuy, ObjectType::SpearGuyBig}) {
        const auto skill = Events(*Hero<rw::SpearGuyController>(kind).playerVariables, "Skill");
        const auto effect = std::find(skill.begin(), skill.end(), "SkillEffect");
        const auto done = std::find(skill.begin(), skill.end(), "SkillDoneEvent");
        // Fatal, because the comparison below means nothing if either event is missing.
        ASSERT_TRUE(effect != skill.end() && done != skill.end());
        // Events are listed in time order, so an earlier place in the list is an earlier moment in
        // the clip.
        EXPECT_LT(effect, done) << "the thrust lasts from its effect to its end";
    }
}

TEST_F(AreaTemplates, TheBombsRestUnderTheBomberOnePerSkinWithMiniBombsForTheHighestUpgrade) {
    // The card table sets how many mini bombs are needed, so raising the upgrade there without
    // adding bombs to the template fails below.
    const int highest = HighestUpgrade(ObjectType::BomberBig);
    ASSERT_GT(highest, 0);
    for (ObjectType kind : {ObjectType::Bomber, ObjectType::BomberBig}) {
        auto& bomber = Hero<rw::BomberController>(kind);
        SCOPED_TRACE(engine::EnumName(kind));
        ASSERT_TRUE(bomber.bombParent && bomber.tntIndicator && bomber.tntExplosion && bomber.bombFuse);
        // The TNT starts hidden at the controller's own rest position. Comparing with that
        // constant keeps template and behaviour from drifting apart.
        EXPECT_EQ(bomber.bombParent->LocalPosition(), rw::BomberController::kRestPosition);
        EXPECT_FALSE(bomber.bombParent->ActiveSelf());
        EXPECT_EQ(bomber.bombVisuals.size(), 2u);
        EXPECT_TRUE(bomber.bombFuse->main.playOnAwake) << "it burns as soon as the TNT is shown";
        EXPECT_GT(bomber.tntExplosion->main.duration, 0.0f);
        EXPECT_GT(bomber.playerVariables->PlayerSettings.buffCircleValue, 0.0f);
        // One mini bomb for each level of the highest upgrade at least; spare ones do no harm.
        EXPECT_GE(static_cast<int>(bomber.SecondLevelUlti.size()), highest);
        for (const auto& mini : bomber.SecondLevelUlti) {
            EXPECT_TRUE(mini.parent && mini.fuse && mini.explosion);
            // One look per skin, matching the two skins each hero carries.
            EXPECT_EQ(mini.bomb.size(), 2u);
            EXPECT_EQ(mini.parent->LocalPosition(), rw::BomberController::kRestPosition);
        }
        EXPECT_EQ(bomber.projectileType, ObjectType::Bomb);
        EXPECT_FALSE(bomber.playerVariables->PlayerSettings.AttackEndSound.empty());
        EXPECT_FALSE(bomber.playerVariables->PlayerSettings.UltiSound.empty());
    }
}

TEST_F(AreaTemplates, TheSpearsLineRunsOutwardFarEnoughForTheLongestSpearAndEverySkinHasASpear) {
    const int highest = HighestUpgrade(ObjectType::SpearGuyBig);
    ASSERT_GT(highest, 0);
    for (ObjectType kind : {ObjectType::SpearGuy, ObjectType::SpearGuyBig}) {
        auto& spear = Hero<rw::SpearGuyController>(kind);
        const auto& points = spear.playerVariables->AttackPositions;
        // A highest upgrade of 2, for example, would need five points: two for the level and three
        // as the base.
        EXPECT_GE(static_cast<int>(points.size()), highest + rw::SpearGuyController::kBasePoints)
            << "the highest upgrade sweeps its level plus three";
        // Starts at 1 to compare each point with the one before it. The distances must strictly
        // grow, so two points at the same z fail as well.
        for (size_t i = 1; i < points.size(); ++i)
            EXPECT_GT(points[i]->LocalPosition().z, points[i - 1]->LocalPosition().z);
        for (const auto& skin : spear.playerVariables->CharacterSkins)
            EXPECT_TRUE(skin.Spear);
    }
}

TEST_F(AreaTemplates, TheTankTurnsToGoldAndTheShotsHaveTheirPoolEntries) {
    for (ObjectType kind : {ObjectType::Tank, ObjectType::TankBig})
        EXPECT_TRUE(Hero<rw::TankController>(kind)._goldMaterial);
    // Compared exactly, because the template's scale has to be the very constant the controller
    // uses.
    EXPECT_EQ(Hero<rw::TankController>(ObjectType::TankBig).Owner().LocalScale().x, rw::TankController::kBigScale);
    // The order is fixed as bomb, smoke, dust, and the checks below index by it.
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_TRUE(shots[0].Type == ObjectType::Bomb && shots[0].Template->GetComponent<rw::BombController>());
    auto* smoke = shots[1].Template->GetComponent<rw::HavocProjectileContoller>();
    ASSERT_TRUE(shots[1].Type == ObjectType::HavocProjectile && smoke);
    EXPECT_TRUE(smoke->SmokeParent && smoke->SmokeBomb);
    EXPECT_EQ(shots[2].Type, ObjectType::DustParticle);
    EXPECT_TRUE(shots[2].Template->GetComponentInChildren<engine::ParticleSystem>(true));
    // A pool whose upper limit lay below its starting size would contradict itself.
    for (const auto& shot : shots)
        EXPECT_TRUE(shot.Size > 0 && shot.MaxSize >= shot.Size);
}

} // namespace
