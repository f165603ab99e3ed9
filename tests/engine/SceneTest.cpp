// The object model: activation order, references, cloning and destruction.
#include "engine/platform/Host.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Recorder : Component {
    RW_COMPONENT(Recorder)
    Recorder() : Component(Ticks::Update) {}
    std::vector<std::string>* log = nullptr;
    std::string tag;
    Ref<SceneObject> link;
    Ref<Recorder> peer;
    void Note(const char* what) {
        if (log) log->push_back(tag + ":" + what);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct WorldFixture : ::testing::Test {
    std::vector<std::string> log;
    Host host;
    std::unique_ptr<World> world;
    void SetUp() override {
        world = std::make_unique<World>(host);
        world->RegisterScene("A", [](Scene&) {});
        world->LoadSceneNow("A");
    }
};

TEST_F(WorldFixture, HooksRunInsideActivationAndStartBeforeNextFrame) {
    SceneObject& o = world->CreateObject("o");
    auto& r = o.AddComponent<Recorder>();
    r.log = &log;
    r.tag = "r";
    // Awake ran before the log was set; what follows is what a player-facing change does.
    o.SetActive(false);
    o.SetActive(true);
    world->Step(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"r:disable", "r:enable", "r:start", "r:update"}));
    o.SetActive(true); // the same state does nothing
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(WorldFixture, DestroyedObjectReadsEmptyAndThrowsOnUse) {
    SceneObject& o = world->CreateObject("o");
    Ref<SceneObject> ref(o);
    world->Destroy(o);
    EXPECT_TRUE(ref); // destruction waits for the frame's end
    world->Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Name(), DeadReference);
}

TEST_F(WorldFixture, CloneRedirectsInsideReferencesAndKeepsOutsideOnes) {
    SceneObject& outside = world->CreateObject("outside");
    SceneObject& root = world->CreateObject("root");
    SceneObject& child = world->CreateObject("child", &root);
    auto& a = root.AddComponent<Recorder>();
    auto& b = child.AddComponent<Recorder>();
    a.link = child;
    a.peer = b;
    b.link = outside;
    SceneObject& copy = world->Instantiate(root);
    auto* ca = copy.GetComponent<Recorder>();
    auto* cb = copy.Child(0).GetComponent<Recorder>();
    ASSERT_TRUE(ca && cb);
    EXPECT_EQ(ca->link.Get(), &copy.Child(0));
    EXPECT_EQ(ca->peer.Get(), cb);
    EXPECT_EQ(cb->link.Get(), &outside);
    EXPECT_EQ(a.peer.Get(), &b);
}

struct Stepper : Component {
    RW_COMPONENT(Stepper)
    int steps = 0;
    bool stopSelf = false;
    Routine Count() {
        for (;;) {
            ++steps;
            if (stopSelf && steps == 2) StopRoutine("count");
            co_await Wait(0.1f);
        }
    }
};

TEST_F(WorldFixture, RoutineRunsFirstStepAtOnceAndCanStopItself) {
    SceneObject& o = world->CreateObject("o");
    auto& s = o.AddComponent<Stepper>();
    s.stopSelf = true;
    s.StartRoutine("count", s.Count());
    EXPECT_EQ(s.steps, 1);
    for (int i = 0; i < 30; ++i)
        world->Step(0.05f);
    EXPECT_EQ(s.steps, 2);
    EXPECT_FALSE(s.IsRoutineRunning("count"));
}

TEST_F(WorldFixture, DeactivationEndsRoutinesForGood) {
    SceneObject& o = world->CreateObject("o");
    auto& s = o.AddComponent<Stepper>();
    s.StartRoutine("count", s.Count());
    o.SetActive(false);
    o.SetActive(true);
    for (int i = 0; i < 10; ++i)
        world->Step(0.05f);
    EXPECT_EQ(s.steps, 1);
}

} // namespace
