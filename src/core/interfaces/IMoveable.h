// Something that moves toward a target point: characters and the squad circle.
#pragma once
#include <glm/vec3.hpp>

namespace rw {

class IMoveable {
public:
    virtual ~IMoveable() = default;
    virtual void Movement(glm::vec3 target) = 0;
};

} // namespace rw
