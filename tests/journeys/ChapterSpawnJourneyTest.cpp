// Every chapter of the wave table, played in the real game scene, brings the kinds it names, at
// their levels, each as its own figure from the pool: none is missing a template.
#include "BattleJourney.h"

#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/waves/WaveManager.h"
#include "characters/enemies/EnemyController.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

using namespace battlejourney;
using rw::ObjectType;

constexpr int kChapters = 20;
constexpr float kSpawnEffectSeconds = 2.0f; // a batch's last enemy rises from the ground
constexpr float kCardSeconds = 2.0f;        // a level-up pause: the offer opens and is taken

// Kills the oldest quarter of the field once it comes within a batch of its limit.
void ThinTheHorde(rw::EnemyManager& registry) {
    constexpr int kBatch = 20;
    if (static_cast<int>(registry.enemies.size()) < registry.Max - kBatch) return;
    std::vector<engine::Ref<rw::EnemyController>> oldest(registry.enemies.begin(),
                                                         registry.enemies.begin() + registry.Max / 4);
    for (auto& enemy : oldest)
        if (enemy && enemy->Owner().ActiveInHierarchy() && enemy->isSpawned)
            enemy->ReceiveDamage(enemy->health + 1.0f, rw::AttackType::Default, 0.0f, 0, false);
}

struct ChapterJourney : ::testing::TestWithParam<int> {};

TEST_P(ChapterJourney, TheChapterBringsEveryKindItNames) {
    const int chapter = GetParam();
    playtest::Driver driver;
    rw::GameManager* game = BootRevivedRun(driver, chapter);
    if (!game) return;
    AddHeroes({ObjectType::Mushroom});

    const rw::WaveSettings& wave = game->WaveManager->WaveSettingsArray.at(static_cast<size_t>(chapter));
    std::map<ObjectType, int> named; // kind -> level
    float longest = 0.0f, batchLoad = 0.0f;
    const float frame = driver.World().Time().deltaTime;
    for (const auto& row : wave.Enemies) {
        named[row.EnemyType] = row.Level;
        longest = std::max(longest, row.SpawnForce ? 0.0f : row.SpawnTime);
        batchLoad += static_cast<float>(row.SpawnCount) * frame / row.SpawnTime;
    }
    // The timers stand still while a batch is made one enemy a frame, so a busy chapter's later
    // kinds come that much later.
    ASSERT_LT(batchLoad, 1.0f) << "the batches leave the timers time to run";
    const float due = longest / (1.0f - batchLoad) + kSpawnEffectSeconds + 1.0f;
    // The squad stands and spares the horde, so that the field fills as the chapter has it; when the
    // field is near its limit the oldest fall, as a real squad would thin them, and the level-up
    // offers their orbs bring are taken, their pauses not counted.
    std::map<ObjectType, int> seen;
    float running = 0.0f;
    auto look = [&] {
        KeepHeroesStanding(*game, true);
        if (!game->IsGameStart()) {
            TakeOfferedCard(driver);
            return false;
        }
        running += driver.World().Time().deltaTime;
        for (auto& enemy : game->EnemyManager->enemies)
            if (enemy && enemy->Owner().ActiveInHierarchy() && enemy->isSpawned)
                seen[enemy->GetObjectType()] = enemy->level;
        ThinTheHorde(*game->EnemyManager);
        return std::ranges::all_of(named, [&](const auto& kind) { return seen.contains(kind.first); }) || running > due;
    };
    driver.RunUntil(look, due + 10 * kCardSeconds);
    for (const auto& [kind, level] : named) {
        SCOPED_TRACE(engine::EnumName(kind));
        ASSERT_TRUE(seen.contains(kind)) << "chapter " << chapter << " brought no " << engine::EnumName(kind);
        EXPECT_EQ(seen[kind], level);
    }
    EXPECT_EQ(driver.Errors(), 0) << (driver.ErrorLines().empty() ? "" : driver.ErrorLines().front());
}

INSTANTIATE_TEST_SUITE_P(WaveTable, ChapterJourney, ::testing::Range(0, kChapters),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param); });

} // namespace
