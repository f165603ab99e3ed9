// ShopAreaButtonView: the shop opens at once, so that it is on screen when the scroll starts.
#include "interface/menu/ShopAreaButtonView.h"

#include "core/events/EventManager.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"

namespace rw {

void ShopAreaButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    EventManager::InvokeEvent(EventTypes::OpenShopPanel);
    ScrollY();
}

void ShopAreaButtonView::ScrollY() {
    engine::ui::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    // The shop was hidden until now: its rows are laid out before the scroll reads their extent.
    if (engine::ui::RectTransform* content = scroll->content.Get()) engine::ui::LayoutRebuilder::ForceRebuild(*content);
    engine::Tweens::To<float>(
        engine::Ref<engine::Object>(scroll), [scroll] { return scroll->NormalizedPosition().y; },
        [scroll](const float& y) {
            scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, y});
        },
        targetPosition, scrollDuration);
}

} // namespace rw
