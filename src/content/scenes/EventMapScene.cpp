// The event map scene.
#include "content/scenes/EventMapScene.h"

#include "content/scenes/ServicesGlue.h"
#include "content/screens/eventmap/GoldDravScreens.h"
#include "content/sound/AudioRig.h"
#include "content/tuning/GameTuning.h"
#include "content/ui/Kit.h"
#include "core/flow/EventMapManager.h"
#include "core/presentation/AudioManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "interface/eventmap/EventTimerTextView.h"
#include "interface/eventmap/GoldDravGameEndPanelView.h"
#include "menus/economy/StatsManager.h"

namespace content {

namespace {

// The arena beyond the door: x from -45 to 45, z from 20 to 110.
constexpr glm::vec4 kArenaClamp{-45.0f, 45.0f, 20.0f, 110.0f};

} // namespace

void BuildEventMapScene(engine::Scene&) {
    // Managers are enabled before any view, the run manager first.
    engine::SceneObject& managers = engine::World::Current().CreateObject("Managers");
    auto& run = managers.AddComponent<rw::EventMapManager>();
    auto& stats = managers.AddComponent<rw::StatsManager>();
    stats.levelSettings = Tuning().levels;
    rw::AudioManager& audio = BuildAudioManager();
    engine::ui::RectTransform& canvas = rw::kit::canvas("Canvas");
    rw::EventTimerTextView& timer = BuildEventTimerLabel(canvas);
    timer.Initialize();
    rw::GoldDravGameEndPanelView& endPanel = BuildGoldDravEndPanel(canvas);

    run.StatsManager = stats;
    run.AudioManager = &audio;
    run.endPanel = &endPanel;
    run.Clamp = kArenaClamp;
    // Its purchases are paid in the game scene.
    PlaceServicesGlue(managers, &run, /*paysOut=*/false);
}

} // namespace content
