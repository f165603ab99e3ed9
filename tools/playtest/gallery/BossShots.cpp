// The bosses' sheet: the five bosses on the lava land's scorched ground under the battle camera's
// angle, each showing the warm-red warning of one of its abilities: the charge lane, the laser
// lane, the rock's aim marker, the slam ring and the slime rain's marks.
#include "characters/base/CharacterEffect.h"
#include "characters/enemies/AbdominationController.h"
#include "characters/enemies/BossControllers.h"
#include "content/characters/BossTemplates.h"
#include "content/maps/LandGround.h"
#include "content/maps/TrapLooks.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "playtest/gallery/Gallery.h"

#include <glm/geometric.hpp>

namespace playtest {

namespace {

using engine::SceneObject;

constexpr float kScorchedSize = 100.0f; // metres across the lava land's ground, past every edge of the view

SceneObject& PlaceBoss(engine::World& world, SceneObject& sheet, const SceneObject& figureTemplate, glm::vec3 at,
                       glm::vec3 facing, const char* state) {
    SceneObject& figure = world.Instantiate(figureTemplate, &sheet, false);
    figure.SetPosition(at);
    figure.LookAt(at + facing);
    figure.SetActive(true);
    if (auto* animator = figure.GetComponent<engine::Animator>()) animator->Play(state, 0.4f);
    return figure;
}

// Shows a hidden warning of the boss, stretched to `length` when it is a lane.
void ShowLane(SceneObject* lane, float length) {
    if (!lane) return;
    lane->SetActive(true);
    if (SceneObject* line = lane->Find("Line")) {
        line->SetLocalPosition({0.0f, 0.05f, length * 0.5f});
        glm::vec3 s = line->LocalScale();
        line->SetLocalScale({s.x, s.y, length});
    }
}

void Bosses(Driver& driver) {
    engine::World& world = driver.World();
    SceneObject& sheet = world.CreateObject("BossSheet");
    world.KeepAcrossLoads(sheet);
    SceneObject& camera = world.CreateObject("Camera", &sheet);
    camera.SetPosition({0, 34, -22});
    camera.LookAt({0, 0, 7});
    auto& view = camera.AddComponent<engine::Camera>();
    view.fieldOfView = 42.0f;

    content::maps::DressGround(world.CreateObject("Ground", &sheet), rw::MapType::Red, kScorchedSize);

    SceneObject& holder = world.CreateObject("Templates", &sheet);
    holder.SetActive(false);
    auto entries = rw::bossPoolEntries(holder);
    const glm::vec3 towardCamera{0, 0, -1};
    const glm::vec3 spots[] = {{-5, 0, 17}, {5, 0, 17}, {-5, 0, 8}, {5, 0, 8}, {0, 0, -1}};
    constexpr float kSheetLane = 4.5f; // lanes shortened so that the bosses in front stay clear
    for (size_t i = 0; i < entries.size(); ++i) {
        SceneObject& boss =
            PlaceBoss(world, sheet, *entries[i].Template, spots[i], towardCamera, i % 2 ? "Attack" : "Movement");
        auto* controller = boss.GetComponent<rw::BossControllers>();
        if (i == 0 && controller->indicatorTemplate) { // the skeleton king's rock marker on the ground
            SceneObject& marker = *controller->indicatorTemplate;
            marker.SetParent(&sheet, false);
            marker.SetPosition(spots[i] + glm::vec3(-2.5f, 0, -3.5f));
            marker.SetActive(true);
            if (auto* glow = marker.GetComponentInChildren<rw::CharacterEffect>(true)) glow->Play();
            SceneObject& ring = world.Instantiate(content::maps::BuildCircleIndicator(world, holder), &sheet, false);
            ring.SetPosition(spots[i] + glm::vec3(1.0f, 0.1f, 3.5f)); // behind the king, clear of the others
            ring.SetEulerAngles({90, 0, 0});
            ring.SetLocalScale(1.2f); // the skeleton king's slam reach over the circle's unit radius
            ring.SetActive(true);
        }
        if (SceneObject* lane = controller->laserWarning.Get()) {
            lane->SetActive(true);
            glm::vec3 s = lane->LocalScale();
            lane->SetLocalScale({s.x, s.y, s.z * kSheetLane / rw::BossControllers::kLaserLength});
            lane->SetLocalPosition({0.0f, 0.05f, kSheetLane * 0.5f});
        }
        if (i == 2 || i == 3) ShowLane(controller->launchIndicator.Get(), kSheetLane);
        if (auto* abomination = boss.GetComponent<rw::AbdominationController>()) {
            float x = -2.0f;
            for (auto& mark : abomination->particles) {
                mark->Owner().SetParent(&sheet, false);
                mark->Owner().SetPosition(spots[i] + glm::vec3(x * 2.0f, 0, -4));
                mark->Owner().SetActive(true);
                mark->Play();
                x += 2.0f;
            }
        }
    }
    driver.RunFor(0.4f);
    for (const auto& root : world.ActiveScene()->Roots())
        root->SetActive(false);
    driver.Step();
}

} // namespace

void RegisterBossShots(Gallery& gallery) {
    gallery.Add({"bosses", Bosses, {}});
}

} // namespace playtest
