// The heroes' sheets, shooting and support heroes on one and area and melee heroes on the other:
// each kind a captioned block of its small and merged forms in both skins, under the battle
// camera's angle, some idling and some attacking; and Zeus's nova.
#include "characters/heroes/ZeusController.h"
#include "content/characters/AreaHeroTemplates.h"
#include "content/characters/CharacterPool.h"
#include "content/characters/ShooterTemplates.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/gallery/HeroStage.h"

namespace playtest {

namespace {

using engine::SceneObject;

// Zeus a moment into its nova, among a few enemies' worth of meadow: the ring of sparks at its reach.
void ZeusNova(Driver& driver) {
    Sheet sheet = sheetStage(driver, "NovaSheet", {-6, 11, -7}, {0, 0.4f, 0}, 40.0f, 9.0f);
    for (const auto& entry : rw::shooterHeroPoolEntries(*sheet.templates, rw::CharacterTuning::Load())) {
        if (entry.Type != rw::ObjectType::Zeus) continue;
        SceneObject& zeus = placeFigure(driver.World(), *sheet.root, *entry.Template, glm::vec3(0.0f), "Attack");
        driver.RunFor(0.3f);
        zeus.GetComponent<rw::ZeusController>()->SkillActive();
    }
    showSheetAlone(driver, 0.2f);
}

} // namespace

void RegisterShooterShots(Gallery& gallery) {
    gallery.Add({"shooter-heroes", [](Driver& d) { heroSheet(d, {rw::shooterHeroPoolEntries}); }, sheetView()});
    // The area heroes with the melee mushroom.
    gallery.Add({"area-heroes",
                 [](Driver& d) {
                     heroSheet(d, {rw::areaHeroPoolEntries, rw::characterPoolEntries});
                 },
                 sheetView()});
    gallery.Add({"shooter-zeus-nova", ZeusNova, {}});
}

} // namespace playtest
