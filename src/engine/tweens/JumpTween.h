// A tween that carries a position to an end point in one or more hops: the ground track and
// the height change with the eased progress, and each hop adds a parabola of the jump height.
#pragma once
#include "engine/tweens/TweenCore.h"

#include <functional>
#include <glm/glm.hpp>

namespace engine {

class JumpTween final : public TweenCore {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    JumpTween(Getter get, Setter set, glm::vec3 end, float jumpHeight, int jumps);

private:
    void Begin() override;
    void Apply(float eased, int loop) override;

    Getter get_;
    Setter set_;
    glm::vec3 end_;
    glm::vec3 start_{0.0f};
    float jumpHeight_;
    int jumps_;
};

} // namespace engine
