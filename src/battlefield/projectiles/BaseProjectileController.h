// The base of every shot on the battlefield, as far as the bosses call it until the class itself
// is built: set-up by the shooter and the launch along a direction.
#pragma once
#include "core/enums/ObjectType.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace rw {

class BaseProjectileController : public engine::Component {
public:
    float damage = 0.0f;
    bool targetIsPlayer = false;
    rw::ObjectType objectType = rw::ObjectType::Arrow;

    virtual void Initialize(rw::ObjectType type, bool toPlayer, float value, bool, bool) {
        objectType = type;
        targetIsPlayer = toPlayer;
        damage = value;
    }
    virtual void Movement(glm::vec3) {}

protected:
    BaseProjectileController() = default;
};

} // namespace rw
