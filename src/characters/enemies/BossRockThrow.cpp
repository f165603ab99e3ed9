// The boss's aimed rock throw: a rock grows in its hand while a warm-red marker chases the squad
// for 1.6 s of running time, then the rock lands on the marker and hurts the heroes round it.
#include "characters/enemies/BossControllers.h"

#include "characters/base/CharacterEffect.h"
#include "characters/enemies/BossGeometry.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

namespace rw {

using namespace boss;

namespace {
constexpr float kRockScale = 100.0f;
constexpr float kRockGrowSeconds = 0.1f;
constexpr float kAimSeconds = 1.6f; // running time the marker chases the squad
// Both the wait between marker steps and the length of each step's tween. At 5 units a second, one
// step covers 1.25 units.
constexpr float kMarkerStepSeconds = 0.25f;
constexpr float kMarkerSpeed = 5.0f; // units per second
constexpr float kRockJumpHeight = 5.0f;
constexpr float kRockJumpSeconds = 0.4f;
} // namespace

void BossControllers::CreateRock() {
    // The rock hangs from projectileParent, which is moved under handParent when there is one.
    // Both get a local position of zero, so the rock sits at the hand and follows it until
    // ThrowObjectEvent detaches it.
    if (!projectileTemplate || !projectileParent) return;
    projectileTemplate->SetActive(true);
    projectileTemplate->SetParent(projectileParent.Get(), false);
    projectileTemplate->SetLocalPosition(glm::vec3(0.0f));
    if (handParent) {
        projectileParent->SetParent(handParent.Get(), false);
        projectileParent->SetLocalPosition(glm::vec3(0.0f));
    }
    Keep(engine::Tweens::Scale(*projectileTemplate, kRockScale, kRockGrowSeconds));
}

void BossControllers::StartAimTargetEvent() {
    // SkeletonIndicator dereferences the marker without a test of its own, so it must not be
    // started without one.
    if (!indicatorTemplate) return;
    StartRoutine("SkeletonIndicator", SkeletonIndicator());
}

engine::Routine BossControllers::SkeletonIndicator() {
    engine::SceneObject& marker = *indicatorTemplate;
    CharacterEffect* glow = marker.GetComponentInChildren<CharacterEffect>(true);
    float aim = 0.0f;
    float interval = 0.0f;
    // Detached from its parent, so the boss's turns toward the marker do not swing the marker
    // along with it. The landing in ThrowObjectEvent puts it back under the boss.
    marker.SetParent(nullptr, true);
    glm::vec3 start = CirclePosition();
    marker.SetPosition({start.x, 0.0f, start.z});
    marker.SetActive(true);
    if (glow) {
        glow->loop = true;
        glow->Play();
    }
    while (aim < kAimSeconds) {
        co_await engine::NextFrame();
        // Skipping here leaves both timers as they were, so paused frames count neither toward the
        // 1.6 s nor toward the next step.
        if (!IsGameRunning()) continue; // a paused run holds the aim
        float dt = engine::World::Current().Time().deltaTime;
        aim += dt;
        interval += dt;
        // The marker moves on the first frame that takes the interval past 0.25 s, and the surplus
        // is dropped. With frames of 0.1 s it steps about every 0.3 s, five times in the whole
        // aim, for some 6.25 units.
        if (interval <= kMarkerStepSeconds) continue;
        interval = 0.0f;
        glm::vec3 goal = CirclePosition();
        goal.y = 0.0f;
        // The circle's position is read anew for each step, so the marker bends after a moving
        // squad.
        glm::vec3 step = Unit(goal - marker.Position()) * (kMarkerSpeed * kMarkerStepSeconds);
        Keep(engine::Tweens::Move(marker, marker.Position() + step, kMarkerStepSeconds).SetEase(engine::Ease::Linear));
        // Face the marker at the boss's own height while aiming.
        glm::vec3 face = marker.Position();
        face.y = Owner().Position().y;
        // With the marker at the boss's own spot there is no direction to face, so the turn is
        // left out.
        if (glm::distance(face, Owner().Position()) > kZeroLength)
            Keep(engine::Tweens::LookAt(Owner(), face, kMarkerStepSeconds));
    }
    if (glow) glow->Stop();
}

void BossControllers::ThrowObjectEvent() {
    if (!projectileTemplate || !indicatorTemplate) return;
    // The flight goes to where the marker stands at the release; the impact and the damage use its
    // position at the landing.
    glm::vec3 target = indicatorTemplate->Position();
    if (projectileImpact) projectileImpact->Owner().SetPosition(target);
    projectileTemplate->SetActive(true);
    projectileTemplate->SetParent(nullptr, true);
    engine::Ref<BossControllers> self(this);
    Keep(engine::Tweens::Jump(*projectileTemplate, target, kRockJumpHeight, 1, kRockJumpSeconds).OnComplete([self] {
        // The boss may be gone by the end of the 0.4 s flight, and everything below belongs to it.
        if (!self) return;
        glm::vec3 at = self->indicatorTemplate->Position();
        if (self->projectileImpact) {
            self->projectileImpact->Owner().SetParent(nullptr, true);
            self->projectileImpact->Owner().SetPosition(at);
            self->projectileImpact->Play();
        }
        self->indicatorTemplate->SetParent(&self->Owner(), true);
        // The reach is measured from the marker, not from the rock, so heroes are hurt round the
        // spot they were shown.
        if (SquadManager* squad = self->Squad())
            for (PlayerController* hero : squad->GetPlayersInArea(*self->indicatorTemplate, kRockReach))
                hero->ReceiveDamage(self->damage, self->attackType, 0.0f, 0, false);
        // Rock and marker are the boss's own objects, not pooled ones: they are hidden here and
        // shown again by the next throw.
        self->projectileTemplate->SetActive(false);
        self->indicatorTemplate->SetActive(false);
    }));
}
} // namespace rw
