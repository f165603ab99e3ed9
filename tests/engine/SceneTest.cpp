// The object model: activation order, references, cloning and destruction.
#include "engine/platform/Host.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Writes its tag and the hook's name to a shared log, so a test can compare the exact order of
// calls as a list of strings. The link and peer fields give the cloning test one reference to an
// object and one to a component.
struct Recorder : Component {
    RW_COMPONENT(Recorder)
    Recorder() : Component(Ticks::Update) {}
    std::vector<std::string>* log = nullptr;
    std::string tag;
    Ref<SceneObject> link;
    Ref<Recorder> peer;
    void Note(const char* what) {
        // Without a log the hook passes silently. This covers the hooks that run inside
        // AddComponent, before a test has had a chance to set the fields.
        if (log) log->push_back(tag + ":" + what);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// The log is declared before the world and so outlives it: a recorder hook that runs while the
// world is torn down still has a live vector to write to.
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
    // No frame has passed yet, so Start is still due. It therefore appears after this enable, in
    // the step, and just ahead of the first update.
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
    // An emptied reference can be tested like a null pointer, but going through it throws instead
    // of reaching the destroyed object.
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
    // Child lies inside the copied tree, so the copy's link and peer must lead to the copied child
    // and its recorder. The object named outside is not part of that tree, so the copied child
    // goes on pointing at the original.
    SceneObject& copy = world->Instantiate(root);
    auto* ca = copy.GetComponent<Recorder>();
    auto* cb = copy.Child(0).GetComponent<Recorder>();
    ASSERT_TRUE(ca && cb);
    EXPECT_EQ(ca->link.Get(), &copy.Child(0));
    EXPECT_EQ(ca->peer.Get(), cb);
    EXPECT_EQ(cb->link.Get(), &outside);
    // Redirecting must touch the copy alone; the source still refers to its own child's recorder.
    EXPECT_EQ(a.peer.Get(), &b);
}

struct Stepper : Component {
    RW_COMPONENT(Stepper)
    int steps = 0;
    bool stopSelf = false;
    // The count goes up before the wait, so starting the routine already gives one step. The loop
    // has no end of its own: it runs until it is stopped by name or its object is deactivated.
    Routine Count() {
        for (;;) {
            ++steps;
            // The name must match the one given to StartRoutine. The call does not leave the
            // function: the body runs on to the wait below and is not resumed from there, which
            // holds steps at 2.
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
    // The 30 frames make 1.5 seconds, time for many more waits of 0.1, so a count of 2 shows that
    // the stop took effect.
    EXPECT_EQ(s.steps, 2);
    EXPECT_FALSE(s.IsRoutineRunning("count"));
}

TEST_F(WorldFixture, RestartingARoutineLeavesOnlyTheNewOneOfItsName) {
    SceneObject& o = world->CreateObject("o");
    auto& twice = o.AddComponent<Stepper>();
    twice.StartRoutine("count", twice.Count());
    twice.StartRoutine("count", twice.Count());
    auto& once = o.AddComponent<Stepper>();
    // This runs a third first step, so twice.steps is 3 here, while once starts at 1 on the next
    // line.
    twice.RestartRoutine("count", twice.Count());
    once.StartRoutine("count", once.Count());
    for (int i = 0; i < 10; ++i)
        world->Step(0.05f);
    // If n waits end during the half second, twice reaches 3 + n and once 1 + n. An earlier
    // routine still running would add its own steps and break the equality. Comparing the two also
    // avoids fixing n, which depends on how the frame times round.
    EXPECT_EQ(twice.steps - 2, once.steps); // the two first steps, then one routine's pace
    EXPECT_TRUE(twice.IsRoutineRunning("count"));
}

TEST_F(WorldFixture, DeactivationEndsRoutinesForGood) {
    SceneObject& o = world->CreateObject("o");
    auto& s = o.AddComponent<Stepper>();
    s.StartRoutine("count", s.Count());
    o.SetActive(false);
    o.SetActive(true);
    for (int i = 0; i < 10; ++i)
        world->Step(0.05f);
    // The single step is the one taken inside StartRoutine. Activating the object again neither
    // resumes the routine nor starts it anew.
    EXPECT_EQ(s.steps, 1);
}

} // namespace

// Poses are cached and marked stale lazily; every order of writes and reads must still give the
// pose the hierarchy describes, and the version moves only when a pose may have changed.
TEST_F(WorldFixture, WorldPosesFollowEveryOrderOfWritesAndReads) {
    SceneObject& parent = world->CreateObject("parent");
    SceneObject& child = world->CreateObject("child", &parent);
    SceneObject& leaf = world->CreateObject("leaf", &child);
    child.SetLocalPosition({0, 1, 0});
    leaf.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(leaf.Position(), glm::vec3(0, 1, 1));

    struct Step {
        SceneObject* written;
        glm::vec3 to;
        SceneObject* readBetween; // read (and so refreshed) before the next write, or null
    };
    const Step steps[] = {
        {&parent, {1, 0, 0}, nullptr}, {&child, {0, 2, 0}, nullptr}, // a write below a stale parent
        {&parent, {2, 0, 0}, &child},  {&parent, {3, 0, 0}, &leaf},  // a write above refreshed parts
        {&parent, {5, 0, 0}, &leaf},   {&parent, {3, 0, 0}, &child}, // and again, once they were read
        {&leaf, {0, 0, 3}, &parent},   {&child, {0, 4, 0}, nullptr},
    };
    for (const Step& step : steps) {
        step.written->SetLocalPosition(step.to);
        // The read is made for its effect on the cached poses, and its result is dropped.
        if (step.readBetween) step.readBetween->Position();
    }
    // The last writes leave the parent at x = 3, the child at y = 4 and the leaf at z = 3. With no
    // rotation or scale set so far, the offsets simply add up.
    EXPECT_EQ(leaf.Position(), glm::vec3(3, 4, 3));

    uint64_t version = leaf.PoseVersion();
    child.SetLocalPosition({0, 4, 0});
    // The quaternion takes w first, so this is the identity, which the leaf already has. The line
    // above likewise repeats the child's current position.
    leaf.SetLocalRotation(glm::quat(1, 0, 0, 0));
    EXPECT_EQ(leaf.PoseVersion(), version) << "writing the pose it has changes nothing";
    parent.SetLocalScale(glm::vec3(2.0f));
    EXPECT_NE(leaf.PoseVersion(), version);
    // The scale doubles the offsets below the parent: the child's 4 becomes 8 and the leaf's 3
    // becomes 6, while x stays 3.
    EXPECT_EQ(leaf.Position(), glm::vec3(3, 8, 6)); // the parent's own place is not scaled
}

TEST_F(WorldFixture, FindObjectOfTypeGivesTheFirstActiveOneInSceneOrder) {
    SceneObject& hidden = world->CreateObject("hidden");
    hidden.AddComponent<Recorder>().tag = "hidden";
    hidden.SetActive(false);
    SceneObject& first = world->CreateObject("first");
    SceneObject& nested = world->CreateObject("nested", &first);
    nested.AddComponent<Recorder>().tag = "nested";
    world->CreateObject("second").AddComponent<Recorder>().tag = "second";
    ASSERT_NE(world->FindObjectOfType<Recorder>(), nullptr);
    // The hidden object was created first but is inactive. Nested comes before second because a
    // root's children are visited ahead of the next root.
    EXPECT_EQ(world->FindObjectOfType<Recorder>()->tag, "nested");
    EXPECT_EQ(world->FindObjectOfType<Recorder>(), world->FindObjectsOfType<Recorder>().front());
    // Nested is not switched off itself; it drops out of the search because its parent is
    // inactive.
    first.SetActive(false);
    EXPECT_EQ(world->FindObjectOfType<Recorder>()->tag, "second");
}
