// The automatic player's choice of where to steer the squad circle in a chapter: stand and let the
// heroes fight while enemies are inside the circle and few stand at its heart; break away from a
// crowd or out of a place marked for a strike; otherwise gather the nearest orb and let the enemies
// come. Directions are on the ground plane (x, z); none means "let go of the joystick".
#pragma once
#include "playtest/autoplay/ScreenReader.h"

#include <glm/glm.hpp>
#include <optional>

namespace playtest {

struct SteeringTuning {
    float crowdShare = 0.45f;       // of the circle's radius: enemies this near the centre press the heroes
    int crowdCount = 8;             // this many of them and the squad breaks away
    int fewInside = 2;              // with at most this many enemies inside, a turn for the orbs may come
    float dangerShare = 2.0f;       // of the radius: enemies within this distance push the squad's escape
    float fieldHalfSize = 36.0f;    // units from the centre of the field that the squad keeps within
    float orbReachShare = 3.0f;     // of the radius: orbs farther than this wait until the field is calm
    float dangerMarginShare = 0.6f; // of the radius: heroes stand this far out from the circle's centre
    float smallMarkShare = 0.4f;    // of the radius: a mark or lane narrower than this catches few heroes
    float coveredShare = 0.34f;     // of the heroes: a narrow mark over this many is worth a step aside
    float strayShare = 1.6f;        // of the radius: a hero this far from the centre is called back
};

class Steering {
public:
    explicit Steering(SteeringTuning tuning = {}) : tuning_(tuning) {}

    // `gather` lets the squad leave a fight to pick up the orbs around it; a player does that by turns.
    std::optional<glm::vec2> Decide(const BattleView& view, bool gather = false) const;
    // Straight at `goal`, none once the circle's centre is within `within` units of it.
    static std::optional<glm::vec2> Toward(glm::vec2 from, glm::vec2 goal, float within);
    // The shortest step that takes `from` `margin` units beyond the edge of `danger`, none when it
    // stands that far out already.
    static std::optional<glm::vec2> WayOut(const Danger& danger, glm::vec2 from, float margin);

private:
    glm::vec2 Escape(const BattleView& view) const;
    std::optional<glm::vec2> Dodge(const BattleView& view) const;
    // Whether `danger` holds enough of the heroes (the circle's centre when none is in sight).
    bool CoversShareOfSquad(const Danger& danger, const BattleView& view) const;
    glm::vec2 KeepOnField(glm::vec2 at) const;
    // Toward the heroes that strayed far from the circle, none when all stand near it.
    std::optional<glm::vec2> Regroup(const BattleView& view) const;
    // The way to the orb nearest to a hero, for that hero: the squad moves its heroes with it.
    std::optional<glm::vec2> WayToNearestOrb(const BattleView& view, float reach) const;

    SteeringTuning tuning_;
};

} // namespace playtest
