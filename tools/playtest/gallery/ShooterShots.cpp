// The heroes' sheets, shooting and support heroes on one and area and melee heroes on the other:
// each kind a captioned block of its small and merged forms in both skins, under the battle
// camera's angle, some idling and some attacking; every hero's shot in both skins beside the
// hero wearing it; and Zeus's nova.
#include "battlefield/projectiles/BaseProjectileController.h"
#include "battlefield/projectiles/ElectricController.h"
#include "battlefield/projectiles/HavocProjectileContoller.h"
#include "battlefield/projectiles/ShotSkinLooks.h"
#include "characters/heroes/ZeusController.h"
#include "content/characters/AreaHeroTemplates.h"
#include "content/characters/CharacterPool.h"
#include "content/characters/MageTemplates.h"
#include "content/characters/ShooterTemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/gallery/HeroStage.h"

#include <algorithm>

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

// Every hero that shoots, in each of its skins, with its shot floating before it in that skin's look.
// The camera looks down at the battle's angle without perspective, so that the far rows stand as
// large and as far apart as the near ones and no caption runs into the row behind it.
void ShotSkins(Driver& driver) {
    constexpr struct {
        rw::ObjectType hero, shot;
    } kShooters[] = {
        {rw::ObjectType::Archer, rw::ObjectType::Arrow},
        {rw::ObjectType::CrossbowMan, rw::ObjectType::CrossbowArrow},
        {rw::ObjectType::Soldier, rw::ObjectType::Bullet},
        {rw::ObjectType::Zeus, rw::ObjectType::Electric},
        {rw::ObjectType::Healer, rw::ObjectType::HealerBullet},
        {rw::ObjectType::FireMage, rw::ObjectType::Fire},
        {rw::ObjectType::IceMage, rw::ObjectType::Ice},
        {rw::ObjectType::Necromancer, rw::ObjectType::NecroBullet},
        {rw::ObjectType::Bomber, rw::ObjectType::Bomb},
        {rw::ObjectType::Havoc, rw::ObjectType::HavocProjectile},
    };
    constexpr int kPerRow = 2;
    constexpr float kViewHalfHeight = 13.0f; // metres of the orthographic view above its middle
    constexpr float kKindGap = 7.0f;         // metres between the two kinds of a row
    constexpr float kSkinGap = 2.2f;         // between the two skins of a kind
    constexpr float kRowGap = 6.6f;          // between rows, along the ground
    constexpr float kShotScale = 2.4f;
    constexpr float kSlimShotScale = 6.5f; // arrows and bullets are thin
    constexpr float kBoltScale = 2.6f;
    constexpr float kShotHeight = 0.6f;   // floating low in front of the hero
    constexpr float kShotAhead = 1.7f;    // toward the camera, clear of the hero's feet
    constexpr float kCaptionAhead = 3.3f; // under the shots
    engine::World& world = driver.World();
    Sheet sheet = sheetStage(driver, "ShotSkinSheet", {-14.9f, 24.4f, -15.8f}, {-1.2f, 0.6f, -1.2f}, 44.0f, 20.0f);
    sheet.camera->orthographic = true;
    sheet.camera->orthographicSize = kViewHalfHeight;
    const rw::CharacterTuning tuning = rw::CharacterTuning::Load();
    std::vector<rw::ObjectPool::Pool> entries = rw::shooterHeroPoolEntries(*sheet.templates, tuning);
    for (auto builds : {rw::shotPoolEntries(*sheet.templates), rw::magePoolEntries(*sheet.templates, tuning),
                        rw::areaHeroPoolEntries(*sheet.templates, tuning), rw::areaShotPoolEntries(*sheet.templates)})
        entries.insert(entries.end(), builds.begin(), builds.end());
    auto find = [&entries](rw::ObjectType kind) -> const SceneObject* {
        auto found = std::ranges::find_if(entries, [kind](const auto& e) { return e.Type == kind; });
        return found == entries.end() ? nullptr : found->Template.Get();
    };
    const int count = static_cast<int>(std::size(kShooters));
    for (int k = 0; k < count; ++k) {
        const SceneObject* hero = find(kShooters[k].hero);
        const SceneObject* shot = find(kShooters[k].shot);
        if (!hero || !shot) continue;
        const int row = k / kPerRow;
        const float across = (static_cast<float>(k % kPerRow) - (kPerRow - 1) / 2.0f) * kKindGap;
        const int rows = (count + kPerRow - 1) / kPerRow;
        const float depth = (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f) * kRowGap;
        for (int skin = 0; skin < 2; ++skin) {
            const glm::vec3 at =
                (across + (static_cast<float>(skin) - 0.5f) * kSkinGap) * sheet.right + depth * sheet.forward;
            wearSkin(placeFigure(world, *sheet.root, *hero, at, "Movement"), static_cast<size_t>(skin));
            SceneObject& copy = world.Instantiate(*shot, sheet.root, false);
            copy.SetPosition(at - kShotAhead * sheet.forward + glm::vec3(0.0f, kShotHeight, 0.0f));
            copy.LookAt(copy.Position() + sheet.right); // side on, so that its length shows
            const rw::ObjectType kind = kShooters[k].shot;
            const bool slim = kind == rw::ObjectType::Arrow || kind == rw::ObjectType::Bullet;
            const bool bolt = kind == rw::ObjectType::CrossbowArrow; // long already: two must not touch
            copy.SetLocalScale(slim ? kSlimShotScale : bolt ? kBoltScale : kShotScale);
            copy.SetActive(true);
            if (auto* projectile = copy.GetComponent<rw::BaseProjectileController>())
                projectile->SetSkin(skin);
            else
                rw::ShotSkinLooks::Apply(copy, skin);
            if (auto* bolt = copy.GetComponent<rw::ElectricController>(); bolt && bolt->renderer) {
                const glm::vec3 from = copy.Position() - 0.6f * sheet.right;
                bolt->renderer->positions = {from, from + glm::vec3(0.3f, 0.35f, 0.0f),
                                             from + glm::vec3(0.6f, -0.1f, 0.2f), from + 1.2f * sheet.right};
            }
            if (auto* smoke = copy.GetComponent<rw::HavocProjectileContoller>(); smoke && smoke->SmokeParent)
                smoke->SmokeParent->SetLocalScale(0.0f); // the canister only: the cloud comes when it lands
        }
        groundCaption(world, *sheet.root, across * sheet.right + (depth - kCaptionAhead) * sheet.forward,
                      std::string(engine::EnumName(kShooters[k].hero)));
    }
    showSheetAlone(driver, 0.3f);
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
    gallery.Add({"hero-shot-skins", ShotSkins, sheetView()});
}

} // namespace playtest
