// The characters' sheet: every hero form and skin and every ordinary enemy, lined up on a patch of
// meadow under the battle camera's angle, some idling and some striking.
#include "characters/enemies/EnemyVariables.h"
#include "characters/heroes/PlayerVariables.h"
#include "content/characters/CharacterPool.h"
#include "engine/render/Camera.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/gallery/HeroStage.h"

#include <glm/gtc/matrix_transform.hpp>

namespace playtest {

namespace {

using engine::SceneObject;

SceneObject& Place(engine::World& world, const SceneObject& figureTemplate, glm::vec3 at, const char* state) {
    return placeFigure(world, *world.KeptScene().FindRoot("CharacterSheet"), figureTemplate, at, state);
}

void Characters(Driver& driver) {
    engine::World& world = driver.World();
    // The sheet stands alone, kept while the boot moves on; the scenes' own screens are hidden.
    SceneObject& sheet = world.CreateObject("CharacterSheet");
    world.KeepAcrossLoads(sheet);
    SceneObject& camera = world.CreateObject("Camera", &sheet);
    camera.SetPosition({-8, 11, -9});
    camera.LookAt({0, 0.6f, 0});
    auto& view = camera.AddComponent<engine::Camera>();
    view.fieldOfView = 38.0f;

    meadow(world, &sheet, 8.0f);

    SceneObject& holder = world.CreateObject("Templates", &sheet);
    holder.SetActive(false);
    auto entries = rw::characterPoolEntries(holder, rw::CharacterTuning::Load());
    // Rows across the view: the enemies in front, the small heroes, then their merged forms.
    const glm::vec3 eye = camera.Position();
    const glm::vec3 forward = glm::normalize(glm::vec3(-eye.x, 0.0f, -eye.z));
    const glm::vec3 right{forward.z, 0.0f, -forward.x};
    auto spot = [&](float across, float row) { return across * right + row * forward; };
    wearSkin(Place(world, *entries[0].Template, spot(-1.0f, -0.6f), "Movement"), 0);
    wearSkin(Place(world, *entries[0].Template, spot(1.0f, -0.6f), "Attack"), 1);
    wearSkin(Place(world, *entries[1].Template, spot(-1.3f, 1.9f), "Attack"), 0);
    SceneObject& powered = Place(world, *entries[1].Template, spot(1.3f, 1.9f), "Movement");
    wearSkin(powered, 1);
    powered.GetComponent<rw::PlayerVariables>()->PowerParticle->Play(); // a powered-up hero's aura
    // The merged mushroom's shadow spins behind the merged forms.
    std::erase_if(entries, [&](const rw::ObjectPool::Pool& entry) {
        if (entry.Type != rw::ObjectType::ShadowMushroom) return false;
        Place(world, *entry.Template, spot(0.0f, 3.6f), "Skill");
        return true;
    });
    // The ordinary enemies: the bosses have a sheet of their own.
    constexpr size_t kFirstEnemy = 2, kEnemyCount = 3;
    for (size_t i = kFirstEnemy; i < kFirstEnemy + kEnemyCount; ++i) {
        SceneObject& enemy = Place(world, *entries[i].Template, spot(-1.9f + 1.9f * static_cast<float>(i - 2), -3.0f),
                                   i % 2 ? "Attack" : "Movement");
        if (i == kFirstEnemy + kEnemyCount - 1)
            enemy.GetComponent<rw::EnemyVariables>()->SpawnParticle->Play(); // rising embers
    }
    driver.RunFor(0.3f);
    for (const auto& root : world.ActiveScene()->Roots())
        root->SetActive(false);
    driver.Step();
}

} // namespace

void RegisterCharacterShots(Gallery& gallery) {
    gallery.Add({"characters", Characters, {}});
}

} // namespace playtest
