// Canvas scaling to the screen and world-space placement.
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

bool Canvas::IsRoot() const {
    for (const SceneObject* o = Owner().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFactor() const {
    const Screen& screen = World::Current().Get<Screen>();
    return float(screen.Width()) / kReferenceWidth;
}

glm::vec2 Canvas::Size() const {
    if (mode == CanvasMode::WorldSpace) {
        RectTransform* rect = RectOf(Owner());
        return rect ? rect->sizeDelta : glm::vec2(0.0f);
    }
    const Screen& screen = World::Current().Get<Screen>();
    return {kReferenceWidth, float(screen.Height()) / ScaleFactor()};
}

std::optional<glm::vec2> Canvas::ScreenOrigin() const {
    if (mode == CanvasMode::ScreenOverlay) return glm::vec2(0.0f, float(World::Current().Get<Screen>().Height()));
    SceneObject* followed = target.Get() ? target.Get() : &Owner();
    std::optional<glm::vec2> at = World::Current().Get<UiSystem>().ProjectToScreen(followed->Position() + worldOffset);
    if (!at) return std::nullopt;
    glm::vec2 pivot = RectOf(Owner()) ? RectOf(Owner())->pivot : glm::vec2(0.5f);
    glm::vec2 size = Size() * ScaleFactor();
    return glm::vec2(at->x - pivot.x * size.x, at->y + pivot.y * size.y);
}

void Canvas::OnEnable() {
    if (World* world = World::CurrentOrNull()) world->Get<UiSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (World* world = World::CurrentOrNull()) world->Get<UiSystem>().RemoveCanvas(*this);
}

void Canvas::Awake() {
    World::Current().Get<EventSystem>();
}

void Canvas::SyncRect() {
    RectTransform* rect = RectOf(Owner());
    if (!rect || mode == CanvasMode::WorldSpace) return;
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    rect->pivot = glm::vec2(0.0f);
    rect->anchoredPosition = glm::vec2(0.0f);
    rect->sizeDelta = Size();
}

} // namespace engine::ui
