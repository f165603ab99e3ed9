// Ringward on the desktop, in a window, from any working directory: the host (system clock, a
// desktop's reachability, the preference file in the user's data folder), the tuning, the services
// library and the game's scenes, run by the desktop's frame loop. Closing the window quits as the
// game's quit does: the quit hooks store what they keep and every write reaches the disk.
#include "content/GameContent.h"
#include "content/ui/ServicesModalLook.h"
#include "engine/data/TuningLoader.h"
#include "engine/platform/DesktopApp.h"
#include "engine/platform/Host.h"
#include "engine/platform/PreferenceFile.h"
#include "engine/scene/World.h"
#include "services/LocalServicesSession.h"

#include <cstdio>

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
        Trelmore::LocalServicesSession services(world, host, rw::kit::servicesModalLook());
        try {
            content::RegisterScenes(world);
        } catch (const engine::TuningError& error) {
            std::fprintf(stderr, "Ringward cannot start: the tuning file %s is malformed at '%s': %s\n",
                         error.File().c_str(), error.Field().c_str(), error.Problem().c_str());
            return 1;
        }
        world.LoadSceneNow(content::BootSceneName());
        code = app->Run(world); // ends with the quit hooks
    }
    preferences.Flush();
    return code;
}
