/*
 * Initialises the top bar's labels, level slider and buttons through their common ViewBase type,
 * in one fixed order, passing over empty references.
 */
#include "menus/frame/TopPanelView.h"

namespace rw {

void TopPanelView::Initialize() {
    for (ViewBase* view : std::initializer_list<ViewBase*>{
             energyText.Get(), diamondText.Get(), goldText.Get(), levelSlider.Get(), expText.Get(), energyButton.Get(),
             diamondButton.Get(), goldButton.Get(), silverChestButton.Get(), goldChestButton.Get(),
             goldDravButton.Get(), weeklyRewardsButton.Get()})
        if (view) view->Initialize();
}

} // namespace rw
