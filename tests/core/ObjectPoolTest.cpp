// The object pool's edge cases: missing kinds, limits, double returns, placement, duplicate entries.
#include "core/pool/ObjectPool.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

using namespace rw;
using engine::SceneObject;

namespace {

// Drives an object pool in a small world of its own, with an inactive object as the template to
// clone, and listens to the log to see what the pool reports. Build sets the entries, initializes
// the pool and then drops the messages so far, so a test sees only what its own calls caused. The
// duplicate entry test does these steps itself, because there the message from Initialize is the
// point. The log listener and the echo setting are reached through static calls, so TearDown puts
// both back.
struct PoolFixture : ::testing::Test {
    // Declared before the world that is built on it, so the world is destroyed first.
    engine::Host host;
    std::unique_ptr<engine::World> world;
    ObjectPool* pool = nullptr;
    SceneObject* knight = nullptr;
    std::vector<std::string> warnings;
    int listener = 0;

    void SetUp() override {
        world = std::make_unique<engine::World>(host);
        world->RegisterScene("GAME", [](engine::Scene&) {});
        world->LoadSceneNow("GAME");
        knight = &world->CreateObject("KnightTemplate");
        knight->SetActive(false);
        pool = &world->CreateObject("Pool").AddComponent<ObjectPool>();
        // The tests provoke warnings on purpose, and these should not fill the test output.
        engine::Log::SetEchoToStderr(false);
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view message) {
            // The level goes in front, so a test can tell a "warning: " from an "error: " by the
            // text alone.
            warnings.push_back(std::string(engine::LogLevelTag(level)) + ": " + std::string(message));
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener);
        engine::Log::SetEchoToStderr(true);
    }
    void Build(std::vector<ObjectPool::Pool> entries) {
        pool->Pools = std::move(entries);
        pool->Initialize();
        warnings.clear();
    }
    SceneObject* Spawn(ObjectType type = ObjectType::Knight) { return pool->SpawnFromPool(type, {}, {}); }
    // Only a direct child of the pool's own object counts, and a null object answers false.
    bool UnderPool(SceneObject* o) const { return o && o->Parent() == &pool->Owner(); }
};

} // namespace

TEST_F(PoolFixture, SpawnsFollowTheEntriesAndTheirLimits) {
    // Each step spawns (S) or returns the n-th spawned object (R n); the result is where the
    // object came from: the queue (Q), a new clone (N) or nothing (-); and the last line logged.
    struct Case {
        const char* name;
        int size;
        int maxSize;
        std::vector<std::string> steps;
        std::string results;
        std::string lastLog;
    };
    // Size is what is queued at the start, maxSize the limit on all objects made. With 2 and 3,
    // two spawns come from the queue, the third is a new clone and the fourth gets nothing:
    // "QQN-". A maxSize of 0 sets no limit. In the double return case a second queue entry would
    // show as "QQQ" in place of "QQN".
    const Case cases[] = {
        {"size 0 has no queue", 0, 100, {"S"}, "-", "warning: Havuzda Knight etiketiyle mevcut değil."},
        {"limit reached",
         2,
         3,
         {"S", "S", "S", "S"},
         "QQN-",
         "warning: Maksimum nesne sayısına ulaşıldı. Yeni nesne oluşturulmadı."},
        {"a return frees the queue",
         2,
         3,
         {"S", "S", "S", "S", "R 0", "S"},
         "QQN-Q",
         "warning: Maksimum nesne sayısına ulaşıldı. Yeni nesne oluşturulmadı."},
        {"no limit", 1, 0, {"S", "S", "S", "S", "S"}, "QNNNN", ""},
        {"returned twice is handed out once", 1, 100, {"S", "R 0", "R 0", "S", "S"}, "QQN", ""},
        {"the oldest return first", 2, 100, {"S", "S", "R 1", "R 0", "S"}, "QQQ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({{ObjectType::Knight, engine::Ref<SceneObject>(knight), c.size, c.maxSize}});
        std::vector<SceneObject*> spawned;
        std::vector<SceneObject*> queuedAtStart;
        // Asked before the brackets are used, because they would add an empty queue for a kind
        // that has none, as in the size 0 case.
        if (pool->PoolDictionary.contains(ObjectType::Knight))
            for (auto& r : pool->PoolDictionary[ObjectType::Knight])
                queuedAtStart.push_back(r.Get());
        std::string results;
        for (const std::string& step : c.steps) {
            if (step[0] == 'R') {
                // The number starts after the letter and the space. It counts only spawns that
                // gave an object, since a null is not kept.
                SceneObject* o = spawned.at(std::stoi(step.substr(2)));
                pool->ReturnToPool(ObjectType::Knight, *o);
                EXPECT_FALSE(o->ActiveSelf());
                EXPECT_TRUE(UnderPool(o));
                queuedAtStart.push_back(o); // came back: a queued object from now on
                continue;
            }
            SceneObject* o = Spawn();
            // Tells a reused object from a fresh clone by its address. An object returned twice
            // stands in this list twice, which does not change the answer.
            bool queued = std::find(queuedAtStart.begin(), queuedAtStart.end(), o) != queuedAtStart.end();
            results += !o ? '-' : queued ? 'Q' : 'N';
            if (o) {
                EXPECT_TRUE(o->ActiveSelf());
                // A clone made on demand joins the pool only when it is returned.
                if (!queued) {
                    EXPECT_FALSE(UnderPool(o));
                }
                spawned.push_back(o);
            }
        }
        EXPECT_EQ(results, c.results);
        // The last message stays even if a later spawn works: "a return frees the queue" ends with
        // a Q but still shows the warning from its fourth spawn.
        EXPECT_EQ(warnings.empty() ? "" : warnings.back(), c.lastLog);
        // Objects still out go back before the next case builds its own entries on the same pool.
        for (SceneObject* o : spawned)
            if (o->ActiveSelf()) pool->ReturnToPool(ObjectType::Knight, *o);
    }
}

TEST_F(PoolFixture, PlacesLocallyUnderAParentAndInTheWorldWithout) {
    Build({{ObjectType::Knight, engine::Ref<SceneObject>(knight), 2, 100}});
    SceneObject& parent = world->CreateObject("Parent");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    SceneObject* local = pool->SpawnFromPool(ObjectType::Knight, {0, 0, 1}, {0, 45, 0}, &parent);
    ASSERT_TRUE(local);
    EXPECT_EQ(local->Parent(), &parent);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(local->LocalPosition(), glm::vec3(0, 0, 1), 1e-4f)));
    // The parent is turned by 90 degrees, so one unit forward in its space is one unit along x in
    // the world: 10 + 1 = 11. The turns add up as well, 90 + 45 = 135.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(local->Position(), glm::vec3(11, 0, 0), 1e-4f)));
    EXPECT_NEAR(local->EulerAngles().y, 135.0f, 1e-3f);

    SceneObject* placed = pool->SpawnFromPool(ObjectType::Knight, {3, 4, 5}, {0, 30, 0});
    ASSERT_TRUE(placed);
    EXPECT_TRUE(UnderPool(placed)); // it stays where the pool keeps it
    EXPECT_TRUE(glm::all(glm::epsilonEqual(placed->Position(), glm::vec3(3, 4, 5), 1e-4f)));
    EXPECT_NEAR(placed->EulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(PoolFixture, DuplicateEntryIsLoggedAndSkipped) {
    SceneObject& other = world->CreateObject("OtherTemplate");
    // The two entries differ in template, size and limit, so the checks below can tell which one
    // was used.
    pool->Pools = {{ObjectType::Knight, engine::Ref<SceneObject>(knight), 1, 1},
                   {ObjectType::Knight, engine::Ref<SceneObject>(&other), 3, 100}};
    pool->Initialize();
    ASSERT_FALSE(warnings.empty());
    // Searching backwards from position 0 can match only at the very start, so this compares the
    // beginning of the message and ignores the rest.
    EXPECT_EQ(warnings.back().rfind("error: Havuzda Knight", 0), 0u) << warnings.back();
    EXPECT_EQ(pool->PoolDictionary[ObjectType::Knight].size(), 1u);
    EXPECT_TRUE(Spawn());
    EXPECT_EQ(Spawn(), nullptr); // the first entry's limit of 1 stands
}

TEST_F(PoolFixture, UnknownKindsAndMissingTemplatesAnswerNull) {
    // The Dog entry asks for two objects but has no template to make them from.
    Build({{ObjectType::Knight, engine::Ref<SceneObject>(knight), 1, 100}, {ObjectType::Dog, nullptr, 2, 100}});
    EXPECT_EQ(Spawn(ObjectType::Dog), nullptr); // counted, but no queue
    EXPECT_EQ(warnings.back(), "warning: Havuzda Dog etiketiyle mevcut değil.");
    SceneObject& stray = world->CreateObject("Stray");
    pool->ReturnToPool(ObjectType::Spider, stray);
    EXPECT_EQ(warnings.back(), "warning: Havuz Spider etiketiyle mevcut değil.");
    // Returning a kind the pool does not know leaves the object as it was: still active and still
    // without a parent.
    EXPECT_TRUE(stray.ActiveSelf());
    EXPECT_EQ(stray.Parent(), nullptr);
    // The queue is empty and the template is gone: no clone can be made.
    ASSERT_TRUE(Spawn());
    world->Destroy(*knight);
    // A frame runs after Destroy, so that the spawn below meets a template that is really gone.
    world->Step(0.016f);
    EXPECT_EQ(Spawn(), nullptr);
    EXPECT_EQ(warnings.back().rfind("error: Havuzda Knight", 0), 0u) << warnings.back();
}
