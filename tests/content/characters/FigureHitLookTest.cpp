// A hit lands visibly: the body's flash throws the figure's sparks once per blow, and an effect's
// own lit pieces (a buff's ring of light) keep their glow instead of taking the body's look.
#include "characters/base/CharacterRenderer.h"
#include "characters/heroes/PlayerVariables.h"
#include "content/characters/CharacterPool.h"
#include "content/characters/FigureLook.h"
#include "content/characters/FigureLookSync.h"
#include "engine/platform/Host.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

// Runs a small world at a fixed sixtieth of a second and watches what a change of body material
// does to a figure copied from the character templates. The material is swapped on the figure's
// FigureLookSync, one frame is stepped, and only then are the spark burst or the buff's light
// read. The sparks answer to a change of look, so the order of plain, flash, plain, flash is part
// of what is tested.
constexpr float kFrame = 1.0f / 60.0f;

struct FigureHitLookTest : ::testing::Test {
    engine::Host host;
    std::unique_ptr<engine::World> world;
    std::vector<rw::ObjectPool::Pool> entries;
    void SetUp() override {
        world = std::make_unique<engine::World>(host);
        world->RegisterScene("A", [](engine::Scene&) {});
        world->LoadSceneNow("A");
        engine::SceneObject& holder = world->CreateObject("Templates");
        holder.SetActive(false);
        entries = rw::characterPoolEntries(holder, rw::CharacterTuning::Load());
    }
    // The first entry of the kind is copied. A kind with no template throws, which fails the test
    // at once instead of handing back a reference to nothing.
    engine::SceneObject& Copy(rw::ObjectType kind) {
        for (const auto& entry : entries)
            if (entry.Type == kind) {
                engine::SceneObject& copy = world->Instantiate(*entry.Template);
                // Switched on here, so the copy runs whatever the template's own active flag was.
                copy.SetActive(true);
                return copy;
            }
        throw std::runtime_error("no template");
    }
    void Show(engine::SceneObject& figure, const rw::CharacterMaterialPtr& material) {
        figure.GetComponent<rw::FigureLookSync>()->body->material = material;
        world->Step(kFrame);
    }
};

TEST_F(FigureHitLookTest, EachFlashThrowsTheSparksOnce) {
    for (rw::ObjectType kind : {rw::ObjectType::Skeleton, rw::ObjectType::Mushroom}) {
        engine::SceneObject& figure = Copy(kind);
        SCOPED_TRACE(figure.Name());
        // A frame in the plain look comes first, so that the flash below is a change and not the
        // figure's starting look.
        world->Step(kFrame);
        auto* sync = figure.GetComponent<rw::FigureLookSync>();
        ASSERT_TRUE(sync && sync->hitBurst);
        rw::CharacterMaterialPtr plain = sync->body->material;
        EXPECT_FALSE(sync->hitBurst->IsPlaying()) << "no sparks before a blow";
        Show(figure, rw::hitFlashMaterial());
        EXPECT_TRUE(sync->hitBurst->IsPlaying());
        // Thirty frames are half a second with the flash material still set, by which time the
        // burst must have ended.
        for (int frame = 0; frame < 30; ++frame)
            world->Step(kFrame);
        EXPECT_FALSE(sync->hitBurst->IsPlaying()) << "a burst, not a stream, while the flash holds";
        // Without the return to the plain look the second flash would be the same material again,
        // and no new blow.
        Show(figure, plain);
        Show(figure, rw::hitFlashMaterial());
        EXPECT_TRUE(sync->hitBurst->IsPlaying()) << "the next blow throws them again";
    }
}

TEST_F(FigureHitLookTest, ABuffsLightKeepsItsGlowThroughAHit) {
    engine::SceneObject& hero = Copy(rw::ObjectType::Mushroom);
    auto* variables = hero.GetComponent<rw::PlayerVariables>();
    ASSERT_TRUE(variables && variables->PowerParticle);
    variables->PowerParticle->Play();
    auto* light = variables->PowerParticle->Owner().Find("PowerLight")->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(light, nullptr);
    glm::vec3 glow = light->material.Emission();
    // A light that was dark from the start would pass the equality below without proving anything.
    EXPECT_GT(glow.r, 0.5f);
    Show(hero, rw::hitFlashMaterial());
    EXPECT_EQ(light->material.Emission(), glow);
    EXPECT_NE(light->material.Blend(), engine::BlendMode::Opaque);
}

} // namespace
