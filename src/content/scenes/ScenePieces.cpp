/*
 * Builds plain interface elements directly from engine components. Everything starts from a bare
 * object with a RectTransform; fills, cards and texts add one visible component to it, and bars,
 * buttons and check boxes are put together from those. The composite builders return references to
 * components that live on the created scene objects, so a caller can adjust them afterwards but
 * must not use them once those objects are gone.
 */
#include "content/scenes/ScenePieces.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace content::pieces {

namespace {

// Insets and gaps are in canvas units, and each inset applies to every side.
constexpr float kBarInset = 14.0f;
constexpr float kCheckSize = 150.0f;
constexpr float kCheckInset = 30.0f;
constexpr float kCheckGap = 60.0f;
constexpr float kCheckCaptionWidth = 1500.0f;

// Dereferences without a check, so it may only be given objects that have a RectTransform. Those
// made through node() do.
engine::ui::RectTransform& rectOf(engine::SceneObject& object) {
    return *engine::ui::RectOf(object);
}

} // namespace

// A null parent makes a root object, which is how canvas() uses it. The RectTransform is added
// here so that callers can place the object at once.
engine::SceneObject& node(engine::SceneObject* parent, const std::string& name) {
    engine::SceneObject& object = engine::World::Current().CreateObject(name, parent);
    object.AddComponent<engine::ui::RectTransform>();
    return object;
}

engine::SceneObject& canvas(const std::string& name, int sortingOrder) {
    engine::SceneObject& object = node(nullptr, name);
    object.AddComponent<engine::ui::Canvas>().sortingOrder = sortingOrder;
    return object;
}

engine::ui::Image& screenFill(engine::SceneObject& parent, const std::string& name, glm::vec4 colour) {
    engine::SceneObject& object = node(&parent, name);
    rectOf(object).Stretch();
    auto& image = object.AddComponent<engine::ui::Image>();
    image.color = colour;
    return image;
}

// The position is an offset from the anchor point, which is given as a share of the parent: {0.5,
// 0.5} is its middle.
engine::ui::Image& card(engine::SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                        glm::vec2 position, glm::vec4 colour) {
    engine::SceneObject& object = node(&parent, name);
    rectOf(object).Place(anchor, size, position);
    auto& image = object.AddComponent<engine::ui::Image>();
    image.color = colour;
    return image;
}

engine::ui::Label& text(engine::SceneObject& parent, const std::string& name, const std::string& value, float size,
                        glm::vec2 anchor, glm::vec2 box, glm::vec2 position) {
    engine::SceneObject& object = node(&parent, name);
    rectOf(object).Place(anchor, box, position);
    auto& label = object.AddComponent<engine::ui::Label>();
    label.text = value;
    label.fontSize = size;
    // The requested size is the largest the text may have, and it can shrink to half of that to
    // fit the box. A size of 80 may drop to 40, and longer text than that needs a bigger box.
    label.autoSize = true;
    label.maxSize = size;
    label.minSize = size * 0.5f;
    return label;
}

// A display-only bar: neither image takes taps and the slider cannot be dragged, so its value
// changes only from code.
BarParts bar(engine::SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
             float max) {
    engine::ui::Image& background = card(parent, name, anchor, size, position, colours::kInset);
    engine::SceneObject& object = background.Owner();
    background.raycastTarget = false;
    engine::SceneObject& area = node(&object, "FillArea");
    // The fill's parent is inset, not the fill itself, so even a full bar keeps a 14-unit rim of
    // background. A bar 400 wide has 372 units to fill.
    rectOf(area).Stretch(kBarInset);
    engine::ui::Image& fill = screenFill(area, "Fill", colours::kGold);
    fill.raycastTarget = false;
    auto& slider = object.AddComponent<engine::ui::Slider>();
    slider.draggable = false;
    slider.fillRect = rectOf(fill.Owner());
    // The range is set before the value, so that the starting 0 is judged against the final
    // limits. That 0 reaches no listener.
    slider.SetRange(0.0f, max);
    slider.SetValueWithoutNotify(0.0f);
    return {slider, background, fill};
}

// Every button made here has the same size, and the caption's box matches the face, so a long
// caption shrinks instead of widening the button.
ButtonParts actionButton(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                         glm::vec2 anchor, glm::vec2 position, glm::vec4 colour) {
    engine::ui::Image& face = card(parent, name, anchor, sizes::kButton, position, colour);
    auto& button = face.Owner().AddComponent<engine::ui::Button>();
    engine::ui::Label& label = text(face.Owner(), "Label", caption, sizes::kBody, {0.5f, 0.5f}, sizes::kButton);
    return {button, face, label};
}

CheckBoxParts checkBox(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                       glm::vec2 anchor, glm::vec2 position, bool on) {
    engine::ui::Image& box = card(parent, name, anchor, {kCheckSize, kCheckSize}, position, colours::kInset);
    engine::ui::Image& mark = screenFill(box.Owner(), "Checkmark", colours::kAct);
    // Replaces the full stretch that screenFill() applied. In a 150-unit box this leaves a mark of
    // 150 - 2 * 30 = 90 units.
    rectOf(mark.Owner()).Stretch(kCheckInset);
    mark.raycastTarget = false;
    auto& toggle = box.Owner().AddComponent<engine::ui::Toggle>();
    toggle.checkmark = mark.Owner();
    toggle.SetIsOnWithoutNotify(on);
    // The caption is a child of the box and moves with it. It is anchored to the middle of the
    // box's right edge, with an offset of 60 + 1500 / 2 = 810 units.
    engine::ui::Label& label = text(box.Owner(), "Caption", caption, sizes::kSmall, {1.0f, 0.5f},
                                    {kCheckCaptionWidth, kCheckSize}, {kCheckGap + kCheckCaptionWidth / 2, 0.0f});
    label.alignment = engine::ui::TextAlign::Left;
    return {toggle, label};
}

} // namespace content::pieces
