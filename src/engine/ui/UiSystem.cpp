// Canvas ordering, per-frame layout and the frame's interface quads.
#include "engine/ui/UiSystem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

namespace {

glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
    glm::vec4 r(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w));
    r.z = std::max(r.z, r.x);
    r.w = std::max(r.w, r.y);
    return r;
}

} // namespace

// A group or size fitter to run, with how deep it stands below its canvas's root.
struct UiSystem::Placed {
    Component* layout = nullptr;
    int depth = 0; // objects above it
    bool fitter = false;
};

std::optional<glm::vec2> UiSystem::ProjectToScreen(const glm::vec3& world) const {
    if (!worldToScreen_) return std::nullopt;
    return worldToScreen_(world);
}

void UiSystem::AddCanvas(Canvas& canvas) {
    RemoveCanvas(canvas);
    canvases_.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&canvas](const Ref<Canvas>& ref) { return !ref || ref.Get() == &canvas; });
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : canvases_)
        if (Canvas* c = ref.Get(); c && c->IsActiveAndEnabled() && c->IsRoot()) roots.push_back(c);
    std::ranges::stable_sort(roots, [](const Canvas* a, const Canvas* b) {
        bool aWorld = a->mode == CanvasMode::WorldSpace, bWorld = b->mode == CanvasMode::WorldSpace;
        if (aWorld != bWorld) return aWorld;
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

void UiSystem::AddLayout(Component& layout) {
    RemoveLayout(layout);
    layouts_.emplace_back(layout);
}

void UiSystem::RemoveLayout(Component& layout) {
    std::erase_if(layouts_, [&layout](const Ref<Component>& ref) { return !ref || ref.Get() == &layout; });
}

// The enabled groups and fitters that a walk from the enabled root canvases down their rectangles
// would meet, in an order that walk keeps: shallower before deeper (a group places its children
// before their own layout runs), and of one depth fitters before groups (an object's fitter sizes
// it before its group places its children), otherwise in the order they were enabled.
std::vector<UiSystem::Placed> UiSystem::LayoutsInTreeOrder() {
    std::vector<Placed> placed;
    for (const Ref<Component>& ref : layouts_) {
        Component* layout = ref.Get();
        if (!layout || !layout->IsActiveAndEnabled()) continue;
        int depth = 0;
        bool rects = true;    // every object so far has a rectangle
        bool reached = false; // the outermost canvas so far is reached over rectangles only
        Canvas* root = nullptr;
        for (SceneObject* o = &layout->Owner(); o; o = o->Parent(), ++depth) {
            rects = rects && RectOf(*o);
            if (Canvas* c = o->GetComponent<Canvas>()) root = c, reached = rects;
        }
        if (root && reached && root->IsActiveAndEnabled())
            placed.push_back({layout, depth, dynamic_cast<ContentSizeFitter*>(layout) != nullptr});
    }
    std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.fitter && !b.fitter;
    });
    return placed;
}

void UiSystem::LayoutAll() {
    // Only the screen's canvases take the screen's size; world-space ones (a battle holds hundreds of
    // bars) keep their own, so they are neither sorted nor asked whether they are nested.
    for (const Ref<Canvas>& ref : canvases_)
        if (Canvas* c = ref.Get(); c && c->mode == CanvasMode::ScreenOverlay && c->IsActiveAndEnabled() && c->IsRoot())
            c->SyncRect();
    for (const Placed& p : LayoutsInTreeOrder()) {
        if (!p.layout->IsActiveAndEnabled()) continue; // a callback of an earlier one turned it off
        if (p.fitter)
            static_cast<ContentSizeFitter*>(p.layout)->Fit();
        else
            World::Guard("layout", [&] { static_cast<LayoutGroup*>(p.layout)->Arrange(); });
    }
}

void UiSystem::Collect(SceneObject& object, DrawItem inherited, std::vector<DrawItem>& out) {
    if (!object.ActiveInHierarchy()) return;
    for (CanvasGroup* g : object.GetComponents<CanvasGroup>())
        if (g->Enabled()) {
            inherited.alpha *= g->alpha;
            inherited.blocksRaycasts = inherited.blocksRaycasts && g->blocksRaycasts;
        }
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->Enabled()) out.push_back({g, inherited.alpha, inherited.clip, inherited.blocksRaycasts});
    if (Mask* mask = object.GetComponent<Mask>(); mask && mask->Enabled())
        if (RectTransform* rect = RectOf(object)) {
            UiRect box = rect->ScreenRect();
            inherited.clip = Intersect(inherited.clip, glm::vec4(box.min, box.max));
        }
    for (auto& child : object.Children())
        Collect(*child, inherited, out);
}

std::vector<DrawItem> UiSystem::CollectDrawItems() {
    std::vector<DrawItem> out;
    for (Canvas* c : CanvasesInDrawOrder()) {
        if (!c->ScreenOrigin()) continue; // a world canvas behind the camera
        Collect(c->Owner(), DrawItem{}, out);
    }
    return out;
}

void UiSystem::Build(DrawList2D& out) {
    LayoutAll();
    for (const DrawItem& item : CollectDrawItems()) {
        std::optional<Affine2> toScreen = item.graphic->Rect().LocalToScreen();
        if (!toScreen) continue;
        GraphicContext context{*toScreen, item.alpha, item.clip, 1.0f};
        if (Canvas* canvas = item.graphic->Rect().GetCanvas()) context.pixelsPerUnit = canvas->ScaleFactor();
        World::Guard("interface drawing", [&] { item.graphic->Populate(out, context); });
    }
}

void UiSystem::Tick(FrameStage stage, const FrameTime&) {
    // Layout after the frame's logic, so that what is drawn and hit next matches what was set.
    if (stage == FrameStage::LateUpdate) LayoutAll();
}

} // namespace engine::ui
