#include "interface/settings/TermsButtonView.h"

#include "core/events/EventManager.h"

namespace rw {

void TermsButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    EventManager::InvokeEvent(EventTypes::AcceptedTerms);
}

} // namespace rw
