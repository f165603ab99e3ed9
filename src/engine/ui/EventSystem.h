// Turns the pointer into interface events. At the frame's input stage it reads engine::Input, finds
// what is under the finger (the topmost raycast target: later siblings and later canvases first),
// and sends down, up, click, drag, enter and exit to the handlers of the nearest object that has them.
// A release also sends pointer-exit, as a lifted finger leaves the screen. It needs no window: a
// test taps by feeding Input, and the hit test alone decides what is pressed.
#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRect.h"

#include <string>
#include <vector>

namespace engine::ui {

class Graphic;
class UiSystem;

enum class ElementKind { Button, Toggle, Slider, Control, Label };

// One thing a player can see on screen: a control that can be used, or a label and its text.
struct UiElement {
    ElementKind kind = ElementKind::Control;
    Ref<SceneObject> object;
    std::string path;  // names from the canvas down, slash-separated
    std::string text;  // a label's text without colour tags
    UiRect screenRect; // screen pixels, y down, clipped by masks
    // A control: a tap at the centre of its rectangle reaches it. A label: nothing but what it sits
    // on covers its centre (a popup's dim over a menu covers the menu's labels).
    bool reachable = false;
};

class EventSystem final : public WorldSystem {
public:
    explicit EventSystem(World& world);

    // The topmost graphic that catches the pointer at `screen`, or null.
    Graphic* Raycast(glm::vec2 screen);
    // The object a press at `screen` would reach, or null when nothing there can be pressed.
    SceneObject* PressTargetAt(glm::vec2 screen);
    // Controls that can be used and labels that can be read, in drawing order.
    std::vector<UiElement> VisibleElements();

    void Tick(FrameStage stage, const FrameTime&) override;

private:
    void Down(glm::vec2 position);
    void Move(glm::vec2 position);
    void Up(glm::vec2 position);
    void Hover(SceneObject* now, const PointerEvent& event);
    PointerEvent Event(glm::vec2 position);

    World& world_;
    UiSystem& ui_;
    bool held_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    glm::vec2 pressPosition_{0.0f};
    glm::vec2 lastPosition_{0.0f};
    Ref<SceneObject> pressed_;
    Ref<SceneObject> dragged_;
    Ref<SceneObject> entered_;
};

} // namespace engine::ui
