// The root of an interface tree. A screen-overlay canvas is 2600 units wide and as tall as the
// screen's shape makes it, scaled to the screen; a world-space canvas (health bars over characters)
// keeps its own size in the same units and sits where its target projects through the main camera.
#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <optional>

namespace engine {
class SceneObject;
}

namespace engine::ui {

enum class CanvasMode { ScreenOverlay, WorldSpace };

class Canvas final : public Component {
    RW_COMPONENT(Canvas)

public:
    static constexpr float kReferenceWidth = 2600.0f; // canvas units across the screen

    CanvasMode mode = CanvasMode::ScreenOverlay;
    // Overlay canvases draw in this order (higher on top); of equal orders, the one enabled last is on top.
    int sortingOrder = 0;
    // World space: the object followed (the canvas's own object when empty) and an offset in metres.
    Ref<SceneObject> target;
    glm::vec3 worldOffset{0.0f};

    // A canvas inside another one only groups part of it; the outermost is the root that places everything.
    bool IsRoot() const;
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas's size in canvas units.
    glm::vec2 Size() const;
    // Where canvas point (0, 0) lands; empty while a world canvas is behind the camera or lost its target.
    std::optional<glm::vec2> ScreenOrigin() const;
    // The canvas's size in screen pixels.
    glm::vec2 PixelSize() const { return Size() * ScaleFactor(); }
    // A canvas brings the pointer's event system into its world.
    void Awake() override;
    // The interface keeps its list of canvases; it is told when one comes or goes.
    void OnEnable() override;
    void OnDisable() override;
    // Keeps the canvas object's own rectangle equal to the canvas; called before layout and drawing.
    void SyncRect();
};

} // namespace engine::ui
