// The kit's rigs: every clip keys parts that exist, dressing reaches every part, and the
// standard states play with their strike event once per swing.
#include "content/kit/rigs/BlobRig.h"
#include "content/kit/rigs/BossRig.h"
#include "content/kit/rigs/FloaterRig.h"
#include "content/kit/rigs/QuadrupedRig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipEventReceiver.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <set>

using namespace engine;
using namespace rw;

namespace {

// Puts five rig builders through the same two tests, using one table that pairs each builder with
// the clips made for it. The first test builds a figure with a dresser that records the parts it
// is handed, then looks up the path of every curve in that figure. The second builds the figure
// undressed, adds a component that counts strike events, and steps the world while an animator
// plays the attack and the death. The fixture gives each test its own host and world, with a scene
// loaded for the figures to stand in.
struct Striker : Component, ClipEventReceiver {
    RW_COMPONENT(Striker)
    int strikes = 0;
    // The result says whether the name is known here: the two skill events are accepted without
    // being counted, and any name other than those three returns false.
    bool OnClipEvent(std::string_view name) override {
        if (name != "ApplyAttackEvent") return name == "SkillEffect" || name == "SkillDoneEvent";
        ++strikes;
        return true;
    }
};

struct Kind {
    const char* name;
    std::function<Rig(SceneObject&, const PartDresser&)> build;
    std::function<FigureClips()> clips;
};

// Both lambdas of a row must describe the same figure: the floater takes its two eyes in the build
// and again in the clips, so changing one means changing the other.
std::vector<Kind> Kinds() {
    return {
        {"biped", [](SceneObject& f, const PartDresser& d) { return bipedRig(f, {}, d); }, [] { return bipedClips(); }},
        {"quadruped", [](SceneObject& f, const PartDresser& d) { return quadrupedRig(f, {}, d); },
         [] { return quadrupedClips(); }},
        {"blob", [](SceneObject& f, const PartDresser& d) { return blobRig(f, {}, d); }, [] { return blobClips(); }},
        {"floater", [](SceneObject& f, const PartDresser& d) { return floaterRig(f, {.eyes = 2}, d); },
         [] { return floaterClips({.eyes = 2}); }},
        {"boss", [](SceneObject& f, const PartDresser& d) { return bossRig(f, {}, d); }, [] { return bossClips(); }},
    };
}

struct RigFixture : ::testing::Test {
    Host host;
    std::unique_ptr<World> world;
    void SetUp() override {
        world = std::make_unique<World>(host);
        world->RegisterScene("A", [](Scene&) {});
        world->LoadSceneNow("A");
    }
};

TEST_F(RigFixture, ClipsKeyOnlyPartsThatExistAndDressingReachesEveryPart) {
    for (const Kind& kind : Kinds()) {
        SceneObject& figure = world->CreateObject(kind.name);
        std::set<std::string> dressed;
        Rig rig = kind.build(figure, [&](SceneObject& part, const RigPart& d) {
            EXPECT_EQ(part.Name(), d.name);
            // `second` is false when the name is already in the set, so a part dressed twice fails
            // here; the size check after the build then catches a part left out.
            EXPECT_TRUE(dressed.insert(d.name).second) << kind.name << " dresses " << d.name << " twice";
        });
        EXPECT_EQ(dressed.size(), rig.parts.size()) << kind.name;
        FigureClips c = kind.clips();
        for (auto& clip : {c.idle, c.walk, c.run, c.attack, c.skill, c.hit, c.death})
            for (auto& curve : clip->Curves())
                EXPECT_NE(figure.Find(curve.path), nullptr)
                    << kind.name << " " << clip->Name() << " keys " << curve.path;
    }
}

TEST_F(RigFixture, BareRigsPlayTheStandardStatesAndStrikeOncePerSwing) {
    for (const Kind& kind : Kinds()) {
        SceneObject& figure = world->CreateObject(kind.name);
        // An empty dresser is passed, so the builder must cope without one.
        kind.build(figure, {});
        auto& striker = figure.AddComponent<Striker>();
        FigureClips clips = kind.clips();
        auto& animator = figure.AddComponent<Animator>(figureController(clips));
        animator.SetFloat("Speed", 2.0f);
        world->Step(0.1f);
        EXPECT_EQ(animator.CurrentState(), "Movement");
        animator.Play("Attack");
        animator.SetFloat("AttackSpeed", 2.0f);
        const float swing = clips.attack->Length() / 2.0f;
        // At AttackSpeed 2 a one-second clip would swing in 0.5 s, and the loop would take 30
        // steps of 0.05 s, three swings in all. The 0.01 taken off the limit keeps rounding in `t`
        // from adding a step that runs into a fourth swing.
        for (float t = 0.0f; t < swing * 3.0f - 0.01f; t += 0.05f)
            world->Step(0.05f);
        EXPECT_EQ(striker.strikes, 3) << kind.name;
        animator.Play("Die");
        // Sixty steps of 0.05 s are three seconds, so each death clip must reach its end within
        // that time.
        for (int i = 0; i < 60; ++i)
            world->Step(0.05f);
        EXPECT_GE(animator.NormalizedTime(), 1.0f) << kind.name;
    }
}

} // namespace
