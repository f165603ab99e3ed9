// A paged scrollbar: its pages are the object's children spread evenly over the bar; while the
// finger is down the bar follows it, and when it lifts the bar turns one page (wrapping at the
// ends) if the drag went further than `snapDistance`, then eases onto that page.
#pragma once
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class SceneObject;
}

namespace rw {

class SwipeHeroePanelView : public engine::Component {
    RW_COMPONENT(SwipeHeroePanelView)
public:
    static constexpr float kEaseShare = 0.1f; // of the way to the page, per frame

    SwipeHeroePanelView() : engine::Component(engine::Ticks::Update) {}

    engine::Ref<engine::SceneObject> scrollbar;
    float snapDistance = 0.01f;
    float scroll_pos = 0.0f;
    std::vector<float> pos;
    int32_t lastIndex = 0;

    void Start() override { lastIndex = 0; }
    void Update() override;
    // One frame's step with the pointer state given (the per-frame hook reads it from the input).
    void Step(bool held, bool released);

private:
    void SpreadPages();
    void Release();
};

} // namespace rw
