// The skills as content: all seven on their own children of the squad circle with their kinds,
// the pooled looks each spawns, sounds for every AttackSound, and each skill at max level in that
// scene hurting the enemies round the squad and leaving its pool whole.
#include "../../battlefield/skills/SkillFixture.h"

#include "battlefield/skills/FireSkillController.h"
#include "battlefield/skills/HelesonSkillController.h"
#include "battlefield/skills/LightningSkillController.h"
#include "battlefield/skills/MeteorSkillController.h"
#include "battlefield/skills/NovaSkillController.h"
#include "battlefield/skills/ProjectileSkillController.h"
#include "battlefield/skills/SkillTuning.h"
#include "battlefield/skills/TornadoSkillController.h"
#include "content/skills/SkillSounds.h"
#include "content/skills/SquadSkills.h"
#include "engine/audio/synth/RecipeRenderer.h"
#include "engine/data/TuningLoader.h"

#include <cmath>

using namespace skilltest;
using rw::ObjectType;

namespace {

// Puts the skills from the real tuning file into the scene that SkillFixture sets up. The ring
// holds plain pointers to the targets, so tests can read and clear their hits between steps.
struct SkillContentFixture : SkillFixture {
    rw::SkillTuning tuning;
    content::skills::SquadSkills skills;
    std::vector<TargetEnemy*> ring;

    void SetUp() override {
        SkillFixture::SetUp();
        tuning = engine::TuningLoader().Load<rw::SkillTuning>(rw::SkillTuning::kFile);
        // The order matters: pools left by the base set-up go first, so the ones counted later
        // come from BuildSquadSkills, and Initialize runs only once the build is done.
        pool->Pools.clear();
        skills = content::skills::BuildSquadSkills(*world, *circle, *pool, tuning);
        pool->Initialize();
        // Enemies all round the squad, near and far, on every side.
        for (int i = 0; i < 24; ++i) {
            float a = glm::radians(15.0f * static_cast<float>(i));
            // The radius runs from 1.5 to 6.5 and repeats every six enemies, which is every 90
            // degrees. Enemies 0, 6, 12 and 18 thus stand at 1.5 on four sides, while enemy 5
            // stands at 75 degrees and 6.5 out.
            float r = 1.5f + 1.0f * static_cast<float>(i % 6);
            ring.push_back(&Target({r * std::cos(a), 0, r * std::sin(a)}));
        }
        Frames(1);
    }
    // Counts enemies hit at least once, not blows: one enemy struck ten times adds one. Hits pile
    // up until a test clears them.
    size_t Hurt() const {
        return static_cast<size_t>(std::count_if(ring.begin(), ring.end(), [](auto* e) { return !e->hits.empty(); }));
    }
};

} // namespace

TEST(SkillSounds, EveryAttackSoundHasAnAudibleRecipe) {
    auto tuning = engine::TuningLoader().Load<rw::SkillTuning>(rw::SkillTuning::kFile);
    for (const rw::AssetRef& name :
         {tuning.Fire.AttackSound, tuning.Heleson.AttackSound, tuning.Lightning.AttackSound, tuning.Meteor.AttackSound,
          tuning.Nova.AttackSound, tuning.Projectile.AttackSound, tuning.Tornado.AttackSound}) {
        auto recipe = rw::sound::SkillSound(name);
        // An assertion, not an expectation, because the recipe is dereferenced next. The first
        // missing name therefore ends the test and the names after it go unchecked.
        ASSERT_TRUE(recipe.has_value()) << name;
        std::vector<float> samples = engine::synth::RecipeRenderer::Render(*recipe);
        float peak = 0.0f;
        for (float s : samples)
            peak = std::max(peak, std::fabs(s));
        // The peak is taken over absolute values, so a purely negative swing counts too. Exactly
        // 1.0 still passes, exactly 0.05 does not.
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LE(peak, 1.0f) << name;
    }
    // An unknown name must give an empty result; if the lookup fell back to some default sound,
    // the has_value check above would prove nothing.
    EXPECT_FALSE(rw::sound::SkillSound("NoSuchSound").has_value());
}

TEST_F(SkillContentFixture, EachSkillStandsOnItsOwnChildOfTheCircleWithItsKind) {
    engine::Component* all[] = {skills.fire, skills.blades, skills.lightning, skills.meteors,
                                skills.nova, skills.shots,  skills.tornados};
    // Paired by index with the array above, so both must change together. Lightning goes by
    // ElectricSkill and nova by BombSkill.
    const ObjectType kinds[] = {ObjectType::FireSkill,   ObjectType::HelesonSkill, ObjectType::ElectricSkill,
                                ObjectType::MeteorSkill, ObjectType::BombSkill,    ObjectType::ProjectileSkill,
                                ObjectType::TornadoSkill};
    for (size_t i = 0; i < std::size(all); ++i) {
        EXPECT_EQ(all[i]->Owner().Parent(), circle);
        EXPECT_EQ(dynamic_cast<rw::BaseSkillController*>(all[i])->Type, kinds[i]);
        // Compares owners by address, each pair once: with seven skills that makes 21 comparisons.
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(&all[i]->Owner(), &all[j]->Owner());
    }
    // FireSkill and BombSkill are not in this list; their looks are checked below through objects
    // their controllers hold.
    for (ObjectType pooled : {ObjectType::HelesonSkill, ObjectType::ElectricSkill, ObjectType::MeteorSkill,
                              ObjectType::ProjectileSkill, ObjectType::TornadoSkill})
        EXPECT_GT(Waiting(pooled), 0u) << engine::EnumName(pooled);
    EXPECT_FALSE(skills.fire->fire->ActiveSelf()) << "no flame before the first grant";
    EXPECT_EQ(skills.nova->novaParent->LocalScale(), glm::vec3(0.0f)) << "no reach ring before the first grant";
}

TEST_F(SkillContentFixture, EveryMaxedSkillHurtsTheRingAndGivesItsPoolBack) {
    // One run of the loop: the skill to grant, the pool whose waiting count must recover, and how
    // long the skill may act before hits are counted.
    struct Case {
        ObjectType kind;
        ObjectType pooled;
        float seconds;
    };
    const Case cases[] = {{ObjectType::FireSkill, ObjectType::FireSkill, 3.0f},
                          {ObjectType::HelesonSkill, ObjectType::HelesonSkill, 3.0f},
                          {ObjectType::ElectricSkill, ObjectType::ElectricSkill, 4.0f},
                          {ObjectType::MeteorSkill, ObjectType::MeteorSkill, 6.0f},
                          {ObjectType::BombSkill, ObjectType::BombSkill, 3.0f},
                          {ObjectType::ProjectileSkill, ObjectType::ProjectileSkill, 4.0f},
                          {ObjectType::TornadoSkill, ObjectType::TornadoSkill, 3.0f}};
    for (const Case& c : cases) {
        // Taken before the grant, as the baseline for the comparison after the pause.
        size_t waiting = Waiting(c.pooled);
        // The ring is shared by all cases, so hits from the previous skill would otherwise let
        // this one pass without touching anybody.
        for (TargetEnemy* enemy : ring)
            enemy->hits.clear();
        GrantPaused(c.kind, 7);
        // Seconds become frames at 60 a second, so the meteors' 6.0 gives 360 frames.
        Frames(static_cast<int>(c.seconds * 60.0f));
        EXPECT_GT(Hurt(), 0u) << engine::EnumName(c.kind);
        // Pause between chapters: what the skill sent out comes home, then it leaves the scene.
        game->isGameStart = false;
        game->IsSelectedPortal = false;
        // 480 frames with both flags down, so objects still out have time to return before the
        // pool is counted.
        Frames(8 * 60);
        if (c.kind != ObjectType::HelesonSkill) { // blades stay on the ring for the run
            EXPECT_EQ(Waiting(c.pooled), waiting) << engine::EnumName(c.kind);
        }
        // Switches off the skill just tested, after its pool has been compared, so that the next
        // case's hits are not its work.
        for (auto* skill : circle->GetComponentsInChildren<rw::BaseSkillController>())
            if (skill->Type == c.kind) skill->Owner().SetActive(false);
        // Both flags go back up for the next case, which runs in this same scene.
        game->isGameStart = true;
        game->IsSelectedPortal = true;
    }
}
