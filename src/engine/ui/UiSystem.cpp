// Canvas ordering, per-frame layout and the frame's interface quads.
#include "engine/ui/UiSystem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"

namespace engine::ui {

namespace {

glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
    glm::vec4 r(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w));
    r.z = std::max(r.z, r.x);
    r.w = std::max(r.w, r.y);
    return r;
}

} // namespace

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

void UiSystem::LayoutAll() {
    for (Canvas* c : CanvasesInDrawOrder()) {
        c->SyncRect();
        if (RectTransform* rect = RectOf(c->Owner())) LayoutRebuilder::ForceRebuild(*rect);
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
