// Small tweens the battle screens share: an alpha fade of a graphic, a colour change and a rectangle's
// horizontal slide, each living as long as its target.
#pragma once
#include "engine/tweens/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace rw {

inline void SetAlpha(engine::ui::Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

inline engine::Tween FadeGraphic(engine::ui::Graphic& graphic, float alpha, float seconds) {
    engine::ui::Graphic* g = &graphic;
    return engine::Tweens::Fade(
        engine::Ref<engine::Object>(g), [g] { return g->color; }, [g](const glm::vec4& c) { g->color = c; }, alpha,
        seconds);
}

inline engine::Tween TintGraphic(engine::ui::Graphic& graphic, glm::vec4 colour, float seconds) {
    engine::ui::Graphic* g = &graphic;
    return engine::Tweens::Color(
        engine::Ref<engine::Object>(g), [g] { return g->color; }, [g](const glm::vec4& c) { g->color = c; }, colour,
        seconds);
}

inline engine::Tween SlideX(engine::ui::RectTransform& rect, float x, float seconds) {
    engine::ui::RectTransform* r = &rect;
    return engine::Tweens::To<float>(
        engine::Ref<engine::Object>(r), [r] { return r->anchoredPosition.x; },
        [r](const float& value) { r->anchoredPosition.x = value; }, x, seconds);
}

} // namespace rw
