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
    // Showing the setting as it stands is no change: nothing is announced or saved.
    if (toggle && ui) toggle->SetIsOnWithoutNotify(Current(*ui));
}

void SettingsSwitchView::OnClickToggle(bool isOn) {
    EventManager::InvokeEvent(ChangeEvent(), BoolArgs(isOn));
}

} // namespace rw
