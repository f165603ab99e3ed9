// The standard clips of a figure and the controller that plays them: "Movement" blends idle,
// walk and run by "Speed" (0, 1, 2), "Attack" plays at "AttackSpeed", and "Skill", "Hit", "Die"
// and "Idle" play their clips. Event times are fractions of their clip, so that one set of
// event names fits every rig.
#pragma once
#include "engine/animation/AnimatorController.h"

#include <memory>
#include <string>
#include <vector>

namespace rw {

struct TimedEvent {
    std::string name;
    float at = 0.0f; // fraction of the clip, 0 to 1
};

// Which operations a figure's clips call, and where.
struct FigureEvents {
    static constexpr float kStrike = 0.55f; // the strike, after the wind-up
    std::vector<TimedEvent> attack{{"ApplyAttackEvent", kStrike}};
    std::vector<TimedEvent> skill{{"SkillEffect", 0.5f}, {"SkillDoneEvent", 1.0f}};
    std::vector<TimedEvent> hit;
    std::vector<TimedEvent> death;
};

struct FigureClips {
    std::shared_ptr<engine::AnimationClip> idle, walk, run, attack, skill, hit, death;
};

// Places each event of `events` on `clip`.
void addEvents(engine::AnimationClip& clip, const std::vector<TimedEvent>& events);

// The controller every figure uses; the float defaults are "Speed" 0 and "AttackSpeed" 1.
std::shared_ptr<engine::AnimatorController> figureController(const FigureClips& clips);

} // namespace rw
