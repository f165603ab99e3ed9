/*
 * Chooses a label's text by the current language number. Enabling registers for TextChange and
 * then runs Initialize, so a change made while the label was disabled is picked up on its return;
 * disabling unregisters.
 */
#include "interface/views/TextViewBase.h"

#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/presentation/UIManager.h"
#include "core/save/SaveManager.h"

namespace rw {

// The interface manager is asked first and the save record only when that manager cannot be
// reached; with neither, the first language is used.
int TextViewBase::CurrentLanguage() {
    if (GameManager* game = GameManager::Instance.Get())
        if (UIManager* ui = game->UIManager.Get()) return ui->LanguageCount;
    if (GameServicesManager* services = GameServicesManager::Instance.Get())
        if (SaveManager* save = services->SaveManager.Get()) return save->LanguageCount;
    return 0;
}

void TextViewBase::Initialize() {
    textLabel = Owner().GetComponent<engine::ui::Label>();
    SetTextLanguage();
}

void TextViewBase::SetTextLanguage() {
    engine::ui::Label* label = textLabel.Get();
    // With no names the label's text is left untouched.
    if (names.empty() || !label) return;
    int language = CurrentLanguage();
    // A stored language this label has no text for reads as the first one.
    size_t index = language >= 0 && static_cast<size_t>(language) < names.size() ? static_cast<size_t>(language) : 0;
    label->SetText(names[index]);
}

void TextViewBase::OnEnable() {
    EventManager::RegisterEvent(EventTypes::TextChange, this, &TextViewBase::SetTextLanguage);
    Initialize();
}

void TextViewBase::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::TextChange, this, &TextViewBase::SetTextLanguage);
}

} // namespace rw
