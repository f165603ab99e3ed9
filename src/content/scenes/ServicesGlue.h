// Places the game's advertisement, store and social glue among a scene's managers, with the store's
// products from the tuning.
#pragma once

namespace engine {
class SceneObject;
}
namespace rw {
class GameManager;
}

namespace content {

// `game`: the scene's run manager, which holds the glue; none in a scene without one. `paysOut`: false
// where purchases are only made and their payout waits for the game scene.
void PlaceServicesGlue(engine::SceneObject& managers, rw::GameManager* game, bool paysOut);

} // namespace content
