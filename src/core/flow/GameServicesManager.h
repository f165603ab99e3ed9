// The boot driver: signs the player in, has the save record read from the cloud file or the device,
// and starts the boot screen's bar. It holds the one save record and, like it, survives every scene
// change; a boot scene loaded again later finds it alive, discards its own copies and goes straight on.
#pragma once
#include "core/enums/SceneTypes.h"
#include "engine/scene/Component.h"

namespace rw {

class SaveManager;
struct SaveRecord;
class StartLoadingScreen;

class GameServicesManager : public engine::Component {
    RW_COMPONENT(GameServicesManager)
public:
    static engine::Ref<GameServicesManager> Instance;
    // The one save record, or null before the boot scene has made it.
    static ::rw::SaveManager* Record();

    engine::Ref<::rw::SaveManager> SaveManager;
    engine::Ref<StartLoadingScreen> startLoadingScreen;

    void SignIn();

    // The scene a finished boot opens: the battle tutorial until it has been played, then the game.
    static SceneTypes SceneAfterBoot(const SaveRecord& record);

    void Awake() override;
    void Start() override;

private:
    void OnSignedIn(bool success, const std::string& displayName);
    bool duplicate_ = false;
};

} // namespace rw
