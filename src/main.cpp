// Ringward: starts the game on the desktop, in a window, from any working directory.
#include "content/GameContent.h"
#include "engine/platform/DesktopApp.h"
#include "engine/platform/Host.h"
#include "engine/platform/PreferenceFile.h"
#include "engine/scene/World.h"

int main() {
    std::unique_ptr<engine::DesktopApp> app = engine::DesktopApp::Open();
    if (!app) return 1; // the reason is already on standard error
    engine::SystemClock clock;
    engine::AlwaysOnline network;
    engine::Host host;
    host.clock = &clock;
    host.reachability = &network;
    host.dataDir = engine::DefaultDataDir();
    host.assetDir = engine::FindAssetDir();
    host.random.Seed(static_cast<uint64_t>(clock.UnixSeconds()));
    engine::PreferenceFile preferences(host.dataDir);
    host.preferences = &preferences;
    int code = 0;
    {
        engine::World world(host);
        content::RegisterScenes(world);
        world.LoadSceneNow(content::BootSceneName());
        code = app->Run(world);
        preferences.Save();
    }
    return code;
}
