// The characters' sheet: every hero form and skin and every ordinary enemy, lined up on a patch of
// meadow under the battle camera's angle, some idling and some striking.
#include "characters/enemies/EnemyVariables.h"
#include "characters/heroes/PlayerVariables.h"
#include "content/characters/CharacterPool.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/gallery/HeroStage.h"

namespace playtest {

namespace {

using engine::SceneObject;

void Characters(Driver& driver) {
    engine::World& world = driver.World();
    Sheet sheet = sheetStage(driver, "CharacterSheet", {-8, 11, -9}, {0, 0.6f, 0}, 38.0f, 8.0f);
    auto entries = rw::characterPoolEntries(*sheet.templates, rw::CharacterTuning::Load());
    auto place = [&](const SceneObject& figureTemplate, glm::vec3 at, const char* state) -> SceneObject& {
        return placeFigure(world, *sheet.root, figureTemplate, at, state);
    };
    // Rows across the view: the enemies in front, the small heroes, then their merged forms.
    auto spot = [&](float across, float row) { return across * sheet.right + row * sheet.forward; };
    wearSkin(place(*entries[0].Template, spot(-1.0f, -0.6f), "Movement"), 0);
    wearSkin(place(*entries[0].Template, spot(1.0f, -0.6f), "Attack"), 1);
    wearSkin(place(*entries[1].Template, spot(-1.3f, 1.9f), "Attack"), 0);
    SceneObject& powered = place(*entries[1].Template, spot(1.3f, 1.9f), "Movement");
    wearSkin(powered, 1);
    powered.GetComponent<rw::PlayerVariables>()->PowerParticle->Play(); // a powered-up hero's aura
    // The merged mushroom's shadow spins behind the merged forms.
    std::erase_if(entries, [&](const rw::ObjectPool::Pool& entry) {
        if (entry.Type != rw::ObjectType::ShadowMushroom) return false;
        place(*entry.Template, spot(0.0f, 3.6f), "Skill");
        return true;
    });
    // The ordinary enemies: the bosses have a sheet of their own.
    constexpr size_t kFirstEnemy = 2, kEnemyCount = 3;
    for (size_t i = kFirstEnemy; i < kFirstEnemy + kEnemyCount; ++i) {
        SceneObject& enemy = place(*entries[i].Template, spot(-1.9f + 1.9f * static_cast<float>(i - 2), -3.0f),
                                   i % 2 ? "Attack" : "Movement");
        if (i == kFirstEnemy + kEnemyCount - 1)
            enemy.GetComponent<rw::EnemyVariables>()->SpawnParticle->Play(); // rising embers
    }
    showSheetAlone(driver, 0.3f);
}

} // namespace

void RegisterCharacterShots(Gallery& gallery) {
    gallery.Add({"characters", Characters, {}});
}

} // namespace playtest
