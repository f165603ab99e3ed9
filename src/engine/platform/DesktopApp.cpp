// SDL2 window, GL ES 3 context, letterboxing, mouse-as-finger input and the real-time frame loop.
#include "engine/platform/DesktopApp.h"

#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <string_view>
#include <thread>

namespace engine {

namespace {

constexpr float kNarrowestAspect = 9.0f / 21.0f; // width / height
constexpr float kWidestAspect = 9.0f / 16.0f;
constexpr int kMultisamples = 4;
// Software rasterisers allocate and free large blocks every frame; keeping them mapped is up to four
// times faster than giving them back to the system each time.
constexpr int kTrimThresholdBytes = 256 << 20;
constexpr int kTopPadBytes = 64 << 20;

// The handler writes this and PumpEvents reads it; volatile sig_atomic_t is the type a signal
// handler may portably set.
volatile std::sig_atomic_t quitSignalled = 0;

// Very little may be called from a signal handler, so this only raises the flag. PumpEvents turns
// it into World::Quit on the next frame.
void OnQuitSignal(int) {
    quitSignalled = 1;
}

void TuneAllocator() {
    mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
    mallopt(M_TOP_PAD, kTopPadBytes);
}

// The bracketed reason is SDL's last error, so call this before another SDL call can replace it.
void Fail(const char* what) {
    std::fprintf(stderr, "Ringward cannot start: %s (%s)\n", what, SDL_GetError());
}

// SDL falls back on drivers that show nothing when it finds no display; only accept those on request.
bool DisplayIsReal() {
    // The driver is null until the video subsystem is up, so this has meaning only after
    // SDL_InitSubSystem. With SDL_VIDEODRIVER=offscreen the offscreen driver is accepted; with the
    // variable unset the same driver is refused.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    std::string_view name(driver);
    if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

// Unloading the GL driver strands what it allocated, which then reads as our leak, and reloading it
// for every window is slow; so once loaded it stays for the whole run.
void KeepGlDriverLoaded() {
    // A static initialiser runs on the first call only, so the library is loaded once however many
    // windows follow.
    static bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)loaded;
}

// SDL reads these attributes when it creates a window and its context, so this must run before
// SDL_CreateWindow. They persist between calls, which is why the plain case writes zeros instead
// of leaving an earlier multisample request standing.
void RequestContext(bool multisample) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? kMultisamples : 0);
}

} // namespace

// Owns the window and context, and also cleans up half-made ones when Open or OpenHeadless returns
// early. Rendering is told the GPU is gone first, then the context goes, then the window it was
// made for.
struct DesktopApp::Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~Window() {
        RenderSystem::SetGpuAvailable(false);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        // The video subsystem and the GL driver stay up for the process (see KeepGlDriverLoaded).
    }
};

std::unique_ptr<DesktopApp> DesktopApp::Open(const DesktopOptions& options) {
    TuneAllocator();
    // Hints must be set before SDL starts. Without this one SDL would install its own SIGINT and
    // SIGTERM handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Fail("no display is available");
        return nullptr;
    }
    auto window = std::make_unique<Window>();
    if (!DisplayIsReal()) {
        // Fail prints SDL_GetError, so the explanation is stored there first.
        SDL_SetError("the video driver '%s' shows nothing and was not asked for", SDL_GetCurrentVideoDriver());
        Fail("no display is available");
        return nullptr;
    }
    KeepGlDriverLoaded();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // With multisampling asked for, the second pass tries again without it. When it was not asked
    // for, a failed first pass ends the loop, since the second would repeat it.
    for (bool multisample : {options.multisample, false}) {
        RequestContext(multisample);
        window->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
        if (window->window) window->context = SDL_GL_CreateContext(window->window);
        if (window->context) break;
        // The sample count is fixed when the window is created, so the retry needs a new window,
        // not just a new context.
        if (window->window) SDL_DestroyWindow(window->window);
        window->window = nullptr;
        if (!multisample) break;
    }
    if (!window->context) {
        Fail("no OpenGL ES 3.0 context could be made");
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window, window->context);
    SDL_GL_SetSwapInterval(0); // the loop paces itself to the target frame rate
    RenderSystem::SetGpuAvailable(true);
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    return std::unique_ptr<DesktopApp>(new DesktopApp(std::move(window), false));
}

std::unique_ptr<DesktopApp> DesktopApp::OpenHeadless(int width, int height) {
    TuneAllocator();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority beats an SDL_VIDEODRIVER set in the environment, which a plain SDL_SetHint
    // would give way to.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Fail("the off-screen video driver is not available");
        return nullptr;
    }
    auto window = std::make_unique<Window>();
    KeepGlDriverLoaded();
    RequestContext(false); // captures multisample their own target
    window->window = SDL_CreateWindow("Ringward", 0, 0, std::max(1, width), std::max(1, height),
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window->window) window->context = SDL_GL_CreateContext(window->window);
    if (!window->context) {
        Fail("no off-screen OpenGL ES 3.0 context could be made");
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window, window->context);
    RenderSystem::SetGpuAvailable(true);
    auto app = std::unique_ptr<DesktopApp>(new DesktopApp(std::move(window), true));
    // PlaceView leaves these alone when headless, so the sizes set here last for the app's whole
    // life.
    app->view_ = {0, 0, width, height};
    app->framebuffer_ = {width, height};
    return app;
}

DesktopApp::DesktopApp(std::unique_ptr<Window> window, bool headless)
    : window_(std::move(window)), headless_(headless) {}

// Defined here because the unique_ptr needs the complete Window type to delete it, and the header
// only declares it.
DesktopApp::~DesktopApp() = default;

// A 1920x1080 framebuffer is too wide: the width becomes 1080 * 9/16 = 607.5, rounded to 608,
// giving {656, 0, 608, 1080}. A 1080x2800 one is too tall: the height becomes 2520, giving {0,
// 140, 1080, 2520}. Aspects between the limits fill the framebuffer. Sizes below 1 are raised to 1
// so the division holds.
glm::ivec4 DesktopApp::FitView(glm::ivec2 size) {
    size = glm::max(size, glm::ivec2(1));
    float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    glm::ivec2 view = size;
    if (aspect > kWidestAspect)
        view.x = static_cast<int>(size.y * kWidestAspect + 0.5f);
    else if (aspect < kNarrowestAspect)
        view.y = static_cast<int>(size.x / kNarrowestAspect + 0.5f);
    return {(size.x - view.x) / 2, (size.y - view.y) / 2, view.x, view.y};
}

// Runs every frame before World::Step, so a resize or a move to a display of another density is
// picked up without handling window events.
void DesktopApp::PlaceView(World& world) {
    if (!headless_) {
        int pw = 0, ph = 0, ww = 0, wh = 0;
        SDL_GL_GetDrawableSize(window_->window, &pw, &ph);
        SDL_GetWindowSize(window_->window, &ww, &wh);
        framebuffer_ = {std::max(1, pw), std::max(1, ph)};
        // On a high-density display a 540-point window may have 1080 pixels, a factor of 2. Mouse
        // events arrive in points and the view is in pixels.
        pixelsPerPoint_ = {static_cast<float>(framebuffer_.x) / std::max(1, ww),
                           static_cast<float>(framebuffer_.y) / std::max(1, wh)};
        view_ = FitView(framebuffer_);
    }
    world.Get<Screen>().SetSize(view_.z, view_.w);
    RenderSystem& render = world.Get<RenderSystem>();
    if (headless_)
        render.ClearOutput();
    else
        render.SetOutput({framebuffer_, view_});
}

std::optional<glm::vec2> DesktopApp::ViewPoint(glm::ivec4 view, glm::vec2 pixelsPerPoint, glm::vec2 windowPoint,
                                               bool clamp) {
    // With the view {656, 0, 608, 1080} and a factor of 1, window point (700, 100) becomes (44,
    // 100). Point (600, 100) lies 56 pixels left of the view: empty, or (0, 100) when clamped.
    glm::vec2 p = windowPoint * pixelsPerPoint - glm::vec2(view.x, view.y);
    glm::vec2 size(view.z, view.w);
    bool inside = p.x >= 0.0f && p.y >= 0.0f && p.x < size.x && p.y < size.y;
    if (!inside && !clamp) return std::nullopt;
    return glm::clamp(p, glm::vec2(0.0f), size - glm::vec2(1.0f));
}

// Points are mapped with the view the last PlaceView left, which is the picture the player was
// looking at when clicking.
void DesktopApp::PumpEvents(World& world) {
    Input& input = world.Get<Input>();
    auto mapped = [this](int x, int y, bool clamp) {
        return ViewPoint(view_, pixelsPerPoint_, glm::vec2(static_cast<float>(x), static_cast<float>(y)), clamp);
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            world.Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // A press on the bars beside the view never sets pointerHeld_, so its release is
            // dropped too and Input sees no PointerUp without a PointerDown.
            if (auto at = mapped(event.button.x, event.button.y, false)) {
                pointerHeld_ = true;
                input.PointerDown(*at);
            }
            break;
        case SDL_MOUSEMOTION:
            // A held finger keeps reporting at the view's edge; a hovering mouse outside says nothing.
            if (auto at = mapped(event.motion.x, event.motion.y, pointerHeld_)) input.PointerMove(*at);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !pointerHeld_) break;
            pointerHeld_ = false;
            // With clamp true ViewPoint always returns a value, so a drag that ends outside the
            // view still lifts the finger, at the edge.
            input.PointerUp(*mapped(event.button.x, event.button.y, true));
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so holding a key gives one KeyDown.
            if (!event.key.repeat) input.KeyDown(static_cast<int>(event.key.keysym.sym));
            break;
        case SDL_KEYUP:
            input.KeyUp(static_cast<int>(event.key.keysym.sym));
            break;
        default:
            break;
        }
    }
    if (quitSignalled) world.Quit();
}

bool DesktopApp::Frame(World& world, float seconds) {
    PumpEvents(world);
    // A quit that arrived with the events skips the step. One raised during the step still
    // presents that frame before false is returned.
    if (world.QuitRequested()) return false;
    PlaceView(world);
    world.Step(seconds);
    if (!headless_) SDL_GL_SwapWindow(window_->window);
    return !world.QuitRequested();
}

int DesktopApp::Run(World& world) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    float elapsed = 0.0f;
    for (;;) {
        Clock::time_point start = Clock::now();
        // Measured from start to start, so it includes the sleep below; the first frame gets
        // almost zero.
        elapsed = std::chrono::duration<float>(start - last).count();
        last = start;
        if (!Frame(world, elapsed)) break;
        int fps = world.TargetFrameRate();
        // The deadline counts from the frame's start: at 60 fps a frame that took 10 ms sleeps
        // about 6.7 ms, and one over 16.7 ms not at all. A rate of 0 or less runs unpaced.
        if (fps > 0) std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / fps));
    }
    world.NotifyQuit();
    return 0;
}

Image DesktopApp::Screenshot(World& world, int width, int height) const {
    // One missing dimension replaces both, so 800 by 0 gives the view's size.
    if (width <= 0 || height <= 0) {
        width = view_.z;
        height = view_.w;
    }
    return world.Get<RenderSystem>().Capture(width, height);
}

} // namespace engine
