// The steering rules of the automatic player, on the ground plane.
#include "playtest/autoplay/Steering.h"

#include <algorithm>
#include <limits>

namespace playtest {

namespace {

constexpr float kTiny = 1e-4f;
constexpr float kMinimumRadius = 1.0f; // units; a circle not yet scaled still has some reach

std::optional<glm::vec2> Unit(glm::vec2 v) {
    float length = glm::length(v);
    if (length < kTiny) return std::nullopt;
    return v / length;
}

// +1 or -1 by the side of zero `x` lies on; zero itself counts as +1.
float Side(float x) {
    return x < 0.0f ? -1.0f : 1.0f;
}

} // namespace

std::optional<glm::vec2> Steering::WayOut(const Danger& danger, glm::vec2 from, float margin) {
    glm::vec2 gap = from - danger.at;
    if (danger.shape == Danger::Shape::Disc) {
        float distance = glm::length(gap);
        float depth = danger.radius + margin - distance;
        if (depth <= 0.0f) return std::nullopt;
        // Straight out from the centre; from the very centre any way will do.
        return (distance < kTiny ? glm::vec2(1.0f, 0.0f) : gap / distance) * depth;
    }
    const glm::vec2 across{-danger.along.y, danger.along.x};
    float u = glm::dot(gap, danger.along);
    float v = glm::dot(gap, across);
    float toSide = danger.halfWidth + margin - std::abs(v);
    float toEnd = danger.halfLength + margin - std::abs(u);
    if (toSide <= 0.0f || toEnd <= 0.0f) return std::nullopt;
    // Out over the nearer edge: a long lane is left across it, a short one maybe past its end.
    if (toSide <= toEnd) return across * (Side(v) * toSide);
    return danger.along * (Side(u) * toEnd);
}

std::optional<glm::vec2> Steering::Toward(glm::vec2 from, glm::vec2 goal, float within) {
    glm::vec2 gap = goal - from;
    if (glm::length(gap) <= within) return std::nullopt;
    return Unit(gap);
}

glm::vec2 Steering::Escape(const BattleView& view) const {
    float radius = std::max(view.circleRadius, kMinimumRadius);
    float reach = radius * tuning_.dangerShare;
    glm::vec2 push(0.0f);
    for (glm::vec2 enemy : view.enemies) {
        glm::vec2 away = view.squad - enemy;
        float distance = glm::length(away);
        if (distance > reach || distance < kTiny) continue;
        // The nearest weigh the most: the inverse square of the distance.
        push += away / (distance * distance * distance);
    }
    return push;
}

glm::vec2 Steering::KeepOnField(glm::vec2 at) const {
    glm::vec2 back(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        float over = std::abs(at[axis]) - tuning_.fieldHalfSize;
        if (over > 0.0f) back[axis] = at[axis] > 0.0f ? -over : over;
    }
    return back;
}

bool Steering::CoversShareOfSquad(const Danger& danger, const BattleView& view) const {
    if (view.heroes.empty()) return WayOut(danger, view.squad, 0.0f).has_value();
    auto inside =
        std::ranges::count_if(view.heroes, [&](glm::vec2 hero) { return WayOut(danger, hero, 0.0f).has_value(); });
    return static_cast<float>(inside) >= tuning_.coveredShare * static_cast<float>(view.heroes.size());
}

std::optional<glm::vec2> Steering::Dodge(const BattleView& view) const {
    float radius = std::max(view.circleRadius, kMinimumRadius);
    float margin = radius * tuning_.dangerMarginShare;
    glm::vec2 away(0.0f);
    std::optional<glm::vec2> first;
    for (const Danger& danger : view.dangers) {
        // A mark narrower than the heroes' spread (a thin lane, a small disc at one hero) catches a
        // hero or two: it is worth a step aside only when it covers a good share of the squad, for
        // every step away is time the heroes do not strike. Any mark is left by the heroes' reach.
        float size = danger.shape == Danger::Shape::Disc ? danger.radius : danger.halfWidth;
        bool small = size < radius * tuning_.smallMarkShare;
        if (small && !CoversShareOfSquad(danger, view)) continue;
        std::optional<glm::vec2> out = WayOut(danger, view.squad, margin);
        if (!out) continue;
        if (!first) first = out;
        // The deeper the squad stands in a mark, the more its way out counts.
        away += *out;
    }
    if (!first) return std::nullopt;
    // Between two marks whose ways out cancel, the first one's still leads out of it.
    if (glm::length(away) < kTiny) away = *first;
    return Unit(away + KeepOnField(view.squad) * 0.5f).value_or(glm::vec2(0.0f, 1.0f));
}

std::optional<glm::vec2> Steering::Regroup(const BattleView& view) const {
    // Heroes chasing their targets far outside the circle fall one by one; a touch of the stick
    // sends every hero back to its place, and the circle steps toward the strays meanwhile.
    float reach = std::max(view.circleRadius, kMinimumRadius) * tuning_.strayShare;
    glm::vec2 toward(0.0f);
    int strays = 0;
    for (glm::vec2 hero : view.heroes) {
        if (glm::length(hero - view.squad) <= reach) continue;
        toward += hero - view.squad;
        ++strays;
    }
    if (strays == 0) return std::nullopt;
    return Unit(toward).value_or(glm::vec2(0.0f, 1.0f));
}

std::optional<glm::vec2> Steering::WayToNearestOrb(const BattleView& view, float reach) const {
    // Orbs fly to a hero who comes near; without heroes in sight the circle's centre stands in.
    std::vector<glm::vec2> finders = view.heroes;
    if (finders.empty()) finders.push_back(view.squad);
    std::optional<glm::vec2> way;
    float bestDistance = reach;
    for (glm::vec2 orb : view.orbs) {
        if (std::abs(orb.x) > tuning_.fieldHalfSize || std::abs(orb.y) > tuning_.fieldHalfSize) continue;
        for (glm::vec2 finder : finders) {
            float distance = glm::length(orb - finder);
            if (distance < bestDistance) {
                bestDistance = distance;
                way = orb - finder;
            }
        }
    }
    return way;
}

std::optional<glm::vec2> Steering::Decide(const BattleView& view, bool gather) const {
    float radius = std::max(view.circleRadius, kMinimumRadius);
    int inside = 0;
    int crowding = 0;
    for (glm::vec2 enemy : view.enemies) {
        float distance = glm::length(enemy - view.squad);
        if (distance <= radius) ++inside;
        if (distance <= radius * tuning_.crowdShare) ++crowding;
    }
    if (std::optional<glm::vec2> dodge = Dodge(view)) return dodge;
    glm::vec2 field = KeepOnField(view.squad);
    if (crowding >= tuning_.crowdCount) return Unit(Escape(view) + field * 0.1f);
    glm::vec2 escape = Escape(view);
    if (std::optional<glm::vec2> regroup = Regroup(view)) return Unit(*regroup + escape * radius + field);
    float orbReach = radius * tuning_.orbReachShare;
    // An orb turn comes while few enemies are inside or none stands at the heroes' heart yet: the
    // squad steps over the orbs of its last kills before the next ones close in.
    if ((gather && (inside <= tuning_.fewInside || crowding == 0)) || inside == 0) {
        // Far orbs wait while enemies are about; near ones are worth a short walk.
        float reach = view.enemies.empty() ? std::numeric_limits<float>::max() : orbReach;
        if (std::optional<glm::vec2> way = WayToNearestOrb(view, reach))
            if (std::optional<glm::vec2> toOrb = Unit(*way)) return Unit(*toOrb + escape * radius + field);
    }
    // The heroes fight only while the joystick is let go, and the enemies come to them: walking out
    // to meet the horde leaves the heroes running after their places instead of striking.
    if (glm::length(field) > kTiny) return Unit(field);
    return std::nullopt;
}

} // namespace playtest
