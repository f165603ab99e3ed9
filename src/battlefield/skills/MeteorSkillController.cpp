// The meteor skill's rhythm, landing points and max-level volley.
#include "battlefield/skills/MeteorSkillController.h"

#include "battlefield/skills/MeteorController.h"
#include "core/pool/ObjectPool.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace rw {

// A grant raises the level and restarts MeteorRoutine, which counts its timer down inside a
// chapter and launches a meteor whenever it drops below zero. LandingPoint chooses the spot, and
// Launch takes a meteor from the pool and passes it the settings; from there the meteor runs by
// itself. A restart during a volley drops the small meteors not yet launched.
void MeteorSkillController::CheckSkillEvent(EventArgs& args) {
    if (!IsOwnGrant(args, ObjectType::MeteorSkill)) return;
    count += 1;
    timer = LevelEntry(meteorSettings.AttackTimers, count);
    CheckMaxLevel(ObjectType::MeteorSkill);
    RestartRoutine("MeteorRoutine", MeteorRoutine());
}

void MeteorSkillController::MaxLevel() {
    maxActive = true;
}

engine::Routine MeteorSkillController::MeteorRoutine() {
    // This replaces the interval set by the grant, so the first meteor falls in the first running
    // frame.
    timer = 0.0f;
    while (true) {
        if (IsRunningInChapter()) {
            timer -= DeltaTime();
            if (timer < 0.0f) {
                timer = Shortened(LevelEntry(meteorSettings.AttackTimers, count), CappedSpeed());
                glm::vec3 landing = LandingPoint();
                Launch(landing, meteorSettings.DamageRadius);
                // Set before the test below, so the first launch at this count already brings its
                // volley.
                if (count == kMaxCount) maxActive = true;
                if (maxActive) {
                    // With a MoveTime of 1 the small meteors start 0.5, 0.75 and 1.0 seconds after
                    // the first. The timer stands still meanwhile, so the volley adds 1.25 seconds
                    // to the interval.
                    co_await engine::Wait(meteorSettings.MoveTime * 0.5f);
                    for (int i = 0; i < kVolleyCount; ++i) {
                        float angle = glm::radians(static_cast<float>(i) * 360.0f / kVolleyCount);
                        // The angles 0, 120 and 240 give offsets of about (2, 0), (-1, 1.73) and
                        // (-1, -1.73). They are added after the clamp, so a small meteor can land
                        // up to 2 units beyond the bound.
                        glm::vec3 offset(kVolleyRadius * std::cos(angle), 0.0f, kVolleyRadius * std::sin(angle));
                        Launch(landing + offset, meteorSettings.DamageRadius * 0.5f);
                        co_await engine::Wait(kVolleySpacingSeconds);
                    }
                }
            }
        }
        co_await engine::NextFrame();
    }
}

glm::vec3 MeteorSkillController::LandingPoint() const {
    engine::Random& random = engine::World::Current().GetHost().random;
    glm::vec3 centre = Owner().Position();
    float spread = meteorSettings.FallRadius;
    // Each axis is drawn by itself, so the points fill a square, not a circle.
    float x = centre.x + random.Range(-spread, spread);
    float z = centre.z + random.Range(-spread, spread);
    // The bound keeps meteors over the battlefield, whatever the squad's place.
    float bound = static_cast<float>(meteorSettings.Clamp);
    // With a bound of 20, a drawn x of 22 becomes 20. std::clamp needs the low end not above the
    // high one, so Clamp must not be negative.
    return {std::clamp(x, -bound, bound), centre.y, std::clamp(z, -bound, bound)};
}

void MeteorSkillController::Launch(glm::vec3 landing, float damageRadius) {
    ObjectPool* pool = Pool();
    engine::SceneObject* meteor =
        pool ? pool->SpawnFromPool(ObjectType::MeteorSkill, {0, kDropHeight, 0}, {0, 0, 0}, &Owner()) : nullptr;
    auto* controller = meteor ? meteor->GetComponent<MeteorController>() : nullptr;
    // No meteor to give: this one is skipped and the rhythm goes on.
    if (!controller) return;
    // Skill power raises the fall damage only; the burn damage goes in as set.
    controller->Initialize(landing, meteorSettings.DestroyTime, meteorSettings.MoveTime,
                           SkillDamage(meteorSettings.FallDamage, extraDamageRate), meteorSettings.BurnDamage,
                           damageRadius, meteorSettings.AttackSound);
}

} // namespace rw
