// A camera: where the world is seen from and how it is projected. Cameras draw in `depth` order;
// one with a `targetTexture` draws into that texture (a model inside an interface page) instead of
// the screen. Screen points are in pixels with the origin at the top left; their z is the distance
// in front of the camera. View space is left-handed: +x right, +y up, +z forward.
#pragma once
#include "engine/render/Frustum.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

enum class ClearFlags : uint8_t { Color, DepthOnly, Nothing };

class Camera : public Component {
    RW_COMPONENT(Camera)
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;     // vertical, degrees
    float orthographicSize = 5.0f; // half the view's height, world units
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    ClearFlags clearFlags = ClearFlags::Color;
    glm::vec4 clearColor{0.19f, 0.30f, 0.47f, 1.0f};
    int depth = 0;                  // lower draws first
    uint32_t cullingMask = ~0u;     // bit n shows objects on layer n
    RenderTexturePtr targetTexture; // null: the screen

    // The first enabled camera that draws to the screen (lowest depth), or null.
    static Camera* Main();

    // Pixel size of what the camera draws into: its texture, else the world's Screen.
    glm::vec2 PixelSize() const;
    float Aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
    glm::mat4 ProjectionMatrix(float aspect) const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    Frustum ViewFrustum() const { return Frustum(ViewProjection()); }
    bool Sees(const Bounds& bounds, int layer) const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // `screen.z` is the distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
