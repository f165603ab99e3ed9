// The battle half of the GAME scene: the pool's templates, the battlefield, the squad with its circle
// and draft, and the battle display, each handed to the run manager on the field of its name.
//
// Its pieces serve the event map too: the squad, the camera's follow and the heroes' side of the pool.
#pragma once
#include "core/pool/ObjectPool.h"

#include <vector>

namespace engine {
class SceneObject;
namespace ui {
class RectTransform;
}
} // namespace engine

namespace rw {
class GameManager;
class UIManager;
struct CharacterTuning;
} // namespace rw

namespace content {

// The squad circle with its formation slots, the squad, draft, upgrade and item-pool managers.
void BuildSquad(rw::GameManager& game);
// The root "BattleCamera" follows the squad circle from high behind it.
void FollowCircle(rw::GameManager& game);
// The shooter, mage and area heroes, their shots, the damage numbers and the seven skills on the squad circle.
void AddSquadPool(rw::GameManager& game, rw::ObjectPool& pool, engine::SceneObject& templates,
                  const rw::CharacterTuning& tuning);
void AddEntries(rw::ObjectPool& pool, std::vector<rw::ObjectPool::Pool> entries);

void BuildBattle(rw::GameManager& game, rw::ObjectPool& pool, rw::UIManager& ui, engine::ui::RectTransform& canvas);

} // namespace content
