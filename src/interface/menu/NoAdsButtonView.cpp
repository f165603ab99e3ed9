/*
 * Opens the confirmation popup, then initializes its three buttons, on every click.
 */
#include "interface/menu/NoAdsButtonView.h"

#include "core/events/EventManager.h"

namespace rw {

void NoAdsButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    OpenSurePanel();
    // A null button is skipped and the others are still initialized.
    for (ButtonViewBase* part :
         std::initializer_list<ButtonViewBase*>{xcancelButtonView.Get(), cancelButtonView.Get(), buyButton.Get()})
        if (part) part->Initialize();
}

} // namespace rw
