// Watches the device's internet reachability for the whole process: while it is lost a
// no-connection panel covers the screen, and a battle that was running is paused until it returns.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace rw {

class InternetController : public engine::Component {
    RW_COMPONENT(InternetController)
public:
    InternetController() : engine::Component(engine::Ticks::Update) {}

    // True while the device is reachable (true at start).
    bool connected() const { return connected_; }

    // The panel shown while offline; set in the scene.
    engine::Ref<engine::SceneObject> NoConnectionPanel;

    static engine::Ref<InternetController> Instance;

    void Awake() override;
    void Update() override;

private:
    void OnLost();
    void OnBack();

    bool connected_ = true;
    bool isGameStart = false; // the run flag as it was when the connection was lost
};

} // namespace rw
