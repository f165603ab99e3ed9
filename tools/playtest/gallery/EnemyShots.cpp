// The enemies' sheets: every ordinary enemy and mini-boss kind with its name under it, close up on
// the battle's meadow, and a mixed horde seen from the battle camera's height and angle, where
// each kind must still read as its own threat.
#include "characters/enemies/EnemyVariables.h"
#include "content/characters/CharacterPool.h"
#include "content/characters/EnemyTemplates.h"
#include "content/ui/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/gallery/HeroStage.h"

#include <glm/geometric.hpp>
#include <string>

namespace playtest {

namespace {

using engine::SceneObject;

constexpr int kColumns = 3;
constexpr float kSpacing = 3.0f;                        // metres between figures on the labelled sheet
constexpr float kNameHeight = -0.2f;                    // metres: the name sits at the figure's feet, toward the camera
constexpr float kNamePixelsPerMetre = 0.007f;           // world-space canvas units to metres
constexpr glm::vec3 kBattleOffset{0.0f, 30.0f, -20.0f}; // the battle camera from the squad circle

SceneObject& Sheet(engine::World& world, const char* name) {
    SceneObject& sheet = world.CreateObject(name);
    world.KeepAcrossLoads(sheet);
    return sheet;
}

// The battle's meadow under the figures, and its sea for a sky.
void Ground(engine::World& world, SceneObject& sheet, engine::Camera& lens, float radius) {
    meadow(world, &sheet, radius);
    lens.clearColor = kMeadowSea;
}

SceneObject& Place(engine::World& world, SceneObject& sheet, const SceneObject& figureTemplate, glm::vec3 at,
                   glm::vec3 toward, const char* state) {
    SceneObject& figure = world.Instantiate(figureTemplate, &sheet, false);
    figure.SetPosition(at);
    figure.LookAt(at + toward);
    figure.SetActive(true);
    if (auto* animator = figure.GetComponent<engine::Animator>()) animator->Play(state, 0.3f);
    return figure;
}

// The kind's name on a world-space canvas at the figure's feet.
void NameTag(engine::World& world, SceneObject& figure, const std::string& name) {
    SceneObject& tag = world.CreateObject("NameTag", &figure);
    auto& rect = tag.AddComponent<engine::ui::RectTransform>();
    rect.sizeDelta = {900.0f, 90.0f};
    auto& canvas = tag.AddComponent<engine::ui::Canvas>();
    canvas.mode = engine::ui::CanvasMode::WorldSpace;
    canvas.target = figure;
    canvas.worldOffset = {0.0f, kNameHeight, -1.0f};
    tag.SetLocalScale(kNamePixelsPerMetre / figure.LocalScale().x);
    rw::kit::label(rect, "Name", name, rw::kit::TextStyle::Body);
}

std::vector<rw::ObjectPool::Pool> EnemyEntries(SceneObject& holder) {
    return rw::enemyPoolEntries(holder, rw::CharacterTuning::Load());
}

bool IsFigure(const rw::ObjectPool::Pool& entry) {
    return entry.Template->GetComponent<rw::EnemyVariables>();
}

void LabelledEnemies(Driver& driver) {
    engine::World& world = driver.World();
    SceneObject& sheet = Sheet(world, "EnemySheet");
    SceneObject& holder = world.CreateObject("Templates", &sheet);
    holder.SetActive(false);
    auto entries = EnemyEntries(holder);
    std::erase_if(entries, [](const auto& e) { return !IsFigure(e); });
    const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
    const glm::vec3 centre{0.0f, 0.0f, (static_cast<float>(rows) - 1.0f) * kSpacing * 0.5f};

    SceneObject& camera = world.CreateObject("Camera", &sheet);
    camera.SetPosition(centre + glm::vec3(0.0f, 15.0f, -14.0f));
    camera.LookAt(centre + glm::vec3(0.0f, 0.0f, -1.6f));
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.fieldOfView = 58.0f;
    Ground(world, sheet, lens, 18.0f);

    for (size_t i = 0; i < entries.size(); ++i) {
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        glm::vec3 at{(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kSpacing, 0.0f,
                     static_cast<float>(rows - 1 - row) * kSpacing};
        SceneObject& enemy =
            Place(world, sheet, *entries[i].Template, at, {0.2f, 0.0f, -1.0f}, i % 3 == 1 ? "Attack" : "Movement");
        NameTag(world, enemy, std::string(engine::EnumName(entries[i].Type)));
    }
    driver.RunFor(0.35f);
    for (const auto& root : world.ActiveScene()->Roots())
        root->SetActive(false);
    driver.Step();
}

// The horde as the player meets it: every kind at once round an empty squad circle, seen from the
// battle camera.
void HordeAtBattleZoom(Driver& driver) {
    engine::World& world = driver.World();
    SceneObject& sheet = Sheet(world, "HordeSheet");
    SceneObject& holder = world.CreateObject("Templates", &sheet);
    holder.SetActive(false);
    auto entries = EnemyEntries(holder);
    std::erase_if(entries, [](const auto& e) { return !IsFigure(e); });

    SceneObject& camera = world.CreateObject("Camera", &sheet);
    camera.SetPosition(kBattleOffset);
    camera.LookAt({0.0f, 0.0f, 0.0f});
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.fieldOfView = 40.0f;
    Ground(world, sheet, lens, 40.0f);
    for (size_t i = 0; i < entries.size(); ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(entries.size());
        const float radius = 5.0f + 2.5f * static_cast<float>(i % 2);
        glm::vec3 at{std::sin(angle) * radius * 0.7f, 0.0f, std::cos(angle) * radius};
        Place(world, sheet, *entries[i].Template, at, -at, i % 2 ? "Attack" : "Movement");
    }
    driver.RunFor(0.35f);
    for (const auto& root : world.ActiveScene()->Roots())
        root->SetActive(false);
    driver.Step();
}

} // namespace

void RegisterEnemyShots(Gallery& gallery) {
    gallery.Add({"enemies", LabelledEnemies, {}});
    gallery.Add({"enemies-battle-zoom", HordeAtBattleZoom, {}});
}

} // namespace playtest
