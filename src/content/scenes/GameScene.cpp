#include "content/scenes/GameScene.h"

#include "content/scenes/BattleAssembly.h"
#include "content/scenes/BattleView.h"
#include "content/scenes/HeroRoster.h"
#include "content/scenes/MenuTutorial.h"
#include "content/scenes/ServicesGlue.h"
#include "content/screens/eventmap/GoldDravScreens.h"
#include "content/screens/menus/MenuPieces.h"
#include "content/screens/menus/MenuScreen.h"
#include "content/sound/AudioRig.h"
#include "content/tuning/GameTuning.h"
#include "content/ui/Kit.h"
#include "core/flow/GameManager.h"
#include "core/input/InputManager.h"
#include "core/pool/ObjectPool.h"
#include "core/presentation/AudioManager.h"
#include "core/presentation/CameraManager.h"
#include "core/presentation/UIManager.h"
#include "core/save/SavesTerm.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/VirtualCameraNoise.h"
#include "engine/scene/World.h"
#include "interface/menu/BattleButtonView.h"
#include "interface/menu/ContinueButtonView.h"
#include "interface/menu/ResetGameButtonView.h"
#include "interface/menu/SurePanelCancelButtonView.h"
#include "interface/views/TextViewBase.h"
#include "menus/economy/StatsManager.h"
#include "menus/frame/MenuPanelView.h"
#include "menus/heroes/CharacterCardsOpenManager.h"
#include "menus/heroes/HeroModelStage.h"
#include "menus/heroes/SkinManager.h"
#include "menus/knowledge/KnowledgePanelView.h"
#include "menus/map/MapPanelViews.h"
#include "menus/missions/MissionManager.h"
#include "menus/missions/MissionPopupPanelView.h"
#include "menus/rewards/LastPlayedRewardsPanelView.h"
#include "menus/rewards/RewardPileView.h"
#include "menus/rewards/WeeklyRewardsPanelView.h"
#include "menus/shop/ChestTimerManager.h"
#include "menus/statistics/AchievementManager.h"
#include "menus/statistics/MapStatsPopUpPanelView.h"
#include "menus/upgrades/UpgradePanelView.h"

#include <string>
#include <vector>

namespace content {

using engine::ui::RectTransform;
namespace kit = rw::kit;

namespace {

constexpr int kCanvasOrder = 0;
constexpr int kBattlePrice = 5; // energy per battle, until the map screen sets its own
constexpr glm::vec3 kBattleCameraPosition{0.0f, 24.0f, -16.0f};
constexpr glm::vec3 kPreviewCameraPosition{0.0f, 1.6f, -6.0f};
constexpr glm::vec2 kContinueBodySize{2200.0f, 1300.0f};
constexpr glm::vec2 kContinuePitchSize{1900.0f, 420.0f};
constexpr glm::vec2 kSaveIndicatorSize{620.0f, 180.0f};
constexpr float kEdge = 80.0f; // canvas units kept clear at the screen's edges

struct Cameras {
    engine::Camera& battle;
    engine::SceneObject& preview;
    rw::CameraManager& shake;
};

// The main camera takes the pose of the battle's virtual camera, whose noise the shakes raise.
Cameras BuildCameras() {
    auto& world = engine::World::Current();
    engine::SceneObject& battle = world.CreateObject(rw::InputManager::kMainCameraName);
    battle.SetLocalPosition(kBattleCameraPosition);
    battle.SetLocalEulerAngles(battleview::kAngles);
    auto& camera = battle.AddComponent<engine::Camera>();
    camera.fieldOfView = battleview::kFieldOfView;
    camera.cullingMask &= ~(1u << rw::HeroModelStage::kLayer); // the menu's hero models are filmed apart
    battle.AddComponent<engine::CameraBrain>();
    auto& shake = battle.AddComponent<rw::CameraManager>();
    engine::SceneObject& virtualCamera = world.CreateObject("BattleCamera");
    virtualCamera.SetLocalPosition(kBattleCameraPosition);
    virtualCamera.SetLocalEulerAngles(battleview::kAngles);
    virtualCamera.AddComponent<engine::VirtualCamera>();
    virtualCamera.AddComponent<engine::VirtualCameraNoise>();
    engine::SceneObject& preview = world.CreateObject("RawCamera");
    preview.SetLocalPosition(kPreviewCameraPosition);
    return {camera, preview, shake};
}

void BuildContinueOffer(RectTransform& canvas, rw::UIManager& ui, engine::SceneObject& rawCamera) {
    // Modal: it covers and blocks everything beneath it until one of its buttons is used. Its corner
    // cross puts it aside with the run still stored, so that the rest of the menu (Gold Drav above
    // all) stays within reach; the battle button brings it back.
    kit::PopupParts popup = kit::popup(canvas, "ContinuePanel", "Continue your run?", kContinueBodySize);
    auto& aside = popup.close.Owner().AddComponent<rw::SurePanelCancelButtonView>();
    aside.background = popup.dim;
    aside.surePanel = popup.body;
    kit::ButtonParts yes = kit::button(popup.content, "ContinueButton", "Continue", kit::ButtonRole::Act);
    yes.rect.Place({0.0f, 0.0f}, yes.rect.sizeDelta);
    kit::ButtonParts no = kit::button(popup.content, "CancelButton", "Give up", kit::ButtonRole::Close);
    no.rect.Place({1.0f, 0.0f}, no.rect.sizeDelta);
    auto& resume = yes.rect.Owner().AddComponent<rw::ContinueButtonView>();
    resume.rawCamera = rawCamera;
    ui.ContinueButton = resume;
    ui.CancelButton = no.rect.Owner().AddComponent<rw::ResetGameButtonView>();
    // What each answer does, above the two buttons.
    const std::vector<std::string> pitchTexts{
        "Pick up the run where you left it, or give it up and collect what it earned.",
        "Koşuya kaldığın yerden devam et ya da vazgeç ve kazandıklarını topla."};
    engine::ui::Label& pitch = kit::label(popup.content, "Pitch", pitchTexts.front(), kit::TextStyle::Body);
    engine::ui::RectOf(pitch.Owner())->Place({0.5f, 1.0f}, kContinuePitchSize);
    engine::ui::RectOf(pitch.Owner())->pivot = {0.5f, 1.0f};
    pitch.wrap = true;
    pitch.Owner().AddComponent<rw::TextViewBase>().names = pitchTexts;
    // Either answer closes the panel; the labels follow the language.
    yes.label->Owner().AddComponent<rw::TextViewBase>().names = {"Continue", "Devam et"};
    no.label->Owner().AddComponent<rw::TextViewBase>().names = {"Give up", "Vazgeç"};
    popup.title.Owner().AddComponent<rw::TextViewBase>().names = {"Continue your run?", "Oyuna devam edilsin mi?"};
    ui.ContinuePanel = popup.root.Owner();
    popup.root.Owner().SetActive(false);
}

void BuildSaveIndicator(RectTransform& canvas, rw::UIManager& ui) {
    RectTransform& badge = kit::panel(canvas, "SavePanel", kit::PanelTone::Inset);
    badge.Place({1.0f, 1.0f}, kSaveIndicatorSize, {-kEdge, -kEdge});
    badge.Owner().GetComponent<engine::ui::Image>()->raycastTarget = false;
    kit::label(badge, "Label", "Saving...", kit::TextStyle::Small);
    ui.savePanel = badge.Owner();
    badge.Owner().SetActive(false);
}

RectTransform* RectOf(const engine::SceneObject& root, std::string_view path) {
    engine::SceneObject* found = root.Find(path);
    return found ? engine::ui::RectOf(*found) : nullptr;
}

// The last-run popup with its map-tab button, then the fly-in over everything built before it.
void BuildRewardScreens(RectTransform& canvas, rw::UIManager& ui) {
    const engine::SceneObject& root = canvas.Owner();
    rw::menuscreen::PileDestinations counters{
        RectOf(root, "Menu/TopBar/Gold/Icon"), RectOf(root, "Menu/TopBar/LevelIcon"),
        RectOf(root, "Menu/TopBar/Diamonds/Icon"), RectOf(root, "Menu/TopBar/Energy/Icon")};
    rw::LastPlayedRewardsPanelView& lastRun = rw::menuscreen::lastRunPopup(canvas, counters);
    if (RectTransform* statistics = RectOf(root, "Menu/Tabs/Map/StatisticsButton"))
        rw::menuscreen::lastRunButton(*statistics, lastRun);
    ui.rewardPileView = rw::menuscreen::rewardPile(canvas, counters);
}

} // namespace

void BuildGameScene(engine::Scene&) {
    auto& world = engine::World::Current();
    Cameras cameras = BuildCameras();

    // Managers are enabled before any view, the run manager first.
    engine::SceneObject& managers = world.CreateObject("Managers");
    auto& game = managers.AddComponent<rw::GameManager>();
    // Before the chapter and squad managers: a win reads the chapter just won, and a merge's third
    // small hero is counted before its "Big" form.
    auto& missions = managers.AddComponent<rw::MissionManager>();
    missions.Missions = Tuning().missions;
    auto& achievements = managers.AddComponent<rw::AchievementManager>();
    achievements.texts = rw::menuscreen::statisticsTexts();
    auto& stats = managers.AddComponent<rw::StatsManager>();
    stats.levelSettings = Tuning().levels;
    // The chests cool down on the always-active managers, whichever tab is shown.
    auto& chestTimers = managers.AddComponent<rw::ChestTimerManager>();
    chestTimers.SetChests(Tuning().chests);
    auto& input = managers.AddComponent<rw::InputManager>();
    auto& terms = managers.AddComponent<rw::SavesTerm>();
    auto& pool = world.CreateObject("ObjectPool", &managers).AddComponent<rw::ObjectPool>();
    auto& ui = world.CreateObject("UIManager", &managers).AddComponent<rw::UIManager>();
    ui.energyCost = kBattlePrice;
    auto& unlocks = managers.AddComponent<rw::CharacterCardsOpenManager>();
    unlocks.Cards = HeroUnlocks();
    auto& skins = managers.AddComponent<rw::SkinManager>();
    skins.AllSkins = HeroSkins();
    // The other menu managers are placed here as they are built, each set on the run manager's field of its name.
    rw::AudioManager& audio = BuildAudioManager();
    game.AudioManager = audio;

    RectTransform& canvas = kit::canvas("Canvas", kCanvasOrder);
    // The battle display lies under the joystick, which hides whenever the run pauses for a popup.
    BuildBattle(game, pool, ui, canvas);
    kit::JoystickParts joystick = kit::joystick(canvas, "Joystick");
    joystick.area.Owner().SetActive(false);
    ui.joystick = joystick.area.Owner();
    ui.joystickBackground = joystick.joystick.background->Owner();
    BuildMenuScreen(canvas, game, ui);
    // The battle button puts the heroes' preview camera away as a run starts.
    if (auto* map = dynamic_cast<rw::MapPanelViews*>(ui.MenuPanel->GetMapPanel()); map && map->battleButton)
        map->battleButton->rawCamera = cameras.preview;
    rw::menuscreen::heroesTab(canvas, *ui.MenuPanel, pool, Tuning().shop.skins, cameras.preview);
    if (auto* knowledge = dynamic_cast<rw::KnowledgePanelView*>(ui.MenuPanel->knowledgePanel.Get())) {
        knowledge->levelSettings = Tuning().levels;
        rw::menuscreen::knowledgeTrack(*RectOf(canvas.Owner(), "Menu/Tabs/Knowledge/Content"), *knowledge);
    }
    ui.MenuPanel->upgradePanel =
        rw::menuscreen::upgradesPanel(*RectOf(canvas.Owner(), "Menu/Tabs/Upgrade/Content"), Tuning().upgrades);
    rw::menuscreen::shopTab(canvas, *ui.MenuPanel, chestTimers, Tuning().chests, Tuning().shop);
    BuildMenuTutorial(canvas, game);
    BuildSaveIndicator(canvas, ui);
    BuildContinueOffer(canvas, ui, cameras.preview);

    game.MainCamera = cameras.battle;
    game.rawCamera = cameras.preview;
    game.CameraManager = cameras.shake;
    game.PlayerCapSettings = &Tuning().caps;
    game.StatsManager = stats;
    game.InputManager = input;
    game.SaveTerm = terms;
    game.ObjectPool = pool;
    game.UIManager = ui;
    game.MissionManager = missions;
    game.AchievementManager = achievements;
    rw::MissionPopupPanelView& missionsPopup = rw::menuscreen::missionsPopup(canvas);
    rw::MapStatsPopUpPanelView& statisticsPopup = rw::menuscreen::statisticsPopup(canvas);
    rw::WeeklyRewardsPanelView& weeklyPopup = rw::menuscreen::weeklyRewardsPopup(canvas, Tuning().weekly);
    ui.weeklyRewardsPanel = weeklyPopup;
    ConnectMenuPopups(ui, missionsPopup, statisticsPopup, weeklyPopup);
    BuildRewardScreens(canvas, ui);
    PlaceGoldDravButton(ui);
    game.CharacterCardsOpenManager = unlocks;
    game.SkinManager = skins;
    game.Joystick = joystick.joystick;
    PlaceServicesGlue(managers, &game, /*paysOut=*/true);
}

} // namespace content
