// The character templates satisfy what their behaviour relies on: the pool key, a footprint of at
// least three corners, an attack point whose reach covers the attack distance, the effects and
// bars, skins, looks (a hit's sparks, a buff's light), and attack clips that strike.
#include "TemplateHolderFixture.h"

#include "characters/enemies/AbdominationController.h"
#include "characters/enemies/BossControllers.h"
#include "characters/enemies/EnemyController.h"
#include "characters/enemies/EnemyVariables.h"
#include "characters/enemies/RangedEnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/heroes/PlayerVariables.h"
#include "content/characters/CharacterPool.h"
#include "content/characters/CharacterSounds.h"
#include "content/characters/FigureLook.h"
#include "content/characters/FigureLookSync.h"
#include "content/characters/FigurePart.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <stdexcept>

namespace {

struct TemplateFixture : templatetest::TemplateHolderFixture {
    std::vector<rw::ObjectPool::Pool> entries;
    void SetUp() override {
        TemplateHolderFixture::SetUp();
        entries = rw::characterPoolEntries(*holder, rw::CharacterTuning::Load());
    }
    // A live copy of the template of `kind`, as the pool hands one out.
    engine::SceneObject& Copy(rw::ObjectType kind) {
        for (const auto& entry : entries)
            if (entry.Type == kind) {
                engine::SceneObject& copy = world->Instantiate(*entry.Template);
                copy.SetActive(true);
                return copy;
            }
        throw std::runtime_error("no template");
    }
    // The body shows `material` for a frame, as a hit or its end puts it there.
    void Show(engine::SceneObject& figure, const rw::CharacterMaterialPtr& material) {
        figure.GetComponent<rw::FigureLookSync>()->body->material = material;
        world->Step(kFrame);
    }
    static constexpr float kFrame = 1.0f / 60.0f;
};

// How many times the attack clip calls `event` in one pass.
int CallsPerSwing(const engine::Animator& animator, std::string_view event) {
    const engine::AnimatorState* attack = animator.Controller()->Find("Attack");
    if (!attack || !attack->clip) return 0;
    int calls = 0;
    for (const auto& e : attack->clip->Events())
        calls += e.name == event ? 1 : 0;
    return calls;
}

// What the pool holds besides characters: shots and puddles.
bool IsLeftover(rw::ObjectType kind) {
    return kind == rw::ObjectType::AbdoProjectile || kind == rw::ObjectType::MucusProjectile ||
           kind == rw::ObjectType::SlimeFloor;
}

TEST_F(TemplateFixture, EveryTemplateCarriesWhatItsBehaviourNeeds) {
    // Two hero forms and a shadow, sixteen enemy kinds, five bosses, the Abomination's slime, the glob and the puddle.
    ASSERT_EQ(entries.size(), 27u);
    for (const auto& entry : entries) {
        if (IsLeftover(entry.Type)) continue;
        const engine::SceneObject& figure = *entry.Template;
        SCOPED_TRACE(figure.Name());
        auto* variables = figure.GetComponent<rw::Variables>();
        auto* character = figure.GetComponent<rw::HumanoidController>();
        ASSERT_TRUE(variables && character);
        EXPECT_FALSE(figure.ActiveSelf()); // only pool copies come alive
        EXPECT_EQ(variables->ObjectType, entry.Type);
        EXPECT_EQ(engine::EnumName(entry.Type), figure.Name());
        EXPECT_GE(variables->Corners.size(), 3u);
        ASSERT_FALSE(variables->AttackPositions.empty());
        EXPECT_TRUE(variables->DeadParticle && variables->NavigationAgent && variables->Animator &&
                    variables->MeshRenderer);
        if (figure.GetComponent<rw::RangedEnemyController>()) { // makes its shot in hand, then throws it
            EXPECT_EQ(CallsPerSwing(*variables->Animator, "CreateProjectile"), 1);
            EXPECT_EQ(CallsPerSwing(*variables->Animator, "ThrowProjectileEvent"), 1);
        } else {
            EXPECT_EQ(CallsPerSwing(*variables->Animator, "ApplyAttackEvent"), 1);
        }
        EXPECT_GT(figure.GetComponentsInChildren<rw::FigurePart>(true).size(), 5u);
        EXPECT_GE(entry.Size, 1);
    }
}

TEST_F(TemplateFixture, AHitFromTheAttackPointReachesATargetAtTheAttackDistance) {
    for (const auto& entry : entries) {
        if (IsLeftover(entry.Type)) continue;
        const engine::SceneObject& figure = *entry.Template;
        if (figure.GetComponent<rw::RangedEnemyController>()) continue; // its shots fly the distance
        SCOPED_TRACE(figure.Name());
        float reach = 0.0f, distance = 0.0f;
        if (auto* hero = figure.GetComponent<rw::PlayerVariables>()) {
            reach = hero->PlayerSettings.DamageRadius;
            distance = hero->PlayerSettings.AttackDistance;
        } else {
            const auto& level = figure.GetComponent<rw::EnemyVariables>()->EnemySettings.EnemyValues.front();
            reach = level.DamageRadius;
            distance = level.AttackDistance;
            // The Abomination bites only well inside its reach and lobs slime beyond.
            if (figure.GetComponent<rw::AbdominationController>())
                distance -= rw::AbdominationController::kMeleeShortening;
        }
        glm::vec3 point = figure.GetComponent<rw::Variables>()->AttackPositions.front()->LocalPosition();
        point *= figure.LocalScale();
        glm::vec3 target{0.0f, 0.0f, distance}; // a target straight ahead, on the ground
        EXPECT_LE(glm::distance(point, target), reach);
    }
}

TEST_F(TemplateFixture, HeroesHaveBarsTicksAndTwoSkinsAndTheBigFormIsLarger) {
    const engine::SceneObject& small = *entries[0].Template;
    const engine::SceneObject& big = *entries[1].Template;
    for (const engine::SceneObject* figure : {&small, &big}) {
        auto* hero = figure->GetComponent<rw::PlayerVariables>();
        EXPECT_TRUE(hero->HealthSlider && hero->ManaSlider && hero->DamageSlider && hero->segemet &&
                    hero->segementParent && hero->HitColor);
        EXPECT_TRUE(hero->RunParticle && hero->HealingParticle && hero->PowerParticle && hero->SpeedParticle);
        ASSERT_EQ(hero->CharacterSkins.size(), 2u);
        for (const auto& skin : hero->CharacterSkins)
            EXPECT_TRUE(skin.MeshRenderer && skin.UltiParticle);
    }
    EXPECT_GT(big.LocalScale().x, small.LocalScale().x);
    EXPECT_GT(big.GetComponentsInChildren<rw::FigurePart>(true).size(),
              small.GetComponentsInChildren<rw::FigurePart>(true).size());
}

// A hit lands visibly: the body's flash throws the figure's sparks once per blow, and an effect's
// own lit pieces (a buff's ring of light) keep their glow instead of taking the body's look.
TEST_F(TemplateFixture, EachFlashThrowsTheSparksOnce) {
    for (rw::ObjectType kind : {rw::ObjectType::Skeleton, rw::ObjectType::Mushroom}) {
        engine::SceneObject& figure = Copy(kind);
        SCOPED_TRACE(figure.Name());
        world->Step(kFrame);
        auto* sync = figure.GetComponent<rw::FigureLookSync>();
        ASSERT_TRUE(sync && sync->hitBurst);
        rw::CharacterMaterialPtr plain = sync->body->material;
        EXPECT_FALSE(sync->hitBurst->IsPlaying()) << "no sparks before a blow";
        Show(figure, sync->hitFlash);
        EXPECT_TRUE(sync->hitBurst->IsPlaying());
        for (int frame = 0; frame < 30; ++frame)
            world->Step(kFrame);
        EXPECT_FALSE(sync->hitBurst->IsPlaying()) << "a burst, not a stream, while the flash holds";
        Show(figure, plain);
        Show(figure, sync->hitFlash);
        EXPECT_TRUE(sync->hitBurst->IsPlaying()) << "the next blow throws them again";
    }
}

TEST_F(TemplateFixture, GlowsKeepTheirLightThroughAHitWhileTheBodyFlashes) {
    engine::SceneObject& hero = Copy(rw::ObjectType::Mushroom);
    auto* variables = hero.GetComponent<rw::PlayerVariables>();
    ASSERT_TRUE(variables && variables->PowerParticle);
    variables->PowerParticle->Play();
    world->Step(kFrame);
    // The buff's ring of light and the glow round the hero's feet, each with its own light.
    auto* buff = variables->PowerParticle->Owner().Find("PowerLight")->GetComponent<engine::MeshRenderer>();
    auto* feet = hero.Find("HeroMark/HeroGlow")->GetComponent<engine::MeshRenderer>();
    auto* body = hero.GetComponent<rw::FigureLookSync>()->parts.front().Get();
    ASSERT_TRUE(buff && feet && body);
    const glm::vec3 buffGlow = buff->material.Emission(), feetGlow = feet->material.Emission();
    EXPECT_GT(buffGlow.r, 0.5f);
    EXPECT_GT(feetGlow.b, 0.3f);
    const glm::vec4 plain = body->material.Color();
    Show(hero, variables->HitColor);
    // A hero's flash brightens its own colours and adds no white: under steady harm it stays itself.
    EXPECT_GT(body->material.Color().r, plain.r * 1.2f) << "the body flashes";
    EXPECT_FLOAT_EQ(body->material.Color().r / plain.r, body->material.Color().b / plain.b);
    EXPECT_EQ(body->material.Emission(), glm::vec3(0.0f));
    EXPECT_EQ(buff->material.Emission(), buffGlow);
    EXPECT_EQ(feet->material.Emission(), feetGlow);
    EXPECT_TRUE(feet->Enabled());
}

TEST_F(TemplateFixture, BossWarningsAreSeeThroughAndKeepTheirRedThroughAHit) {
    for (rw::ObjectType kind : {rw::ObjectType::SkeletonBoss, rw::ObjectType::Eye, rw::ObjectType::Spider,
                                rw::ObjectType::EyeDemon, rw::ObjectType::Abdomination}) {
        SCOPED_TRACE(engine::EnumName(kind));
        engine::SceneObject& figure = Copy(kind);
        auto* boss = figure.GetComponent<rw::BossControllers>();
        ASSERT_TRUE(boss);
        std::vector<engine::SceneObject*> warnings{boss->launchIndicator.Get(), boss->laserWarning.Get(),
                                                   boss->indicatorTemplate.Get()};
        if (auto* abomination = figure.GetComponent<rw::AbdominationController>())
            for (auto& fall : abomination->particles)
                warnings.push_back(&fall->Owner());
        std::erase(warnings, nullptr);
        ASSERT_FALSE(warnings.empty()) << "every boss warns on the ground";
        for (engine::SceneObject* warning : warnings) {
            auto renderers = warning->GetComponentsInChildren<engine::MeshRenderer>(true);
            ASSERT_FALSE(renderers.empty()) << warning->Name();
            std::vector<glm::vec4> colours;
            for (auto* renderer : renderers) {
                EXPECT_TRUE(renderer->material.IsTransparent()) << warning->Name() << " hides what stands in it";
                colours.push_back(renderer->material.Color());
            }
            Show(figure, rw::hitFlashMaterial());
            for (size_t i = 0; i < renderers.size(); ++i)
                EXPECT_EQ(renderers[i]->material.Color(), colours[i]) << warning->Name() << " flashes with the body";
        }
    }
}

} // namespace

namespace {

TEST(CharacterSounds, EveryClipNamedInTheTuningHasARecipe) {
    const auto sounds = rw::characterSounds();
    const rw::CharacterTuning tuning = rw::CharacterTuning::Load();
    auto check = [&](const std::string& kind, const rw::HumanoidSettings& s) {
        for (const rw::AssetRef* clip :
             {&s.InitializeSound, &s.AttackStartSound, &s.AttackEndSound, &s.UltiSound, &s.DeadSound})
            if (!clip->empty()) {
                EXPECT_TRUE(sounds.count(*clip)) << kind << " names " << *clip;
            }
    };
    for (const auto& [kind, hero] : tuning.heroes)
        check(kind, hero);
    for (const auto& [kind, enemy] : tuning.enemies)
        check(kind, enemy);
}

} // namespace
