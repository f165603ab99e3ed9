// OpenChestAreaButtonView: the readiness test comes before any click feedback.
#include "interface/menu/OpenChestAreaButtonView.h"

#include "menus/shop/ChestTimerManager.h"

namespace rw {

bool OpenChestAreaButtonView::IsChestReady() const {
    const rw::ChestTimerManager* timers = ChestTimerManager.Get();
    const ChestTimer* chest = timers ? timers->Find(objectType) : nullptr;
    return !chest || chest->timer <= 0.0f;
}

void OpenChestAreaButtonView::OnClickButton() {
    if (!IsChestReady()) return;
    ShopAreaButtonView::OnClickButton();
}

} // namespace rw
