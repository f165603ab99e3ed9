// Keeps one hero's health row on screen where that hero stands, so that each row reads as its
// hero's own bar instead of an unnamed bar in a corner. The row's parent must span the whole
// canvas with the row anchored at its lower left corner.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>

namespace rw {

class HeartRowFollower : public engine::Component {
    RW_COMPONENT(HeartRowFollower)
public:
    HeartRowFollower() : engine::Component(engine::Ticks::LateUpdate) {}

    engine::Ref<engine::SceneObject> target; // the hero the row belongs to
    glm::vec3 worldOffset{0.0f};             // from the hero's feet to the row, world units
    glm::vec2 canvasOffset{0.0f};            // then on screen, canvas units (y up)

    // Moves the row to the hero now; a row whose hero is gone or behind the camera stays put.
    void Follow();
    void LateUpdate() override { Follow(); }
};

} // namespace rw
