// The box spawner's state: the time between boxes, where they go, the time counted toward the next
// one, and whether the portal room stands (no boxes there). The map generator clears the portal
// flag once the next map's props are placed.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace rw {

class CollectableManager : public engine::Component {
    RW_COMPONENT(CollectableManager)
public:
    float DropRate = 5.0f; // seconds of running time between boxes
    engine::Ref<engine::SceneObject> parent;
    float LeftOver = 0.0f; // running time counted toward the next box
    bool isOnPortal = false;

    void OnEnable() override;
    void OnDisable() override;

    // The ChapterUp handler: the portal room follows, the countdown starts over.
    void OnPortal();
};

} // namespace rw
