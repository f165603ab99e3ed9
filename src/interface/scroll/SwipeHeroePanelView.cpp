/*
 * Turns a scrollbar into a pager, one step per frame. Update boils the pointer input down to held
 * and released, and Step does the work. Step first spreads the page positions, then records the
 * bar's value while held or eases it toward the current page, and lastly lets Release pick the
 * next page.
 */
#include "interface/scroll/SwipeHeroePanelView.h"

#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>

namespace rw {

void SwipeHeroePanelView::Update() {
    auto& input = engine::World::Current().Get<engine::Input>();
    bool released = false;
    for (const engine::PointerSample& sample : input.PointerSamples())
        released = released || sample.phase == engine::PointerPhase::Up;
    Step(input.PointerHeld(), released);
}

void SwipeHeroePanelView::SpreadPages() {
    // Five children give 0, 0.25, 0.5, 0.75 and 1.
    size_t count = Owner().ChildCount();
    pos.assign(count, 0.0f);
    // One page lies at 0; with none there is nothing to spread.
    for (size_t i = 1; i < count; ++i)
        pos[i] = static_cast<float>(i) / static_cast<float>(count - 1);
}

void SwipeHeroePanelView::Step(bool held, bool released) {
    SpreadPages();
    engine::ui::Scrollbar* bar = scrollbar ? scrollbar->GetComponent<engine::ui::Scrollbar>() : nullptr;
    // An empty pos must stop here, since the clamp and the indexing below need at least one page.
    if (!bar || pos.empty()) return;
    // Children may have gone since the page was chosen.
    lastIndex = std::clamp<int32_t>(lastIndex, 0, static_cast<int32_t>(pos.size()) - 1);
    if (held) {
        // Kept from the last held frame, so the easing on later frames cannot alter the drag that
        // Release measures.
        scroll_pos = bar->Value();
    } else {
        float target = pos[static_cast<size_t>(lastIndex)];
        bar->SetValue(bar->Value() + (target - bar->Value()) * kEaseShare);
    }
    if (released) Release();
}

// Needs the bar and pages that Step has already checked.
void SwipeHeroePanelView::Release() {
    engine::ui::Scrollbar* bar = scrollbar->GetComponent<engine::ui::Scrollbar>();
    int32_t last = static_cast<int32_t>(pos.size()) - 1;
    float drag = scroll_pos - pos[static_cast<size_t>(lastIndex)];
    // From 0.5, a bar left at 0.52 turns forward with the default snapDistance; one left at 0.505
    // stays.
    if (drag > snapDistance) {
        ++lastIndex;
        if (lastIndex > last) {
            lastIndex = 0;
            // Jumps at once, so the wrap does not ease back across the pages between.
            bar->SetValue(pos[0]);
        }
    } else if (drag < -snapDistance) {
        --lastIndex;
        if (lastIndex < 0) {
            lastIndex = last;
            bar->SetValue(pos[static_cast<size_t>(last)]);
        }
    }
}

} // namespace rw
