// The game's sound set: every clip a tuning table names exists, effects are audible and never
// clip, music and ambient loops join their own start without a click, and a full battle through
// the real audio manager and mixer is loud but unclipped, with the volume sliders acting on it.
#include "content/sound/AudioRig.h"
#include "content/sound/SoundCatalogue.h"
#include "core/events/EventManager.h"
#include "core/events/PortalArgs.h"
#include "core/presentation/AudioManager.h"
#include "core/presentation/SoundBank.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/synth/ClipBaker.h"
#include "engine/audio/synth/RecipeRenderer.h"
#include "engine/audio/synth/ScoreRenderer.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <set>

using namespace rw;

namespace {

// Full scale, which no sample of the mix may reach.
constexpr float kFullScale = 1.0f;
// A seam jump is a click when it stands out of the signal's own movement near the seam; a smooth
// tone moves little from sample to sample, noise a lot.
constexpr float kSeamTolerance = 0.01f;
constexpr size_t kSeamNeighbourhoodFrames = 256;
// Quieter than this over a second of a battle is as good as silent.
constexpr float kAudibleRms = 0.03f;
constexpr int kBlockFrames = engine::kAudioSampleRate / 60;

std::set<std::string> CatalogueNames() {
    std::set<std::string> names;
    for (const auto& list : {sound::InterfaceSounds(), sound::BattleSounds(), sound::SkillSounds()})
        for (const auto& effect : list)
            EXPECT_TRUE(names.insert(effect.name).second) << effect.name << " twice";
    for (const auto& list : {sound::MusicScores(), sound::AmbientLoops()})
        for (const auto& loop : list)
            EXPECT_TRUE(names.insert(loop.name).second) << loop.name << " twice";
    return names;
}

// Every text under a key that names sound: "AttackSound", "rainSound", "bombBlowClip", "MenuMusics", ...
void CollectSoundNames(const nlohmann::json& node, bool underSoundKey, const std::string& path,
                       std::vector<std::pair<std::string, std::string>>& out) {
    static const std::regex soundKey("(Sound|sound|Clip|clip|Music|Musics|Ambient)$");
    if (node.is_object()) {
        for (const auto& [key, value] : node.items())
            CollectSoundNames(value, std::regex_search(key, soundKey), path + "." + key, out);
    } else if (node.is_array()) {
        for (const auto& item : node)
            CollectSoundNames(item, underSoundKey, path + "[]", out);
    } else if (node.is_string() && underSoundKey && !node.get<std::string>().empty()) {
        out.emplace_back(path, node.get<std::string>());
    }
}

float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

float Rms(std::span<const float> samples) {
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// The step from a loop's last frame to its first, in one channel of interleaved stereo.
float SeamJump(const std::vector<float>& stereo, size_t channel) {
    return std::abs(stereo[channel] - stereo[stereo.size() - 2 + channel]);
}

// The largest step between neighbouring frames just before and just after the seam.
float LargestStepNearSeam(const std::vector<float>& stereo, size_t channel) {
    size_t frames = stereo.size() / 2;
    float largest = 0.0f;
    for (size_t i = 1; i < kSeamNeighbourhoodFrames; ++i) {
        largest = std::max(largest, std::abs(stereo[i * 2 + channel] - stereo[(i - 1) * 2 + channel]));
        size_t end = frames - i;
        largest = std::max(largest, std::abs(stereo[end * 2 + channel] - stereo[(end - 1) * 2 + channel]));
    }
    return largest;
}

} // namespace

TEST(GameSoundsTest, EveryClipThatATuningTableNamesIsInTheSoundSet) {
    std::set<std::string> names = CatalogueNames();
    std::vector<std::pair<std::string, std::string>> used;
    for (const auto& entry : std::filesystem::directory_iterator(engine::FindAssetDir() / "tuning")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        CollectSoundNames(nlohmann::json::parse(file), false, entry.path().filename().string(), used);
    }
    ASSERT_FALSE(used.empty());
    for (const auto& [field, name] : used)
        EXPECT_TRUE(names.contains(name)) << field << " names '" << name << "', which is not in the sound set";
}

// The reward fly-in names its kinds as the currencies do, and experience as "XP": each has its sound.
TEST(GameSoundsTest, EveryRewardKindOfTheFlyInHasAPileSound) {
    std::ifstream file(engine::FindAssetDir() / "tuning" / "AudioSettings.json");
    const nlohmann::json settings = nlohmann::json::parse(file);
    std::set<std::string> kinds;
    for (const auto& row : settings.at("RewardPileSounds"))
        kinds.insert(row.at("RewardType").get<std::string>());
    for (const char* kind : {"Gold", "Energy", "Diamond", "XP"})
        EXPECT_TRUE(kinds.contains(kind)) << kind << " flies in without a sound";
}

TEST(GameSoundsTest, EffectsAreAudibleShortAndBelowFullScale) {
    for (const auto& list : {sound::InterfaceSounds(), sound::BattleSounds(), sound::SkillSounds()}) {
        for (const auto& effect : list) {
            SCOPED_TRACE(effect.name);
            std::vector<float> samples = engine::synth::RecipeRenderer::Render(effect.recipe);
            float seconds = static_cast<float>(samples.size()) / engine::kAudioSampleRate;
            EXPECT_GT(Peak(samples), 0.1f);
            EXPECT_LT(Peak(samples), kFullScale);
            // Short effects are dropped rather than played late; every effect must count as one.
            EXPECT_LE(seconds, engine::AudioMixer::kShortEffectSeconds);
        }
    }
}

TEST(GameSoundsTest, LoopsFitTheirBarsAndJoinTheirStartWithoutAClick) {
    for (const auto& list : {sound::MusicScores(), sound::AmbientLoops()}) {
        for (const auto& loop : list) {
            SCOPED_TRACE(loop.name);
            const engine::synth::Score& score = loop.score;
            float steps = static_cast<float>(score.bars * score.beatsPerBar * score.stepsPerBeat);
            for (const auto& note : score.melody)
                EXPECT_LT(note.step, steps);
            std::vector<float> stereo = engine::synth::ScoreRenderer::Render(score);
            ASSERT_EQ(stereo.size(), static_cast<size_t>(engine::synth::ScoreRenderer::LoopFrames(score)) * 2);
            EXPECT_LT(Peak(stereo), kFullScale);
            EXPECT_GT(Rms(stereo), 0.01f);
            for (size_t channel = 0; channel < 2; ++channel)
                EXPECT_LE(SeamJump(stereo, channel), LargestStepNearSeam(stereo, channel) + kSeamTolerance);
        }
    }
}

struct BattleMixTest : ::testing::Test {
    engine::Host host;
    std::unique_ptr<engine::World> world;
    AudioManager* audio = nullptr;

    void SetUp() override {
        engine::AudioDevice::SetEnabled(false);
        host.assetDir = engine::FindAssetDir();
        world = std::make_unique<engine::World>(host);
        world->RegisterScene("Battle", [this](engine::Scene&) { audio = &content::BuildAudioManager(); });
        world->LoadSceneNow("Battle");
        world->Step(1.0f / 60.0f);
        engine::synth::ClipBaker::Shared().WaitUntilIdle();
    }
    // Mixes `seconds` of the world's mixer, calling `each` before every block.
    std::vector<float> Record(float seconds, const std::function<void(int)>& each = {}) {
        std::vector<float> recording;
        std::vector<float> block(static_cast<size_t>(kBlockFrames) * 2);
        int blocks = static_cast<int>(seconds * engine::kAudioSampleRate / kBlockFrames);
        for (int b = 0; b < blocks; ++b) {
            if (each) each(b);
            world->Get<engine::AudioSystem>().Mixer().Mix(block);
            recording.insert(recording.end(), block.begin(), block.end());
        }
        return recording;
    }
};

TEST_F(BattleMixTest, AFullBattleIsLoudButNeverClipsAndTheSlidersTurnItDown) {
    EventManager::InvokeEvent(EventTypes::Portal, PortalArgs(MapType::Red, 0.0f));
    ASSERT_TRUE(audio->musicSource->IsPlaying());
    ASSERT_TRUE(audio->atmosphereSource->IsPlaying());
    // A horde: every block some enemies die, heroes swing and land blows, orbs are taken, and
    // now and then a bomb or a meteor goes off.
    const char* volley[] = {"enemy_die", "melee_swing", "melee_thud", "exp_orb", "gold_coin", "dog_attack"};
    auto horde = [&](int block) {
        for (const char* clip : volley)
            audio->PlaySoundEffect(clip);
        if (block % 20 == 0) audio->PlaySoundEffect("BombBlast");
        if (block % 45 == 0) audio->PlaySoundEffect("meteor_impact");
    };
    std::vector<float> battle = Record(4.0f, horde);
    EXPECT_GT(Rms(battle), kAudibleRms);
    EXPECT_LT(Peak(battle), kFullScale);

    std::vector<float> calm = Record(1.0f);
    EventManager::InvokeEvent(EventTypes::ChangeMusicVolume, FloatArgs(0.2f));
    EventManager::InvokeEvent(EventTypes::ChangeSoundVolume, FloatArgs(0.2f));
    std::vector<float> quiet = Record(1.0f);
    EXPECT_GT(Rms(calm), kAudibleRms);
    EXPECT_LT(Rms(quiet), Rms(calm) * 0.35f);

    EventManager::InvokeEvent(EventTypes::ChangeMusicOn, BoolArgs(false));
    EventManager::InvokeEvent(EventTypes::ChangeSoundOn, BoolArgs(false));
    std::vector<float> off = Record(0.5f);
    EXPECT_LT(Peak(std::span(off).subspan(off.size() / 2)), 1e-4f);
}
