/*
 * Adds ClickedHeroeButton after the index that the base tab announces.
 */
#include "interface/menu/HeroesButtonView.h"

#include "core/events/EventManager.h"

namespace rw {

void HeroesButtonView::AfterSelect() {
    EventManager::InvokeEvent(EventTypes::ClickedHeroeButton);
}

} // namespace rw
