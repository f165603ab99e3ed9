// The interface's world system: it lays out the canvases each frame (and on demand), knows how world
// points reach the screen for world-space canvases, and builds the frame's quad list in drawing order.
#pragma once
#include "engine/render/Draw2D.h"
#include "engine/scene/World.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;

// One graphic as drawn this frame, with what its ancestors impose on it.
struct DrawItem {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;                       // canvas-group alpha
    glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f}; // screen pixels: min x, min y, max x, max y
    bool blocksRaycasts = true;               // canvas groups allow the pointer to hit it
};

class UiSystem final : public WorldSystem {
public:
    using WorldToScreen = std::function<std::optional<glm::vec2>(const glm::vec3&)>;

    explicit UiSystem(World&) {}

    // The main camera's projection to screen pixels (y down), empty behind the camera. Set by the renderer.
    void SetWorldToScreen(WorldToScreen projection) { worldToScreen_ = std::move(projection); }
    std::optional<glm::vec2> ProjectToScreen(const glm::vec3& world) const;

    // Root canvases in drawing order: world-space first, then overlays by sorting order.
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    // Canvases tell the interface when they come and go, in the order they are enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // So do the components that lay rectangles out (groups and size fitters).
    void AddLayout(Component& layout);
    void RemoveLayout(Component& layout);
    // Every visible graphic in drawing order (later ones on top).
    std::vector<DrawItem> CollectDrawItems();
    // Lays out every canvas now: each enabled group and size fitter below an enabled canvas, parents
    // before children, as a walk over the whole tree would.
    void LayoutAll();
    // Appends this frame's interface to `out`.
    void Build(DrawList2D& out);

    void Tick(FrameStage stage, const FrameTime&) override;

private:
    struct Placed;
    void Collect(SceneObject& object, DrawItem inherited, std::vector<DrawItem>& out);
    std::vector<Placed> LayoutsInTreeOrder();

    WorldToScreen worldToScreen_;
    // Every enabled canvas, in the order they were enabled: walking the whole world for them several
    // times a frame would cost more than a battle's logic.
    std::vector<Ref<Canvas>> canvases_;
    // Every enabled group and size fitter: a battle's hundreds of health bars lay nothing out, and
    // walking every canvas for the few that do cost a twelfth of a battle frame.
    std::vector<Ref<Component>> layouts_;
};

} // namespace engine::ui
