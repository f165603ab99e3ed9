// A colour portal of the portal room: when the squad circle comes close it pauses the run, makes
// every hero jump into it, and two seconds later resumes the run with the colour and bonus value
// that build the next map and hand out the squad's bonus.
#pragma once
#include "core/enums/MapType.h"
#include "engine/scene/Component.h"

namespace rw {

class PortalBase : public engine::Component {
    RW_COMPONENT(PortalBase)
public:
    static constexpr float kEntryDistance = 2.0f; // units between portal and circle that enter it
    static constexpr float kJumpSeconds = 2.0f;
    static constexpr float kJumpHeight = 5.0f; // units
    static constexpr float kJumpDepth = 5.0f;  // units below the portal where the heroes land
    static constexpr int kJumps = 1;
    static constexpr const char* kJumpTweenId = "PortalJump";

    PortalBase() : Component(engine::Ticks::Update) {}

    MapType type = MapType::Green;
    // The bonus granted (see the colour's receiver).
    float value = 0.0f;
    float timer = kJumpSeconds; // seconds left of the jump
    bool canJump = true;

    void Update() override;
    // The jump has ended: the run resumes on the portal's colour.
    void EventTrigger();

private:
    void Enter();
};

} // namespace rw
