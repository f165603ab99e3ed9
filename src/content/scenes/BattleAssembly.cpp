/*
 * Puts together the squad, its camera and the pool's templates, either as a whole battle or in
 * pieces that another scene can call. BuildSquad comes first: it makes the circle and the managers
 * and sets them on the run manager, where the later steps look for them. FollowCircle then ties
 * the camera to that circle, and AddSquadPool hangs the skills on it. Pool entries from every
 * source are gathered in one list on the pool, and the battle display is built last.
 */
#include "content/scenes/BattleAssembly.h"

#include "characters/draft/CardManager.h"
#include "characters/draft/DraftTuning.h"
#include "characters/draft/InGameSaveableCards.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "content/characters/AreaHeroTemplates.h"
#include "content/characters/CharacterPool.h"
#include "content/characters/MageTemplates.h"
#include "content/characters/ShooterTemplates.h"
#include "content/maps/Battlefield.h"
#include "content/maps/SquadRing.h"
#include "content/pickups/OrbTemplates.h"
#include "content/scenes/BattleView.h"
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/battle/BattleScreen.h"
#include "content/skills/SquadSkills.h"
#include "content/tuning/GameTuning.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "core/presentation/UIManager.h"
#include "engine/data/TuningLoader.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/CircleFraming.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/World.h"
#include "interface/battle/GamePanelView.h"
#include "interface/battle/ItemPanelView.h"

#include <cmath>

namespace content {

namespace {

constexpr int kFormationSlots = 10;      // one per hero of a full squad
constexpr int kSkeletonSlots = 6;        // summoned skeletons stand in the outer ring
constexpr float kInnerSlotShare = 0.45f; // of the circle's radius
constexpr float kOuterSlotShare = 0.8f;
// Made in advance, not a ceiling: the entry that uses this count has a limit of 0, which means no
// limit.
constexpr int kDamageNumbers = 60;
// The battle view over the first ring reaches about 21 units ahead of the circle and 10 to its
// sides: enemies farther off walk in unseen, and the crowd spends less care on them until they come
// near.
constexpr engine::NavFarDetail kFarEnemies{.distance = 24.0f, .margin = 2.0f, .neighbourReachRadii = 4.0f};

// The squad circle: the ring on the ground, built for radius 1 and scaled by the squad.
engine::SceneObject& BuildCircle(engine::World& world) {
    engine::SceneObject& circle = world.CreateObject("SquadCircle");
    // The ring is kept as a model apart from the circle object. Slots hang on the circle itself,
    // so a scale put on the model does not spread the formation.
    engine::SceneObject& model = content::maps::BuildSquadRing(world, circle, 1.0f);
    circle.AddComponent<rw::CircleAreaController>().model = model;
    return circle;
}

// Formation slots on two rings inside the circle; they move with it.
std::vector<engine::Ref<engine::SceneObject>> BuildSlots(engine::World& world, engine::SceneObject& circle,
                                                         float radius) {
    std::vector<engine::Ref<engine::SceneObject>> slots;
    // Spaces the slots evenly over a full turn, with angle 0 straight ahead on +z and growing
    // towards +x. With radius 10, share 0.45, count 4 and no turn, they land at (0, 4.5), (4.5,
    // 0), (0, -4.5) and (-4.5, 0) in x and z.
    auto ring = [&](int count, float share, float turn) {
        for (int i = 0; i < count; ++i) {
            float angle = turn + 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            engine::SceneObject& slot = world.CreateObject("Slot", &circle);
            slot.SetLocalPosition({std::sin(angle) * radius * share, 0.0f, std::cos(angle) * radius * share});
            slots.emplace_back(slot);
        }
    };
    // The calls fix the list's order: 0 to 3 inner heroes, 4 to 9 outer heroes, 10 to 15
    // skeletons. The differing turns, in radians, keep the rings from lining up: the skeletons
    // stand at 0.88 of the radius, each a quarter radian from a hero slot.
    ring(4, kInnerSlotShare, 0.0f);
    ring(kFormationSlots - 4, kOuterSlotShare, 0.5f);
    ring(kSkeletonSlots, kOuterSlotShare * 1.1f, 0.25f);
    return slots;
}

} // namespace

void AddEntries(rw::ObjectPool& pool, std::vector<rw::ObjectPool::Pool> entries) {
    // The list is taken by value, so its entries can be moved out. They go behind those already in
    // the pool, in their own order.
    for (auto& entry : entries)
        pool.Pools.push_back(std::move(entry));
}

void BuildSquad(rw::GameManager& game) {
    engine::World& world = engine::World::Current();
    engine::TuningLoader loader;
    engine::SceneObject& circle = BuildCircle(world);
    world.Get<engine::NavigationSystem>().SetFocus(circle, kFarEnemies);
    engine::SceneObject& heroes = world.CreateObject("Heroes");

    // Enabled in this order: squad, draft, upgrades, item pool.
    engine::SceneObject& managers = world.CreateObject("SquadManagers");
    auto& squad = managers.AddComponent<rw::SquadManager>();
    squad.squadSettings = loader.Load<rw::SquadSettings>("SquadSettings.json");
    squad.CircleAreaController = circle.GetComponent<rw::CircleAreaController>();
    squad.playerParent = heroes;
    // Needs the settings loaded above, since AreaRadius sets how far out the slots lie. They are
    // placed once, from the radius as loaded.
    squad.stopPositions = BuildSlots(world, circle, squad.squadSettings.AreaRadius);
    auto& cards = managers.AddComponent<rw::CardManager>();
    auto& picks = managers.AddComponent<rw::InGameSaveableCards>();
    // The two managers refer to each other, so both must exist before either link is set.
    cards.Cards = picks;
    picks.CardManager = cards;
    auto& upgrades = managers.AddComponent<rw::Level2CharacterCards>();
    auto& items = managers.AddComponent<rw::ItemSpecificEfects>();
    items.PlayerCaps = Tuning().caps;
    rw::DraftTuning::Load(loader).ApplyTo(cards, upgrades);

    // FollowCircle and AddSquadPool reach the circle through SquadManager, so this handover must
    // come before them.
    game.SquadManager = squad;
    game.CardManager = cards;
    game.Level2CharacterCards = upgrades;
    game.ItemSpecificEfects = items;
}

// The battle view follows the circle from high behind it, and eases back as the ring grows.
void FollowCircle(rw::GameManager& game) {
    // Without a squad, a circle or a root camera of that name, the view is left as it was and
    // nothing is reported.
    if (!game.SquadManager || !game.SquadManager->CircleAreaController) return;
    engine::SceneObject* root = engine::World::Current().ActiveScene()->FindRoot("BattleCamera");
    if (!root) return;
    auto* virtualCamera = root->GetComponent<engine::VirtualCamera>();
    if (!virtualCamera) return;
    rw::CircleAreaController& circle = *game.SquadManager->CircleAreaController;
    virtualCamera->follow = circle.Owner();
    virtualCamera->followOffset = battleview::kOffset;
    virtualCamera->damping = battleview::kDamping;
    auto& framing = root->AddComponent<engine::CircleFraming>();
    // Framing watches the model, the part that is scaled, while the follow target above is the
    // circle object.
    framing.ring = circle.model;
    framing.margin = battleview::kFramingMargin;
    // The cap multiplies the whole offset: (0, 30, -20) can stretch to (0, 126, -84), so the
    // viewing angle stays the same.
    framing.maxScale = battleview::kFramingMaxScale;
    framing.easeSeconds = battleview::kFramingEaseSeconds;
}

// Call only after BuildSquad: the circle is reached through the run manager with no null check.
// The skills go on the live circle, not under the templates, and are handed the pool as well.
void AddSquadPool(rw::GameManager& game, rw::ObjectPool& pool, engine::SceneObject& templates,
                  const rw::CharacterTuning& tuning) {
    AddEntries(pool, rw::shooterHeroPoolEntries(templates, tuning));
    AddEntries(pool, rw::shotPoolEntries(templates));
    AddEntries(pool, rw::magePoolEntries(templates, tuning));
    AddEntries(pool, rw::areaHeroPoolEntries(templates, tuning));
    AddEntries(pool, rw::areaShotPoolEntries(templates));
    pool.Pools.push_back({rw::ObjectType::DamageTest, rw::battlescreen::damageNumber(&templates), kDamageNumbers, 0});
    // The seven skills, each on its own child of the squad circle.
    content::skills::BuildSquadSkills(engine::World::Current(), game.SquadManager->CircleAreaController->Owner(), pool,
                                      Tuning().skills);
}

void BuildBattle(rw::GameManager& game, rw::ObjectPool& pool, rw::UIManager& ui, engine::ui::RectTransform& canvas) {
    engine::World& world = engine::World::Current();
    engine::SceneObject& templates = world.CreateObject("Templates");
    // Switched off before anything is built beneath it, so the templates start out under an
    // inactive parent.
    templates.SetActive(false);

    content::maps::Battlefield field = content::maps::BuildBattlefield(world, game);
    BuildSquad(game);
    FollowCircle(game);

    // Loaded once and shared, so the general character entries and the squad's heroes are built
    // from the same numbers.
    const rw::CharacterTuning characterTuning = rw::CharacterTuning::Load();
    AddEntries(pool, rw::characterPoolEntries(templates, characterTuning));
    // The battlefield's entries are moved out here, so field.pools must not be read afterwards.
    AddEntries(pool, std::move(field.pools));
    AddEntries(pool, orbPoolEntries(templates));
    AddSquadPool(game, pool, templates, characterTuning);

    ui.GamePanel = rw::battlescreen::BuildBattleScreen(canvas);
    // The shop panel is optional; without one the reroll settings are simply not applied. The
    // lookup goes through the panel set on the line before.
    if (rw::ItemPanelView* shop = ui.GamePanel->ItemShop()) shop->rerollSettings = Tuning().reroll;
}

} // namespace content
