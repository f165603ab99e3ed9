// A fading ribbon behind a moving object. Its points are recorded every frame while it is active
// and enabled, whether or not anything draws, because game rules read them (a burning trail hurts
// what stands on its points).
#pragma once
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <deque>
#include <glm/glm.hpp>

namespace engine {

class TrailRenderer : public Component {
    RW_COMPONENT(TrailRenderer)
public:
    float time = 1.0f;              // seconds a point lives
    float minVertexDistance = 0.1f; // world units between recorded points
    float startWidth = 0.5f;        // at the head
    float endWidth = 0.0f;          // at the tail
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    BlendMode blend = BlendMode::Transparent;
    bool emitting = true;

    struct Point {
        glm::vec3 position;
        double bornAt; // game time
    };

    int PositionCount() const { return static_cast<int>(points_.size()); }
    glm::vec3 GetPosition(int index) const;
    const std::deque<Point>& Points() const { return points_; }
    void Clear() { points_.clear(); }

    // Called once a frame after the late calls: drops expired points, adds the head when it moved.
    void Record(double now);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::deque<Point> points_; // oldest first
};

} // namespace engine
