#include "interface/settings/SettingsSwitchView.h"

#include "core/events/BoolArgs.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"

namespace rw {

void SettingsSwitchView::Initialize() {
    ToggleViewBase::Initialize();
    GameManager* game = GameManager::Instance.Get();
    UIManager* ui = game ? game->UIManager.Get() : nullptr;
    // Bound first, so a switch that showed the other state announces the stored one once.
    if (toggle && ui) toggle->SetIsOn(Current(*ui));
}

void SettingsSwitchView::OnClickToggle(bool isOn) {
    EventManager::InvokeEvent(ChangeEvent(), BoolArgs(isOn));
}

} // namespace rw
