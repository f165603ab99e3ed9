#include "interface/settings/LanguageToggleView.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "interface/views/TextViewBase.h"

namespace rw {

void LanguageToggleView::Initialize() {
    ToggleViewBase::Initialize();
    if (!toggle) return;
    // The current choice is switched on (announcing the language already chosen if it was off);
    // switching the others off announces nothing.
    toggle->SetIsOn(languageNumber == TextViewBase::CurrentLanguage());
}

void LanguageToggleView::OnClickToggle(bool isOn) {
    if (isOn) EventManager::InvokeEvent(EventTypes::ChangeLanguage, IntArgs(languageNumber));
}

} // namespace rw
