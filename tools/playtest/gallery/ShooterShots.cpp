// The heroes' sheets, shooting and support heroes on one and area and melee heroes on the other:
// each kind a block of its small and merged forms in both skins, under the battle camera's angle,
// some idling and some attacking.
#include "characters/heroes/PlayerVariables.h"
#include "characters/heroes/ZeusController.h"
#include "content/characters/AreaHeroTemplates.h"
#include "content/characters/ShooterTemplates.h"
#include "content/kit/MeshBuilder.h"
#include "content/ui/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/data/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "playtest/gallery/Gallery.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace playtest {

namespace {

using engine::SceneObject;

constexpr float kColumnGap = 1.5f; // metres between the forms of a kind
constexpr float kRowGap = 1.7f;    // metres between the skins of a form
constexpr float kBlockGap = 3.3f;  // metres between kinds
constexpr int kKindsPerBand = 3;

SceneObject& Place(engine::World& world, SceneObject& sheet, const SceneObject& figureTemplate, glm::vec3 at,
                   const char* state) {
    SceneObject& figure = world.Instantiate(figureTemplate, &sheet, false);
    figure.SetPosition(at);
    figure.LookAt(figure.Position() - glm::vec3(1, 0, 1.1f)); // facing the camera
    figure.SetActive(true);
    if (auto* animator = figure.GetComponent<engine::Animator>()) animator->Play(state, 0.35f);
    return figure;
}

void WearSkin(SceneObject& hero, size_t index) {
    auto* variables = hero.GetComponent<rw::PlayerVariables>();
    for (size_t i = 0; i < variables->CharacterSkins.size(); ++i)
        for (auto& part : variables->CharacterSkins[i].Skin)
            part->SetActive(i == index);
}

// The kind's name on the ground in front of its block, held up by a world-space canvas.
void Caption(engine::World& world, SceneObject& sheet, glm::vec3 at, const std::string& text) {
    constexpr glm::vec2 kCaptionSize{900.0f, 140.0f}; // canvas units
    constexpr float kCanvasUnitsToMetres = 0.01f;
    SceneObject& anchor = world.CreateObject("CaptionAt", &sheet);
    anchor.SetPosition(at);
    SceneObject& holder = world.CreateObject("Caption", &sheet);
    auto& rect = holder.AddComponent<engine::ui::RectTransform>();
    rect.sizeDelta = kCaptionSize;
    auto& canvas = holder.AddComponent<engine::ui::Canvas>();
    canvas.mode = engine::ui::CanvasMode::WorldSpace;
    canvas.target = anchor;
    holder.SetLocalScale(kCanvasUnitsToMetres);
    rw::kit::label(rect, "Name", text, rw::kit::TextStyle::Title);
}

using Entries = std::vector<rw::ObjectPool::Pool> (*)(SceneObject&, const rw::CharacterTuning&);

void HeroSheet(Driver& driver, Entries build) {
    engine::World& world = driver.World();
    SceneObject& sheet = world.CreateObject("HeroSheet");
    world.KeepAcrossLoads(sheet);
    SceneObject& camera = world.CreateObject("Camera", &sheet);
    camera.SetPosition({-13, 19, -14});
    camera.LookAt({0, 0.6f, 0});
    camera.AddComponent<engine::Camera>().fieldOfView = 38.0f;
    SceneObject& ground = world.CreateObject("Ground", &sheet);
    content::MeshBuilder meadow;
    meadow.Disc(11.0f, {0.45f, 0.72f, 0.33f, 1});
    ground.AddComponent<engine::MeshRenderer>(meadow.Build(), engine::Material(glm::vec4(1.0f)));

    SceneObject& holder = world.CreateObject("Templates", &sheet);
    holder.SetActive(false);
    auto entries = build(holder, rw::CharacterTuning::Load());
    const glm::vec3 eye = camera.Position();
    const glm::vec3 forward = glm::normalize(glm::vec3(-eye.x, 0.0f, -eye.z));
    const glm::vec3 right{forward.z, 0.0f, -forward.x};
    const int kinds = static_cast<int>(entries.size() / 2);
    const int bands = (kinds + kKindsPerBand - 1) / kKindsPerBand;
    // Each kind is a block of four: small and merged side by side, default skin in front of the second.
    for (int k = 0; k < kinds; ++k) {
        int band = k / kKindsPerBand;
        int inBand = std::min(kKindsPerBand, kinds - band * kKindsPerBand);
        float blockAcross = (static_cast<float>(k % kKindsPerBand) - static_cast<float>(inBand - 1) / 2.0f) * kBlockGap;
        float blockRow = (static_cast<float>(band) - static_cast<float>(bands - 1) / 2.0f) * 1.35f * kBlockGap;
        for (int form = 0; form < 2; ++form)
            for (int skin = 0; skin < 2; ++skin) {
                glm::vec3 at = (blockAcross + (static_cast<float>(form) - 0.5f) * kColumnGap) * right +
                               (blockRow + (static_cast<float>(skin) - 0.5f) * kRowGap) * forward;
                SceneObject& hero =
                    Place(world, sheet, *entries[2 * k + form].Template, at, skin ? "Attack" : "Movement");
                WearSkin(hero, static_cast<size_t>(skin));
            }
        const glm::vec3 front = blockAcross * right + (blockRow - kRowGap) * forward;
        Caption(world, sheet, front, std::string(engine::EnumName(entries[2 * k].Type)));
    }
    driver.RunFor(0.3f);
    for (const auto& root : world.ActiveScene()->Roots())
        root->SetActive(false);
    driver.Step();
}

// Zeus a moment into its nova, among a few enemies' worth of meadow: the ring of sparks at its reach.
void ZeusNova(Driver& driver) {
    engine::World& world = driver.World();
    SceneObject& sheet = world.CreateObject("NovaSheet");
    world.KeepAcrossLoads(sheet);
    SceneObject& camera = world.CreateObject("Camera", &sheet);
    camera.SetPosition({-6, 11, -7});
    camera.LookAt({0, 0.4f, 0});
    camera.AddComponent<engine::Camera>().fieldOfView = 40.0f;
    SceneObject& ground = world.CreateObject("Ground", &sheet);
    content::MeshBuilder meadow;
    meadow.Disc(9.0f, {0.45f, 0.72f, 0.33f, 1});
    ground.AddComponent<engine::MeshRenderer>(meadow.Build(), engine::Material(glm::vec4(1.0f)));
    SceneObject& holder = world.CreateObject("Templates", &sheet);
    holder.SetActive(false);
    for (const auto& entry : rw::shooterHeroPoolEntries(holder, rw::CharacterTuning::Load())) {
        if (entry.Type != rw::ObjectType::Zeus) continue;
        SceneObject& zeus = Place(world, sheet, *entry.Template, glm::vec3(0.0f), "Attack");
        driver.RunFor(0.3f);
        zeus.GetComponent<rw::ZeusController>()->SkillActive();
    }
    driver.RunFor(0.2f);
    for (const auto& root : world.ActiveScene()->Roots())
        root->SetActive(false);
    driver.Step();
}

} // namespace

void RegisterShooterShots(Gallery& gallery) {
    gallery.Add({"shooter-heroes", [](Driver& d) { HeroSheet(d, rw::shooterHeroPoolEntries); }, {}});
    gallery.Add({"area-heroes", [](Driver& d) { HeroSheet(d, rw::areaHeroPoolEntries); }, {}});
    gallery.Add({"shooter-zeus-nova", ZeusNova, {}});
}

} // namespace playtest
