// Camera projection, screen mapping and the main-camera lookup.
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
// Outside a world (tools, tests) a camera sees the default phone-shaped view.
constexpr glm::vec2 kDefaultViewPixels{Screen::kDefaultWidth, Screen::kDefaultHeight};
} // namespace

// Skips cameras that draw to a texture. The strict comparison lets the earlier one in the registry
// win when depths are equal.
Camera* Camera::Main() {
    RenderRegistry* registry = RenderRegistry::Current();
    if (!registry) return nullptr;
    Camera* best = nullptr;
    for (Camera* camera : registry->cameras.Items())
        if (camera && !camera->targetTexture && (!best || camera->depth < best->depth)) best = camera;
    return best;
}

glm::vec2 Camera::PixelSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
    if (World* world = World::CurrentOrNull())
        if (Screen* screen = world->Find<Screen>()) return {screen->Width(), screen->Height()};
    return kDefaultViewPixels;
}

float Camera::Aspect() const {
    glm::vec2 size = PixelSize();
    // A view of zero height gives 1 instead of a division by zero.
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

// Inverts the owner's position and rotation only; its scale is left out, so scaling the object
// does not distort the view.
glm::mat4 Camera::ViewMatrix() const {
    const SceneObject& owner = Owner();
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), owner.Position()) * glm::mat4_cast(owner.Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        float h = orthographicSize;
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

bool Camera::Sees(const Bounds& bounds, int layer) const {
    // The mask is tested only for layers 0 to 31, since a wider shift is undefined; other layers
    // go straight to the frustum test.
    if (layer >= 0 && layer < 32 && !(cullingMask & (1u << layer))) return false;
    return ViewFrustum().Intersects(bounds);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = ProjectionMatrix() * view;
    float w = clip.w != 0.0f ? clip.w : 1e-6f;
    glm::vec2 ndc = glm::vec2(clip) / w;
    glm::vec2 size = PixelSize();
    // Maps -1..1 to pixels and flips y, as screen y runs down: at height 1560, an ndc.y of 0.5
    // lands at 390. The z returned is view depth, which ScreenToWorldPoint takes back.
    return {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y, view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    Ray ray = ScreenPointToRay(glm::vec2(screen));
    // The ray leaves the near plane; scale so that the point lies `screen.z` along the view axis.
    glm::vec3 forward = Owner().Forward();
    float along = glm::dot(ray.direction, forward);
    glm::vec3 eye = Owner().Position();
    // Orthographic rays run parallel to forward from the near plane, so the distance already
    // covered is subtracted: with the near plane at 0.3 and z at 10, the point lies 9.7 along the
    // ray.
    if (orthographic) return ray.origin + ray.direction * (screen.z - glm::dot(ray.origin - eye, forward));
    // Dividing by the cosine turns depth into length along the ray: at 60 degrees off the axis,
    // depth 10 needs length 20.
    return eye + ray.direction * (screen.z / (along != 0.0f ? along : 1e-6f));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    glm::vec2 size = PixelSize();
    glm::vec2 ndc(screen.x / size.x * 2.0f - 1.0f, 1.0f - screen.y / size.y * 2.0f);
    glm::mat4 inverse = glm::inverse(ViewProjection());
    // Depths -1 and 1 are the near and far planes in the _NO projections used above; the division
    // by w below undoes the perspective.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

void Camera::OnEnable() {
    if (auto* registry = RenderRegistry::Current()) registry->cameras.Add(this);
}

void Camera::OnDisable() {
    if (auto* registry = RenderRegistry::Current()) registry->cameras.Remove(this);
}

} // namespace engine
