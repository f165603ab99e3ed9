// The services console's screen in the widget library: the column of facade buttons and the chosen
// facade's panel, sized after the screen, drawn into the renderer's flat quads. Install sets it as
// the console's drawer and feeds the widget library the pointer.
#pragma once
#include "engine/render/Draw2D.h"
#include "services/console/program/ImGuiQuads.h"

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
    void Draw(SampleTest& console, engine::DrawList2D& out);

private:
    void Feed(float seconds);
    void ApplySkin();
    void Columns(SampleTest& console);

    ImGuiContext* context_ = nullptr;
    ImGuiQuads quads_;
    int fontSize_ = 0;
    bool releaseNext_ = false;
};

} // namespace Trelmore
