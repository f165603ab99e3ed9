// The figure controller.
#include "content/kit/rigs/FigureClips.h"

namespace rw {

// Turns event fractions into clip times and wires a figure's seven clips into one controller; an
// empty event list adds nothing.
void addEvents(engine::AnimationClip& clip, const std::vector<TimedEvent>& events) {
    for (auto& e : events)
        clip.Event(e.name, e.at * clip.Length());
}

std::shared_ptr<engine::AnimatorController> figureController(const FigureClips& clips) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBlendState("Movement", "Speed", {{0.0f, clips.idle}, {1.0f, clips.walk}, {2.0f, clips.run}});
    // Only this state names a speed parameter, so the attack rate can change without touching the
    // other states.
    controller->AddState("Attack", clips.attack).speedParameter = "AttackSpeed";
    controller->AddState("Skill", clips.skill);
    controller->AddState("Hit", clips.hit);
    controller->AddState("Die", clips.death);
    controller->AddState("Idle", clips.idle);
    controller->SetFloatDefault("Speed", 0.0f);
    controller->SetFloatDefault("AttackSpeed", 1.0f);
    return controller;
}

} // namespace rw
