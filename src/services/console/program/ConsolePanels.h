// The services console's screen in the widget library: the column of facade buttons and the chosen
// facade's panel, sized after the screen, drawn into the renderer's flat quads. Install sets it as
// the console's drawer and feeds the widget library the pointer.
#pragma once
#include "engine/render/Draw2D.h"
#include "services/console/program/ImGuiQuads.h"

#include <functional>

struct ImGuiContext;

namespace Trelmore {

class SampleTest;

class ConsolePanels {
public:
    ConsolePanels();
    ~ConsolePanels();
    ConsolePanels(const ConsolePanels&) = delete;

    // Makes this the drawer of every console; undone when this goes.
    void Install();
    // While this holds (a modal screen of the services library is up), the console steps aside: it is
    // neither drawn nor pressed, so that the modal can be seen and answered.
    void StepAsideWhile(std::function<bool()> covered) { covered_ = std::move(covered); }
    void Draw(SampleTest& console, engine::DrawList2D& out);

private:
    void Feed(float seconds);
    void ApplySkin();
    void Columns(SampleTest& console);

    ImGuiContext* context_ = nullptr;
    ImGuiQuads quads_;
    int fontSize_ = 0;
    bool releaseNext_ = false;
    std::function<bool()> covered_;
};

} // namespace Trelmore
