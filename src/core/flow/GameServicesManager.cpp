/*
 * Boots the game session: Awake claims the single instance and hooks up the load result, Start
 * signs in, and the answer picks the cloud or the local record before the loading screen starts.
 * The result travels as OnDataLoadCompleted on the event bus, not through a direct call.
 */
#include "core/flow/GameServicesManager.h"

#include "core/events/BoolArgs.h"
#include "core/events/EventManager.h"
#include "core/flow/Loader.h"
#include "core/flow/StartLoadingScreen.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "services/playservices/GameServices.h"

namespace rw {

engine::Ref<GameServicesManager> GameServicesManager::Instance;

::rw::SaveManager* GameServicesManager::Record() {
    GameServicesManager* services = Instance.Get();
    return services ? services->SaveManager.Get() : nullptr;
}

// A count of 0 opens TUTORIAL; 1 already opens GAME.
SceneTypes GameServicesManager::SceneAfterBoot(const SaveRecord& record) {
    return record.TutorialCount == 0 ? SceneTypes::TUTORIAL : SceneTypes::GAME;
}

void GameServicesManager::Awake() {
    GameServicesManager* live = Instance.Get();
    if (live && live != this) {
        // A boot scene loaded again: the first driver and its record live on, so this scene's
        // copies go and the game goes on from the record already read.
        duplicate_ = true;
        ::rw::SaveManager* record = live->SaveManager.Get();
        // While the first record is still unread, no scene is opened from here.
        if (record && record->IsLoaded()) Loader::LoadScene(SceneAfterBoot(*record));
        engine::World::Current().Destroy(Owner());
        return;
    }
    Instance = this;
    engine::World::Current().KeepAcrossLoads(Owner());
    // Set before Start signs in, so the handler is in place when a load finishes.
    Trelmore::GameServices::SetDataLoadCompleted(
        [](bool loaded) { EventManager::InvokeEvent(EventTypes::OnDataLoadCompleted, BoolArgs(loaded)); });
}

void GameServicesManager::Start() {
    // Keeps a duplicate from signing in a second time should its Start still run.
    if (!duplicate_) SignIn();
}

void GameServicesManager::SignIn() {
    // The answer may come after this component is gone, so the callback goes through a checked
    // Ref.
    engine::Ref<GameServicesManager> self(this);
    Trelmore::GameServices::SignIn(
        [self](const Trelmore::GameServices::SignResult& result) {
            if (GameServicesManager* manager = self.Get()) manager->OnSignedIn(result.success, result.displayName);
        },
        false, "");
}

void GameServicesManager::OnSignedIn(bool success, const std::string& displayName) {
    if (success) {
        engine::Log::Info("Giriş başarılı! Kullanıcı: {}", displayName);
        SaveManager->LoadCloud();
    } else {
        engine::Log::Info("Giriş başarısız!");
        SaveManager->LoadLocal();
    }
    if (StartLoadingScreen* screen = startLoadingScreen.Get()) screen->Initialize();
}

} // namespace rw
