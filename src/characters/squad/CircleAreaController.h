// The squad circle, as far as the battlefield reads it: its object's position is the squad's.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class CircleAreaController : public engine::Component {
    RW_COMPONENT(CircleAreaController)
public:
    float radius = 0.0f;
    float speed = 0.0f;
    float extraDoorSpeed = 0.0f;
};

} // namespace rw
