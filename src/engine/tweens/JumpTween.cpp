// Jump tweens.
#include "engine/tweens/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Moves a position along a straight line and lifts y by a parabola per hop. Begin fixes both ends
// once, and Apply then derives each position from the eased progress alone. At least one hop is
// made.
JumpTween::JumpTween(Getter get, Setter set, glm::vec3 end, float jumpHeight, int jumps)
    : get_(std::move(get)), set_(std::move(set)), end_(end), jumpHeight_(jumpHeight), jumps_(std::max(jumps, 1)) {}

void JumpTween::Begin() {
    start_ = get_();
    if (relative) end_ = start_ + end_;
}

void JumpTween::Apply(float eased, int /*loop*/) {
    glm::vec3 p = start_ + (end_ - start_) * eased;
    // Only the hop count is clamped, so an overshooting ease still slides past the end, without
    // extra height. With 2 jumps, eased 0.75 gives 1.5 hops: the top of the second.
    float hops = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(jumps_);
    float within = hops - std::floor(hops); // 0 at every landing
    if (eased >= 1.0f) within = 0.0f;
    constexpr float kParabolaPeak = 4.0f; // 4u(1-u) peaks at 1 halfway through a hop
    p.y += jumpHeight_ * kParabolaPeak * within * (1.0f - within);
    set_(p);
}

} // namespace engine
