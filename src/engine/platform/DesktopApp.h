// The desktop runner: a resizable portrait window with a GL ES 3 context, the game's view letterboxed
// inside it, the mouse as a finger, and the frame loop. A headless variant draws into an off-screen
// context on demand, for the test driver's screenshots. Only this folder's sources see SDL.
#pragma once
#include "engine/base/Image.h"

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class World;

struct DesktopOptions {
    std::string title = "Ringward";
    int width = 540; // window size, screen points
    int height = 960;
    bool multisample = true; // 4x, when the driver offers it
};

class DesktopApp {
public:
    // Opens the window and its context. Null, after one clear message on standard error, when there is
    // no display or no GL ES 3.0. With SDL_VIDEODRIVER=offscreen it needs no display.
    static std::unique_ptr<DesktopApp> Open(const DesktopOptions& options = {});
    // An off-screen context that shows nothing; frames are drawn only by Screenshot.
    static std::unique_ptr<DesktopApp> OpenHeadless(int width, int height);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Runs frames in real time until the world asks to quit (window closed, SIGINT or SIGTERM,
    // World::Quit), honouring World::TargetFrameRate, then calls World::NotifyQuit. Returns 0.
    int Run(World& world);
    // One frame: events, World::Step(seconds), draw, present. False once the world wants to quit.
    bool Frame(World& world, float seconds);
    // Draws the world's current state into a picture of the given size (the view's size when 0).
    Image Screenshot(World& world, int width = 0, int height = 0) const;

    // The largest view of a portrait aspect between 9:21 and 9:16 centred in a framebuffer of `size`:
    // x, y from the top left, width, height.
    static glm::ivec4 FitView(glm::ivec2 size);
    // A mouse point in window points as a point of the view, in its pixels. Outside the view it is
    // empty, unless `clamp` (a held finger) pins it to the view's edge.
    static std::optional<glm::vec2> ViewPoint(glm::ivec4 view, glm::vec2 pixelsPerPoint, glm::vec2 windowPoint,
                                              bool clamp);
    glm::ivec4 View() const { return view_; }

private:
    struct Window;
    explicit DesktopApp(std::unique_ptr<Window> window, bool headless);
    void PumpEvents(World& world);
    void PlaceView(World& world);

    std::unique_ptr<Window> window_;
    bool headless_;
    glm::ivec4 view_{0, 0, 540, 960};
    glm::ivec2 framebuffer_{540, 960};
    glm::vec2 pixelsPerPoint_{1.0f};
    bool pointerHeld_ = false;
};

} // namespace engine
