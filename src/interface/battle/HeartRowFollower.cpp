/*
 * Projects the hero's position plus the world offset to a screen pixel, turns that into canvas
 * units and writes it to the row's anchored position.
 */
#include "interface/battle/HeartRowFollower.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace rw {

void HeartRowFollower::Follow() {
    engine::SceneObject* hero = target.Get();
    engine::ui::RectTransform* rect = engine::ui::RectOf(Owner());
    if (!hero || !rect) return;
    engine::World& world = engine::World::Current();
    std::optional<glm::vec2> pixel = world.Get<engine::ui::UiSystem>().ProjectToScreen(hero->Position() + worldOffset);
    if (!pixel) return;
    const engine::Screen& screen = world.Get<engine::Screen>();
    // The width alone sets the scale for both axes: on a screen twice the reference width it is 2,
    // so pixel x 300 becomes canvas x 150. A zero width must stop below, before the division.
    float pixelsPerUnit = static_cast<float>(screen.Width()) / engine::ui::Canvas::kReferenceWidth;
    if (pixelsPerUnit <= 0.0f) return;
    // Screen pixels run down from the top; canvas units run up from the bottom.
    glm::vec2 canvasPoint(pixel->x / pixelsPerUnit, (static_cast<float>(screen.Height()) - pixel->y) / pixelsPerUnit);
    rect->anchoredPosition = canvasPoint + canvasOffset;
}

} // namespace rw
