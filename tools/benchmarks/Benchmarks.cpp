// The game's speed figures: a battle frame at 200 and 2000 enemies, the bare crowd they are measured
// against, a drawn frame, a portal's map rebuild and the start-up. Each frame figure is reported as
// its median and 99th percentile in milliseconds besides the library's mean.
#include "BattleStage.h"

#include "battlefield/maps/MapGenerator.h"
#include "characters/squad/SquadManager.h"
#include "core/flow/GameManager.h"
#include "engine/audio/synth/ClipBaker.h"
#include "engine/navigation/CrowdYardstick.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "menus/economy/StatsManager.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <malloc.h>
#include <memory>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kGoalCircleRadius = 6.0f; // world units the squad's stand-in goal circles at
constexpr float kGoalTurnsPerSecond = 0.05f;
constexpr float kHordeRingRadius = 18.0f;
constexpr glm::vec2 kMiddleCard{270.0f, 470.0f}; // view pixels of the card pick's middle card

// The resident memory of this process in megabytes, as the system counts it.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0.0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0.0;
}

// The heap this process holds in use, in megabytes: what the resident size would be without the
// allocator's kept free blocks, so that a leak and a fragmented heap tell apart.
double HeapInUseMegabytes() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void Report(benchmark::State& state, const std::vector<double>& frames) {
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
}

// One stage per horde size, built once: a new scene per benchmark run would measure its loading.
// It is ended before the program's own statics, which its world still uses.
std::unique_ptr<BattleStage> stage;
int stageSize = -1;

BattleStage& Stage(int enemies) {
    if (!stage || stageSize != enemies) {
        stage.reset();
        stage = std::make_unique<BattleStage>(enemies);
        stageSize = enemies;
    }
    return *stage;
}

void BattleFrame(benchmark::State& state) {
    BattleStage& stage = Stage(static_cast<int>(state.range(0)));
    std::vector<double> frames;
    for (auto _ : state) {
        stage.KeepFighting();
        auto start = Clock::now();
        stage.Frame();
        double ms = Milliseconds(Clock::now() - start);
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    Report(state, frames);
    state.counters["rss_mb"] = ResidentMegabytes();
    state.counters["enemies"] = stage.LiveEnemies();
    state.counters["heroes"] = stage.Heroes();
}

void CrowdOnly(benchmark::State& state) {
    BattleStage& stage = Stage(static_cast<int>(state.range(0)));
    auto& navigation = stage.Driver().World().Get<engine::NavigationSystem>();
    glm::vec3 centre = stage.Game().SquadManager ? stage.Game().SquadManager->Owner().Position() : glm::vec3(0.0f);
    engine::CrowdYardstick::Agents agents;
    agents.count = static_cast<int>(state.range(0));
    engine::CrowdYardstick crowd(navigation, agents, centre, kHordeRingRadius);
    std::vector<double> frames;
    float clock = 0.0f;
    for (auto _ : state) {
        clock += kFrameSeconds;
        float angle = glm::two_pi<float>() * kGoalTurnsPerSecond * clock;
        glm::vec3 goal = centre + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * kGoalCircleRadius;
        auto start = Clock::now();
        crowd.Step(goal, kFrameSeconds);
        double ms = Milliseconds(Clock::now() - start);
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    Report(state, frames);
    state.counters["agents"] = crowd.AgentCount();
}

void DrawFrame(benchmark::State& state) {
    BattleStage& stage = Stage(static_cast<int>(state.range(0)));
    auto& renderer = stage.Driver().World().Get<engine::RenderSystem>();
    renderer.captureSamples = 0; // the game's own frame, not a smoothed screenshot
    std::vector<double> frames;
    for (auto _ : state) {
        stage.KeepFighting();
        stage.Frame();
        auto start = Clock::now();
        engine::Image frame = stage.Driver().Screenshot(); // drawn and read back: finished
        double ms = Milliseconds(Clock::now() - start);
        benchmark::DoNotOptimize(frame);
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    Report(state, frames);
    state.counters["rss_mb"] = ResidentMegabytes();
    state.counters["draw_calls"] = renderer.LastStats().drawCalls;
    state.counters["mesh_calls"] = renderer.LastStats().meshDrawCalls;
    state.counters["overlay_calls"] = renderer.LastStats().overlayDrawCalls;
    state.counters["triangles"] = renderer.LastStats().triangles;
}

void MapRebuild(benchmark::State& state) {
    BattleStage& stage = Stage(200);
    rw::MapGenerator* maps = stage.Driver().World().FindObjectOfType<rw::MapGenerator>();
    if (!maps) {
        state.SkipWithError("no map generator in the scene");
        return;
    }
    constexpr int kLands = 5;
    int next = 0;
    std::vector<double> rebuilds;
    for (auto _ : state) {
        next = (next + 1) % kLands;
        auto start = Clock::now();
        maps->SelectMap(static_cast<rw::MapType>(next));
        stage.Frame(); // the mesh is rebuilt at the frame after the new map stands
        double ms = Milliseconds(Clock::now() - start);
        rebuilds.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
        stage.KeepFighting();
    }
    Report(state, rebuilds);
}

// Thirty runs, each started, fought for a while and left for the menu, with a scene load between:
// the memory after the last is compared with the memory after the first. The whole sound set is
// made first (it is made once, in the background, and would read as growth), and each run is paid
// for, so that every one of them fights.
void RunsAndReloads(benchmark::State& state) {
    constexpr int kRuns = 30;
    constexpr float kFightSeconds = 20.0f;
    constexpr int32_t kEnergyForARun = 20;
    stage.reset();
    for (auto _ : state) {
        BattleStage run(200);
        engine::synth::ClipBaker::Shared().WaitUntilIdle();
        double first = 0.0, firstHeap = 0.0;
        int fought = 0;
        for (int i = 0; i < kRuns; ++i) {
            auto start = Clock::now();
            if (auto* stats = run.Driver().World().FindObjectOfType<rw::StatsManager>()) {
                stats->currentEnergy = std::max(stats->currentEnergy, kEnergyForARun);
                stats->Save();
            }
            run.Driver().Preferences().SetInt("Restart", 1);
            run.Driver().Restart();
            run.Driver().RunFor(2.0f);
            run.Driver().Tap(kMiddleCard); // the first pick starts the fight
            run.Driver().Step(1);
            if (run.Game().IsGameStart()) ++fought;
            run.Driver().RunFor(kFightSeconds);
            run.Driver().World().LoadScene("GAME");
            run.Driver().RunFor(1.0f);
            state.SetIterationTime(Milliseconds(Clock::now() - start) / 1000.0);
            if (i == 0) first = ResidentMegabytes(), firstHeap = HeapInUseMegabytes();
        }
        state.counters["runs_fought"] = fought;
        state.counters["rss_first_mb"] = first;
        state.counters["rss_last_mb"] = ResidentMegabytes();
        state.counters["heap_first_mb"] = firstHeap;
        state.counters["heap_last_mb"] = HeapInUseMegabytes();
    }
}

// A returning player's start, from launch to the menu's first frame (a new player's first start
// opens the tutorial instead).
void Startup(benchmark::State& state) {
    constexpr const char* kReturningPlayer = R"({"TutorialCount":2,"AcceptTerm":true,"currentEnergy":20})";
    std::vector<double> starts;
    for (auto _ : state) {
        playtest::Driver driver;
        driver.Boot();
        driver.Preferences().SetString("SaveData", kReturningPlayer);
        driver.Preferences().Save();
        driver.Kill();
        auto start = Clock::now();
        driver.Boot();
        bool menu = driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, 10.0f);
        driver.Step(1); // the menu's first frame
        double ms = Milliseconds(Clock::now() - start);
        if (!menu) state.SkipWithError("the menu never came");
        starts.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    Report(state, starts);
}

BENCHMARK(BattleFrame)->Arg(200)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(CrowdOnly)->Arg(200)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(DrawFrame)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(MapRebuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(RunsAndReloads)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Startup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

void EndStage() {
    stage.reset();
}

} // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    bench::EndStage();
    benchmark::Shutdown();
    return 0;
}
