// A strip through a list of points, facing the camera: beams, aim lines, bolts.
#pragma once
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class LineRenderer : public Component {
    RW_COMPONENT(LineRenderer)
public:
    std::vector<glm::vec3> positions;
    bool useWorldSpace = true; // false: the points are in the object's space
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    BlendMode blend = BlendMode::Transparent;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(count > 0 ? count : 0, glm::vec3(0.0f)); }
    void SetPosition(int index, const glm::vec3& p);
    glm::vec3 GetPosition(int index) const;
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(const glm::vec4& color) { startColor = endColor = color; }
    // The points in world space, as drawn.
    std::vector<glm::vec3> WorldPoints() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
