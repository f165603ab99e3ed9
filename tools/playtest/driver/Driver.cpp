/*
 * Runs the life of one game world at a time: Boot builds it, Step moves it on by fixed frames, and
 * TearDown takes it apart for Restart, Kill and the destructor. The clock, network, preferences
 * and data folder belong to the driver, so they carry over from one boot to the next. Gestures mix
 * pointer calls with Step, so that the game runs frames between press, move and release. Touches
 * without a running world throw through World(), while lookups by path come back null, false or
 * empty.
 */
#include "playtest/driver/Driver.h"

#include "content/GameContent.h"
#include "content/ui/ServicesModalLook.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/platform/DesktopApp.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "playtest/driver/MemoryPreferences.h"
#include "services/LocalServicesSession.h"
#include "services/local/LocalServices.h"

#include <cmath>
#include <random>

namespace playtest {

namespace fs = std::filesystem;

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        std::random_device rd;
        dataDir_ = fs::temp_directory_path() / fmt::format("ringward-playtest-{:x}", rd());
        // Set only for the folder named here, so the destructor leaves a folder given by the
        // caller in place.
        ownsDataDir_ = true;
    } else {
        dataDir_ = options_.dataDir;
    }
    fs::create_directories(dataDir_);
    // The listener holds `this`, so it has to be removed before the driver is gone.
    logListener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
        if (level < engine::LogLevel::Error) return;
        ++errors_;
        errorLines_.emplace_back(line);
    });
}

Driver::~Driver() {
    // The world goes before the folder it was given as its data directory.
    if (world_) TearDown(true);
    engine::Log::RemoveListener(logListener_);
    if (ownsDataDir_) {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
}

Trelmore::LocalServices& Driver::Services() const {
    if (!services_) throw std::logic_error("the game is not running");
    return services_->Library();
}

engine::World& Driver::World() const {
    if (!world_) throw std::logic_error("the game is not running");
    return *world_;
}

void Driver::MakeWorld() {
    // Headless runs keep sound on the frame clock, so that a journey repeats exactly.
    engine::AudioDevice::SetEnabled(false);
    // Made on the first boot only; later boots find the same store and what it still holds.
    if (!preferences_) preferences_ = std::make_unique<MemoryPreferences>();
    host_ = std::make_unique<engine::Host>();
    // The host keeps plain pointers to the driver's own members, so it must not outlive them.
    host_->clock = &clock_;
    host_->reachability = &network_;
    host_->preferences = preferences_.get();
    // Each boot seeds again with the same number, so a restart does not carry on the previous
    // run's random sequence.
    host_->random.Seed(options_.seed);
    host_->dataDir = dataDir_;
    host_->assetDir = options_.assetDir.empty() ? engine::FindAssetDir() : options_.assetDir;
    world_ = std::make_unique<engine::World>(*host_);
    world_->Get<engine::Screen>().SetSize(options_.viewWidth, options_.viewHeight);
    world_->Get<engine::Input>();
    // The services library runs on this machine; its disk work finishes inside each step.
    services_ = std::make_unique<Trelmore::LocalServicesSession>(*world_, *host_, rw::kit::servicesModalLook(),
                                                                 /*diskInStep=*/true);
    // Taps reach the interface through its hit test, as a finger does.
    world_->Get<engine::ui::EventSystem>();
    content::RegisterScenes(*world_);
}

void Driver::Boot() {
    if (world_) throw std::logic_error("the game is already running");
    MakeWorld();
    world_->LoadSceneNow(content::BootSceneName());
}

void Driver::TearDown(bool clean) {
    if (clean) {
        // Quit hooks run before Save, so preferences they change are written out too.
        world_->NotifyQuit();
        preferences_->Save();
    }
    // The reverse of the building order: the services were built on the world and the host, the
    // world on the host.
    services_.reset();
    world_.reset();
    host_.reset();
}

void Driver::Restart() {
    if (world_) TearDown(true);
    Boot();
}

void Driver::Kill() {
    if (!world_) return;
    TearDown(false);
    // What was not written out is gone with the process.
    if (auto* memory = dynamic_cast<MemoryPreferences*>(preferences_.get())) memory->DropUnsaved();
}

void Driver::Step(int frames) {
    // Without a world this does nothing, and no frame is counted.
    for (int i = 0; i < frames && world_; ++i) {
        world_->Step(options_.frameSeconds);
        ++frames_;
    }
}

void Driver::RunFor(float gameSeconds) {
    // Rounds up to whole frames: 0.02 seconds at 60 frames a second is 1.2 frames, so 2 are run.
    int frames = static_cast<int>(std::ceil(gameSeconds / options_.frameSeconds));
    Step(frames);
}

bool Driver::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    int frames = static_cast<int>(std::ceil(maxSeconds / options_.frameSeconds));
    for (int i = 0; i < frames; ++i) {
        // Asked before each step, so a condition that already holds costs no frame.
        if (done()) return true;
        Step();
    }
    // The loop ends on a step, so the result of that last frame is checked here.
    return done();
}

void Driver::PointerDown(glm::vec2 at) {
    World().Get<engine::Input>().PointerDown(at);
}
void Driver::PointerMove(glm::vec2 at) {
    World().Get<engine::Input>().PointerMove(at);
}
void Driver::PointerUp(glm::vec2 at) {
    World().Get<engine::Input>().PointerUp(at);
}

void Driver::Tap(glm::vec2 at) {
    PointerDown(at);
    Step(2);
    PointerUp(at);
    Step(2);
}

void Driver::Drag(glm::vec2 from, glm::vec2 to, float seconds, float holdSeconds) {
    PointerDown(from);
    Step();
    // Even a drag of zero seconds makes one move. A part of a frame is dropped here, whereas
    // RunFor rounds up.
    int frames = std::max(1, static_cast<int>(seconds / options_.frameSeconds));
    for (int i = 1; i <= frames; ++i) {
        // With 3 frames the pointer goes 1/3, 2/3 and then all of the way, so the last move lands
        // on `to`.
        PointerMove(from + (to - from) * (static_cast<float>(i) / frames));
        Step();
    }
    if (holdSeconds > 0) RunFor(holdSeconds);
    PointerUp(to);
    Step();
}

std::string Driver::SceneName() const {
    engine::Scene* scene = world_ ? world_->ActiveScene() : nullptr;
    return scene ? scene->Name() : std::string();
}

engine::SceneObject* Driver::Find(std::string_view path) const {
    if (!world_) return nullptr;
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    // "Canvas/Popup/Button" gives the root "Canvas" and the rest "Popup/Button"; a path without a
    // slash names the root itself.
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // The active scene comes first, so it wins when the kept scene has the same path.
    for (engine::Scene* scene : {world_->ActiveScene(), &world_->KeptScene()}) {
        if (!scene) continue;
        for (auto& root : scene->Roots()) {
            if (root->Name() != rootName) continue;
            engine::SceneObject* found = rest.empty() ? root.get() : root->Find(rest);
            // Roots may share a name: one that lacks the rest of the path does not end the search.
            if (found) return found;
        }
    }
    return nullptr;
}

bool Driver::TapObject(std::string_view path) {
    engine::SceneObject* object = Find(path);
    return object && TapObject(*object);
}

bool Driver::TapObject(engine::SceneObject& shown) {
    engine::SceneObject* object = &shown;
    if (!object->ActiveInHierarchy()) return false;
    engine::ui::RectTransform* rect = engine::ui::RectOf(*object);
    if (!rect) return false;
    auto corners = rect->ScreenCorners();
    if (!corners) return false;
    // Opposite corners average to the centre: (100, 200) and (300, 260) give (200, 230).
    glm::vec2 middle = ((*corners)[0] + (*corners)[2]) * 0.5f;
    // Only what a finger would reach there: not covered, not shrunk away, able to take the press.
    engine::SceneObject* target = World().Get<engine::ui::EventSystem>().PressTargetAt(middle);
    // A press that lands on a descendant counts as the object's own; one on a parent or anything
    // else does not.
    if (!target || (target != object && !target->IsChildOf(*object))) return false;
    Tap(middle);
    return true;
}

std::string Driver::LabelText(std::string_view path) const {
    engine::SceneObject* object = Find(path);
    auto* label = object ? object->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->PlainText() : std::string();
}

} // namespace playtest

namespace playtest {

namespace {
// One off-screen context serves every driver of the process: the GL driver stays loaded anyway.
engine::DesktopApp* HeadlessContext(int width, int height) {
    // Opened once per process: the first caller's size is used, and a failed opening is not tried
    // again.
    static std::unique_ptr<engine::DesktopApp> app = engine::DesktopApp::OpenHeadless(width, height);
    return app.get();
}
} // namespace

engine::Image Driver::Screenshot() {
    engine::DesktopApp* app = HeadlessContext(options_.viewWidth, options_.viewHeight);
    if (!app) throw std::runtime_error("no off-screen drawing context for screenshots");
    // The size is passed for each shot, since the shared context may have been opened with another
    // driver's.
    return app->Screenshot(World(), options_.viewWidth, options_.viewHeight);
}

bool Driver::SaveScreenshot(const std::filesystem::path& path) {
    return Screenshot().SavePng(path);
}

} // namespace playtest
