// The services test console: the services layer with its local library and the console screen, drawn
// by the renderer as an overlay of flat quads. Without arguments it opens a window and runs until it
// is closed. With arguments it runs off screen, one step per argument, in order:
//   --size W H     the screen in pixels (only as the first step)
//   --frames N     runs N frames
//   --tap X Y      a finger taps at (X, Y), then a few frames pass for the answer
//   --close-ad / --buy / --cancel    the player's choice on the local library's modal screens
//   --shot FILE    a picture of the screen, as a PNG
#include "engine/base/Log.h"
#include "engine/platform/DesktopApp.h"
#include "engine/platform/Host.h"
#include "engine/platform/Input.h"
#include "engine/platform/PreferenceFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "services/LocalServicesSession.h"
#include "services/ServicesSettings.h"
#include "services/console/SampleTest.h"
#include "services/console/program/ConsolePanels.h"
#include "services/local/LocalAd.h"
#include "services/local/LocalBilling.h"
#include "services/local/LocalServices.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kAnswerFrames = 10;
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
constexpr const char* kSceneName = "CONSOLE";

// The console with the test store's products and the analytics keys of the services settings.
void BuildConsoleScene(engine::World& world, const Trelmore::ServicesSettings& settings) {
    auto& console = world.CreateObject("SampleTest").AddComponent<Trelmore::SampleTest>();
    for (const auto& [sku, product] : settings.products)
        console.marketModel.skus.push_back(sku);
    console.gameAnalytics = {settings.gameKey, settings.secretKey};
}

// Runs the command line's steps; false on an unknown one.
bool RunSteps(engine::DesktopApp& app, engine::World& world, Trelmore::LocalServices& library,
              const std::vector<std::string>& args) {
    engine::Input& input = world.Get<engine::Input>();
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i)
            app.Frame(world, kFrameSeconds);
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& step = args[i];
        auto number = [&]() { return i + 1 < args.size() ? std::atoi(args[++i].c_str()) : 0; };
        if (step == "--size") {
            i += 2; // read before the window opened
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
        } else if (step == "--close-ad" || step == "--buy" || step == "--cancel") {
            if (step == "--close-ad") library.CloseAd();
            if (step == "--buy") library.Buy();
            if (step == "--cancel") library.CancelPurchase();
            frames(kAnswerFrames);
        } else if (step == "--shot" && i + 1 < args.size()) {
            frames(1);
            app.Screenshot(world).SavePng(args[++i]);
        } else {
            std::fprintf(stderr, "unknown step %s\n", step.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool scripted = !args.empty();
    int width = kDefaultWidth, height = kDefaultHeight;
    if (args.size() >= 3 && args[0] == "--size") {
        width = std::atoi(args[1].c_str());
        height = std::atoi(args[2].c_str());
    }
    std::unique_ptr<engine::DesktopApp> app =
        scripted ? engine::DesktopApp::OpenHeadless(width, height)
                 : engine::DesktopApp::Open({.title = "Services console", .width = width, .height = height});
    if (!app) return 1; // the reason is already on standard error

    engine::SystemClock clock;
    engine::AlwaysOnline online;
    engine::Host host;
    host.clock = &clock;
    host.reachability = &online;
    host.dataDir = engine::DefaultDataDir() / "console"; // apart from the game's own data
    host.assetDir = engine::FindAssetDir();
    engine::PreferenceFile preferences(host.dataDir);
    host.preferences = &preferences;

    int code = 0;
    {
        engine::World world(host);
        Trelmore::LocalServicesSession services(world, host);
        Trelmore::ConsolePanels panels;
        panels.Install();
        Trelmore::LocalServices& library = services.Library();
        panels.StepAsideWhile([&library] { return library.Ads().CardUp() || library.Store().SheetUp(); });
        world.Get<engine::RenderSystem>().AddOverlaySource([&world](engine::DrawList2D& out) {
            if (auto* console = world.FindObjectOfType<Trelmore::SampleTest>())
                for (const engine::Quad2D& quad : console->Quads().Quads())
                    out.Add(quad);
        });
        const Trelmore::ServicesSettings settings = Trelmore::ServicesSettings::Load(host.assetDir / "services");
        world.RegisterScene(kSceneName, [&](engine::Scene&) { BuildConsoleScene(world, settings); });
        world.LoadSceneNow(kSceneName);
        if (scripted)
            code = RunSteps(*app, world, services.Library(), args) ? 0 : 2;
        else
            code = app->Run(world);
    }
    preferences.Flush();
    return code;
}
