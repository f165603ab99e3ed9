// Builds the TUTORIAL scene. Everything the steps call in stands in the scene from the start,
// inactive, in the order the steps use it.
#include "content/scenes/TutorialScene.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/heroes/PlayerVariables.h"
#include "content/characters/CharacterPool.h"
#include "content/characters/ShooterTemplates.h"
#include "content/kit/MeshBuilder.h"
#include "content/maps/LandGround.h"
#include "content/maps/MapPieces.h"
#include "content/maps/PortalLooks.h"
#include "content/maps/SquadRing.h"
#include "content/sound/AudioRig.h"
#include "content/ui/Kit.h"
#include "core/input/InputManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "interface/tutorial/TutorialCharacterPanel.h"
#include "interface/tutorial/TutorialHand.h"
#include "interface/tutorial/TutorialManager.h"
#include "interface/tutorial/TutorialSquad.h"
#include "interface/tutorial/TutorialStartPanelView.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <stdexcept>
#include <vector>

namespace content {

using engine::ui::RectTransform;
namespace kit = rw::kit;

namespace {

constexpr int kCanvasOrder = 0;
constexpr float kDressedSize = 90.0f; // the meadow reaches past every edge the camera sees
constexpr float kGroundSize = 40.0f;  // world units across
constexpr int kClampValue = 6;        // half-width of the square the circle stays in
constexpr glm::vec3 kCameraPosition{0.0f, 30.0f, -20.0f};
constexpr glm::vec3 kCameraAngles{56.0f, 0.0f, 0.0f};
constexpr float kFieldOfView = 45.0f;                  // degrees: the whole field in view
constexpr glm::vec3 kPortalPosition{0.0f, 8.0f, 6.0f}; // the heroes land 8 below it, high in the view
constexpr float kEdge = 80.0f;
constexpr float kHandSize = 340.0f; // canvas units
constexpr float kRingRadius = 7.0f; // the heroes' reach around the circle, world units
constexpr glm::vec2 kHintSize{2000.0f, 260.0f};
constexpr glm::vec2 kBarSize{1400.0f, 90.0f};
constexpr float kLevelBadgeSize = 220.0f;
constexpr glm::vec2 kPickBodySize{2400.0f, 1500.0f};
constexpr glm::vec2 kCardSize{680.0f, 900.0f};
constexpr glm::vec2 kLoadingBarSize{1800.0f, 150.0f};
constexpr float kLoadingSpeed = 50.0f; // bar units per second: two seconds to the menu
constexpr float kCurtainOverhang = 60.0f;
// The curtain's picture: the squad setting out across the meadow island for its first portal, the
// title over it and the bar under it.
constexpr float kCurtainPictureSize = 2200.0f;
constexpr float kCurtainPictureY = 350.0f;
constexpr float kCurtainTitleY = kCurtainPictureY + kCurtainPictureSize * 0.5f + 200.0f;
constexpr float kLoadingTextSize = 110.0f;

// Formation slots around the circle's centre: the archer in front, the mushrooms beside it.
constexpr std::array<glm::vec3, 3> kSlots{glm::vec3{0.0f, 0.0f, 1.0f}, glm::vec3{-1.5f, 0.0f, -0.5f},
                                          glm::vec3{1.5f, 0.0f, -0.5f}};

// Where the thirteen enemies wait: one ahead, then groups further up the field.
constexpr std::array<glm::vec3, 13> kEnemySpots{
    glm::vec3{0, 0, 9},   glm::vec3{-5, 0, 6},   glm::vec3{5, 0, 6},    glm::vec3{0, 0, 12}, glm::vec3{-6, 0, -6},
    glm::vec3{-6, 0, -9}, glm::vec3{-7, 0, -11}, glm::vec3{-5, 0, -13}, glm::vec3{6, 0, -6}, glm::vec3{6, 0, -9},
    glm::vec3{7, 0, -11}, glm::vec3{5, 0, -13},  glm::vec3{0, 0, 10}};

struct Card {
    const char* icon;
    const char* text;
};
// Entry 0 is the mushroom; the others are the decoys drawn beside it.
constexpr std::array<Card, 7> kCards{Card{"mushroom", "Mushroom"}, Card{"sword", "Sharp Blade"},
                                     Card{"shield", "Iron Guard"}, Card{"heart", "Second Wind"},
                                     Card{"boot", "Swift Boots"},  Card{"energy", "Battle Rush"},
                                     Card{"diamond", "Lucky Gem"}};

// The ground is flat: its mesh is one plane, built at once so the staged heroes stand on it.
void BuildNavigation(engine::World& world) {
    engine::NavGeometry geometry;
    geometry.AddPlane(glm::mat4(1.0f), glm::vec3(0.0f), glm::vec2(kGroundSize),
                      engine::NavigationSystem::kWalkableArea);
    world.Get<engine::NavigationSystem>().Build(geometry);
}

void BuildCamera(engine::World& world) {
    engine::SceneObject& camera = world.CreateObject(rw::InputManager::kMainCameraName);
    camera.SetLocalPosition(kCameraPosition);
    camera.SetLocalEulerAngles(kCameraAngles);
    camera.AddComponent<engine::Camera>().fieldOfView = kFieldOfView;
}

// The tutorial takes nothing from a pool: each character is a copy of its kind's template,
// inactive until its step calls it in.
struct Templates {
    std::vector<rw::ObjectPool::Pool> kinds;
    engine::SceneObject& Staged(rw::ObjectType kind, glm::vec3 at) const {
        auto& world = engine::World::Current();
        for (const auto& entry : kinds) {
            if (entry.Type != kind || !entry.Template) continue;
            engine::SceneObject& copy = world.Instantiate(*entry.Template);
            copy.SetActive(false);
            copy.SetPosition(at);
            return copy;
        }
        throw std::runtime_error("the tutorial needs a character template that is missing");
    }
};

// A hero here is never dressed in a chosen skin, so it is staged in the one its template marks
// selected, and only that one: its other skins' parts would show through it.
void WearSelectedSkin(engine::SceneObject& hero) {
    auto* controller = hero.GetComponent<rw::PlayerController>();
    rw::PlayerVariables* variables = controller ? controller->playerVariables.Get() : nullptr;
    if (!variables) return;
    for (const rw::CharacterSkins& skin : variables->CharacterSkins)
        for (const auto& part : skin.Skin)
            if (part) part->SetActive(skin.Selected);
}

void StageCharacters(engine::World& world, rw::TutorialManager& tutorial, rw::TutorialSquad& squad,
                     rw::EnemyManager& enemies) {
    engine::SceneObject& shelf = world.CreateObject("Templates");
    shelf.SetActive(false);
    const rw::CharacterTuning tuning = rw::CharacterTuning::Load();
    Templates templates{rw::characterPoolEntries(shelf, tuning)};
    for (rw::ObjectPool::Pool& entry : rw::shooterHeroPoolEntries(shelf, tuning))
        templates.kinds.push_back(std::move(entry));
    engine::SceneObject& first = templates.Staged(rw::ObjectType::Archer, kSlots[0]);
    WearSelectedSkin(first);
    first.SetActive(true);
    squad.Players.emplace_back(first.GetComponent<rw::PlayerController>());
    // The third mushroom stands for the three merged: it wears the merged look.
    for (size_t i = 0; i < tutorial.Mushrooms.size(); ++i) {
        bool merged = i + 1 == tutorial.Mushrooms.size();
        rw::ObjectType kind = merged ? rw::ObjectType::MushroomBig : rw::ObjectType::Mushroom;
        engine::SceneObject& mushroom = templates.Staged(kind, kSlots[std::min<size_t>(i + 1, 2)]);
        WearSelectedSkin(mushroom);
        tutorial.Mushrooms[i] = mushroom.GetComponent<rw::PlayerController>();
    }
    for (size_t i = 0; i < kEnemySpots.size(); ++i) {
        rw::ObjectType kind = i == kEnemySpots.size() - 1 ? rw::ObjectType::Skeleton : rw::ObjectType::Dog;
        enemies.enemies.emplace_back(templates.Staged(kind, kEnemySpots[i]).GetComponent<rw::EnemyController>());
    }
}

// A hand that shows a gesture; it lets every tap through to what lies beneath.
RectTransform& Hand(RectTransform& parent, const std::string& name) {
    engine::ui::Image& hand = kit::icon(parent, name, "hand", kHandSize);
    hand.raycastTarget = false;
    return *engine::ui::RectOf(hand.Owner());
}

RectTransform& BuildPick(RectTransform& canvas, rw::TutorialManager& tutorial) {
    kit::PopupParts popup = kit::popup(canvas, "TutorialCharacterPanel", "Pick the Mushroom", kPickBodySize);
    popup.close.Owner().SetActive(false);
    auto& panel = popup.root.Owner().AddComponent<rw::TutorialCharacterPanel>();
    panel.TutorialManager = tutorial;
    for (size_t slot = 0; slot < panel.Views.size(); ++slot) {
        kit::CardParts card =
            kit::card(popup.content, "Card" + std::to_string(slot), kCards[0].icon, "", "", kCardSize);
        card.rect.Place({0.5f * static_cast<float>(slot), 0.5f}, kCardSize);
        auto& view = card.rect.Owner().AddComponent<rw::TutorialImageView>();
        view.Image = card.icon;
        view.Text = card.title;
        panel.Views[slot] = view;
    }
    for (const Card& entry : kCards) {
        engine::ui::Image& picture = kit::icon(popup.content, "Picture", entry.icon, 1.0f);
        panel.Settings.push_back({picture.sprite, entry.text});
        picture.Owner().SetActive(false);
    }
    // The mushroom card is the button: a tap on it brings the mushroom in.
    auto& pick = panel.Views[1]->Owner().AddComponent<engine::ui::Button>();
    pick.onClick.AddListener(&panel, &rw::TutorialCharacterPanel::SelectMushroom);
    panel.Button = pick;
    RectTransform& hand = Hand(*engine::ui::RectOf(panel.Views[1]->Owner()), "PickHand");
    hand.Place({0.8f, 0.3f}, glm::vec2(kHandSize));
    tutorial.CharacterPanelView = panel;
    popup.root.Owner().SetActive(false);
    return hand;
}

void BuildHand(RectTransform& canvas, RectTransform& pickHand, rw::TutorialManager& tutorial) {
    RectTransform& moveHand = Hand(canvas, "MoveHand");
    moveHand.Place({0.5f, 0.18f}, glm::vec2(kHandSize));
    auto& hand = canvas.Owner().AddComponent<rw::TutorialHand>();
    hand.TutorialManager = tutorial;
    hand.moveHand = moveHand;
    hand.pickHand = pickHand;
}

// The bar's view stays on an active, see-through holder: its routine can start only on an active
// object, and it brings up the curtain and the bar itself.
void BuildLoadingBar(RectTransform& canvas, rw::TutorialManager& tutorial) {
    RectTransform& holder = kit::node(canvas, "TutorialStartPanel");
    holder.Stretch();
    auto& view = holder.Owner().AddComponent<rw::TutorialStartPanelView>();
    RectTransform& curtain = kit::panel(holder, "Curtain", kit::PanelTone::Body);
    curtain.Stretch(-kCurtainOverhang); // its rounded corners lie off the screen
    engine::ui::Image& picture = kit::icon(curtain, "Picture", "adventure", kCurtainPictureSize);
    engine::ui::RectOf(picture.Owner())->anchoredPosition.y = kCurtainPictureY;
    engine::ui::Label& title = kit::label(curtain, "Title", "Your adventure begins", kit::TextStyle::Title);
    engine::ui::RectOf(title.Owner())->Place({0.5f, 0.5f}, kHintSize, {0.0f, kCurtainTitleY});
    kit::ProgressBarParts bar = kit::progressBar(holder, "LoadingBar", kLoadingBarSize);
    bar.rect.Place({0.5f, 0.3f}, kLoadingBarSize);
    bar.text.autoSize = false;
    bar.text.fontSize = kLoadingTextSize;
    view.backgroundImage = curtain.Owner().GetComponent<engine::ui::Image>();
    view.loadingSlider = bar.slider;
    view.sliderText = bar.text;
    view.sliderBackground = bar.rect.Owner().GetComponent<engine::ui::Image>();
    view.sliderFill = bar.fill;
    view.loadingSpeed = kLoadingSpeed;
    curtain.Owner().SetActive(false);
    bar.rect.Owner().SetActive(false);
    tutorial.StartPanelView = view;
}

// The experience bar with the squad level on a star at its left end.
void BuildHud(RectTransform& canvas, rw::TutorialManager& tutorial) {
    kit::ProgressBarParts experience = kit::progressBar(canvas, "ExperienceBar", kBarSize);
    experience.rect.Place({0.5f, 1.0f}, kBarSize, {kLevelBadgeSize * 0.5f, -2.0f * kEdge});
    experience.slider.minValue = 0.0f;
    experience.slider.maxValue = 1.0f;
    experience.slider.SetValueWithoutNotify(0.0f);
    engine::ui::Image& star = kit::icon(experience.rect, "LevelStar", "xp", kLevelBadgeSize);
    engine::ui::RectOf(star.Owner())->Place({0.0f, 0.5f}, glm::vec2(kLevelBadgeSize));
    engine::ui::Label& level = kit::label(*engine::ui::RectOf(star.Owner()), "Level", "1", kit::TextStyle::Amount);
    engine::ui::RectOf(level.Owner())->Stretch();
    tutorial.Slider = experience.slider;
    tutorial.LevelText = level;
}

// The hint line, drawn over the pick popup's dimmed background so it stays bright while it asks
// for the pick; it never takes a tap.
void BuildHint(RectTransform& canvas, rw::TutorialManager& tutorial) {
    engine::ui::Label& hint = kit::label(canvas, "HintText", "", kit::TextStyle::Title);
    engine::ui::RectOf(hint.Owner())->Place({0.5f, 0.78f}, kHintSize);
    hint.raycastTarget = false;
    tutorial.Text = hint;
}

} // namespace

void BuildTutorialScene(engine::Scene&) {
    auto& world = engine::World::Current();
    BuildCamera(world);
    engine::SceneObject& field = world.CreateObject("Field");
    maps::DressGround(maps::WalkableGround(world, field, "Ground", kGroundSize), rw::MapType::Green, kDressedSize);
    BuildNavigation(world);

    // The meadow's music and ambient loop from the first step.
    PlayLandLoops(BuildAudioManager(), rw::MapType::Green);

    engine::SceneObject& managers = world.CreateObject("Managers");
    managers.SetActive(false); // the steps start once everything is wired
    managers.AddComponent<rw::InputManager>();
    auto& tutorial = managers.AddComponent<rw::TutorialManager>();
    tutorial.ClampValue = kClampValue;
    auto& enemies = world.CreateObject("EnemyManager").AddComponent<rw::EnemyManager>();
    tutorial.Enemy = enemies;

    engine::SceneObject& circle = world.CreateObject("SquadCircle");
    auto& squad = circle.AddComponent<rw::TutorialSquad>();
    content::maps::BuildSquadRing(world, circle, kRingRadius); // the battle's own ring
    squad.TutorialManager = tutorial;
    squad.circle = circle;
    for (const glm::vec3& slot : kSlots)
        squad.stopPositions.emplace_back(&maps::Marker(world, circle, "Slot", slot));
    tutorial.Squad = squad;
    tutorial.tutorialSquad = squad;
    tutorial.Circle = circle;
    StageCharacters(world, tutorial, squad, enemies);

    engine::SceneObject& portal = world.CreateObject("Portal");
    portal.SetPosition(kPortalPosition);
    maps::DressPortal(portal, rw::MapType::Green);
    portal.SetActive(false);
    tutorial.Portal = portal;

    RectTransform& canvas = kit::canvas("Canvas", kCanvasOrder);
    kit::joystick(canvas, "Joystick");
    BuildHud(canvas, tutorial);
    RectTransform& pickHand = BuildPick(canvas, tutorial);
    BuildHint(canvas, tutorial);
    BuildHand(canvas, pickHand, tutorial);
    BuildLoadingBar(canvas, tutorial);
    managers.SetActive(true);
}

} // namespace content
