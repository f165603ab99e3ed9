// The services test console: the services layer with its local library and the console screen, run
// step by step from the command line. Each argument is one step, done in order:
//   --size W H     the screen in pixels (before the first frame)
//   --frames N     runs N frames
//   --tap X Y      a finger taps at (X, Y), then a few frames pass for the answer
//   --close-ad / --buy / --cancel    the player's choice on the local library's modal screens
//   --shot FILE    paints the console's screen into a PNG
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/platform/Input.h"
#include "engine/platform/PreferenceFile.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "services/LocalServicesSession.h"
#include "services/ServicesSettings.h"
#include "services/console/SampleTest.h"
#include "services/console/program/ConsolePanels.h"
#include "services/console/program/QuadRaster.h"
#include "services/local/LocalServices.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kAnswerFrames = 10;
constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEchoToStderr(true); // the answers are the console's output
    engine::SystemClock clock;
    engine::AlwaysOnline online;
    engine::Host host;
    host.clock = &clock;
    host.reachability = &online;
    host.dataDir = engine::DefaultDataDir() / "console";
    host.assetDir = engine::FindAssetDir();
    engine::PreferenceFile preferences(host.dataDir);
    host.preferences = &preferences;

    engine::World world(host);
    world.Get<engine::Screen>().SetSize(kDefaultWidth, kDefaultHeight);
    engine::Input& input = world.Get<engine::Input>();
    Trelmore::LocalServicesSession services(world, host);
    Trelmore::ConsolePanels panels;
    panels.Install();

    Trelmore::ServicesSettings settings = Trelmore::ServicesSettings::Load(host.assetDir / "services");
    world.RegisterScene("CONSOLE", [&](engine::Scene&) {
        auto& console = world.CreateObject("SampleTest").AddComponent<Trelmore::SampleTest>();
        for (const auto& [sku, product] : settings.products)
            console.marketModel.skus.push_back(sku);
        console.gameAnalytics = {settings.gameKey, settings.secretKey};
    });
    world.LoadSceneNow("CONSOLE");

    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kFrameSeconds);
    };
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& step = args[i];
        auto number = [&]() { return i + 1 < args.size() ? std::atoi(args[++i].c_str()) : 0; };
        if (step == "--size") {
            int w = number(), h = number();
            world.Get<engine::Screen>().SetSize(w, h);
        } else if (step == "--frames") {
            frames(number());
        } else if (step == "--tap") {
            const int x = number();
            const int y = number();
            const glm::vec2 at(x, y);
            input.PointerDown(at);
            frames(1);
            input.PointerUp(at);
            frames(kAnswerFrames);
        } else if (step == "--close-ad") {
            services.Library().CloseAd();
            frames(kAnswerFrames);
        } else if (step == "--buy") {
            services.Library().Buy();
            frames(kAnswerFrames);
        } else if (step == "--cancel") {
            services.Library().CancelPurchase();
            frames(kAnswerFrames);
        } else if (step == "--shot" && i + 1 < args.size()) {
            frames(1);
            auto* console = world.FindObjectOfType<Trelmore::SampleTest>();
            const auto& screen = world.Get<engine::Screen>();
            if (console)
                Trelmore::QuadRaster::Paint(console->Quads(), screen.Width(), screen.Height()).SavePng(args[++i]);
        } else {
            std::cerr << "unknown step " << step << "\n";
            return 2;
        }
    }
    return 0;
}
