// A lobbed bomb. Only what the ship trap calls, until the class itself is built.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace rw {

class BombController : public engine::Component {
    RW_COMPONENT(BombController)
public:
    engine::Ref<engine::SceneObject> model;

    // The explosion look without damage.
    void PlayParticle() {}
};

} // namespace rw
