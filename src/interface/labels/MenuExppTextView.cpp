/*
 * Turns experience into a percentage and counts the label up to it from zero, with the tween
 * reading and writing the displayed field.
 */
#include "interface/labels/MenuExppTextView.h"

#include "engine/tweens/Tweens.h"
#include "menus/economy/StatsManager.h"

#include <cmath>
#include <fmt/format.h>

namespace rw {

std::string MenuExppTextView::Percent(float percent) {
    return fmt::format("{}%", static_cast<long>(std::nearbyint(percent)));
}

void MenuExppTextView::UpdateVisual() {
    StatsManager* stats = Stats();
    // A maximum of zero or less gives no usable ratio, so the old text stays.
    if (!stats || stats->currentMaxExp <= 0) return;
    float target = static_cast<float>(stats->currentExp) / static_cast<float>(stats->currentMaxExp) * 100.0f;
    // Each refresh counts from 0% again: 30 of 120 climbs to 25%, whatever was shown before.
    displayed = 0.0f;
    engine::Ref<MenuExppTextView> self(this);
    engine::Tweens::To<float>(
        engine::Ref<engine::Object>(self), [self] { return self->displayed; },
        [self](const float& value) {
            self->displayed = value;
            self->Show(Percent(value));
        },
        target, kCountSeconds);
}

} // namespace rw
