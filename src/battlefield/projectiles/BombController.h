// A lobbed bomb, as far as the ship trap and the bosses call it until the class itself is built.
#pragma once
#include "battlefield/projectiles/BaseProjectileController.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace rw {

class BombController : public BaseProjectileController {
    RW_COMPONENT(BombController)
public:
    BombController() = default;
    engine::Ref<engine::SceneObject> model;

    // The explosion look without damage.
    void PlayParticle() {}
};

} // namespace rw
