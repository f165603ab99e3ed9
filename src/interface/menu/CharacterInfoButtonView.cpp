/*
 * Raises ClickedHero, without arguments, once the base class has handled the click.
 */
#include "interface/menu/CharacterInfoButtonView.h"

#include "core/events/EventManager.h"

namespace rw {

void CharacterInfoButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    EventManager::InvokeEvent(EventTypes::ClickedHero);
}

} // namespace rw
