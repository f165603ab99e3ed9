/*
 * Resumes the saved run on a click: the continue panel is hidden first, then GameStart is raised
 * ahead of ContinueChapter, and the menu camera goes last.
 */
#include "interface/menu/ContinueButtonView.h"

#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "engine/scene/SceneObject.h"

namespace rw {

void ContinueButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    GameManager* game = GameManager::Instance.Get();
    UIManager* ui = game ? game->UIManager.Get() : nullptr;
    // Without a manager or panel only the hiding is skipped; both events still go out.
    if (engine::SceneObject* panel = ui ? ui->GetContinuePanel() : nullptr) panel->SetActive(false);
    EventManager::InvokeEvent(EventTypes::GameStart);
    EventManager::InvokeEvent(EventTypes::ContinueChapter);
    // The time away since the last play counts again for energy.
    if (game) game->GetTime();
    if (rawCamera) rawCamera->SetActive(false);
}

} // namespace rw
