// The battle half of the GAME scene: the pool's templates, the battlefield, the squad with its circle
// and draft, and the battle display, each handed to the run manager on the field of its name.
#pragma once

namespace engine {
class SceneObject;
namespace ui {
class RectTransform;
}
} // namespace engine

namespace rw {
class GameManager;
class ObjectPool;
class UIManager;
} // namespace rw

namespace content {

void BuildBattle(rw::GameManager& game, rw::ObjectPool& pool, rw::UIManager& ui, engine::ui::RectTransform& canvas);

} // namespace content
