/*
 * Polls reachability each Update and acts only when it changes, showing or hiding the panel and
 * raising Pause or Resume. One instance is kept across scene loads.
 */
#include "core/input/InternetController.h"

#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

namespace rw {

engine::Ref<InternetController> InternetController::Instance;

void InternetController::Awake() {
    InternetController* live = Instance.Get();
    if (live && live != this) {
        // A boot scene loaded again: the first watcher lives on.
        engine::World::Current().Destroy(Owner());
        return;
    }
    Instance = this;
    if (NoConnectionPanel) NoConnectionPanel->SetActive(false);
    // Starting as connected with the panel hidden means a device that starts offline goes through
    // OnLost at its first Update.
    connected_ = true;
    engine::World::Current().KeepAcrossLoads(Owner());
}

void InternetController::Update() {
    if (Instance.Get() != this) return;
    engine::Reachability* reachability = engine::World::Current().GetHost().reachability;
    // A host without a reachability service counts as online.
    bool reachable = reachability ? reachability->IsOnline() : true;
    if (reachable == connected_) return;
    connected_ = reachable;
    if (reachable)
        OnBack();
    else
        OnLost();
}

void InternetController::OnLost() {
    GameManager* game = GameManager::Instance.Get();
    // Remembered until the connection returns, so Resume is raised only if Pause was.
    isGameStart = game && game->IsGameStart();
    if (NoConnectionPanel) NoConnectionPanel->SetActive(true);
    if (isGameStart) EventManager::InvokeEvent(EventTypes::Pause);
}

void InternetController::OnBack() {
    if (NoConnectionPanel) NoConnectionPanel->SetActive(false);
    if (isGameStart) EventManager::InvokeEvent(EventTypes::Resume);
}

} // namespace rw
