// The boss's charge: it turns toward the squad while its warm-red lane grows to the charge's
// length, then runs the lane, kept inside its square, hitting each hero once on contact and once
// in its sweep; the lane shrinks behind it.
#include "characters/enemies/BossControllers.h"

#include "characters/base/RawPointer.h"
#include "characters/enemies/BossGeometry.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace rw {

using namespace boss;

namespace {
// Runs the charge as a chain of tweens, each step starting the next. LaunchTargetEvent turns the
// boss and grows the lane, then fixes the direction and hands it to LaunchTarget, which waits,
// moves the boss and shrinks the lane. CheckClampPosition corrects the position on each update of
// that move and deals the contact hit. The two kinds of hit have separate lists, targetPlayers for
// contact and sweptHeroes for the sweep, so one hero can take one of each per charge.
constexpr float kAimTurnShortening = 0.8f; // seconds the aim's turn is shorter than its duration
constexpr float kLineGrowShare = 0.5f;     // of the aim's duration
constexpr float kChargeDelaySeconds = 0.6f;
constexpr float kContactReach = 2.5f; // world units
} // namespace

// The bar is placed by its middle, so moving an end means shifting the centre and the length
// together: 0 to 8 gives centre 4 and length 8, and 6 to 8 gives centre 7 and length 2. The tiny
// minimum keeps the scale from reaching zero.
void BossControllers::SetLine(float from, float to) {
    // The lane is a flat warm-red bar along the boss's forward axis, from `from` to `to`.
    engine::SceneObject* line = launchIndicator ? launchIndicator->Find("Line") : nullptr;
    if (!line) return;
    float length = std::abs(to - from);
    line->SetLocalPosition({0.0f, line->LocalPosition().y, (from + to) * 0.5f});
    glm::vec3 scale = line->LocalScale();
    line->SetLocalScale({scale.x, scale.y, std::max(length, 0.0001f)});
}

void BossControllers::LaunchTargetEvent() {
    if (!launchIndicator) return;
    glm::vec3 aim = CirclePosition();
    // Aiming at the boss's own height keeps it from tilting up or down.
    aim.y = Owner().Position().y;
    // A duration of 2 s gives a turn of 1.2 s and a lane that is full after 1 s. Durations of 0.8
    // s or less give a turn of 0 s, not a negative one.
    float turnSeconds = std::max(0.0f, launchRotationDuration - kAimTurnShortening);
    engine::Ref<BossControllers> self(this);
    Keep(engine::Tweens::LookAt(Owner(), aim, turnSeconds)
             .OnStart([self] {
                 if (!self) return;
                 // Attached to the boss while it aims, so the lane turns with it.
                 self->launchIndicator->SetParent(&self->Owner(), false);
                 self->launchIndicator->SetLocalPosition(glm::vec3(0.0f));
                 self->launchIndicator->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
                 self->launchIndicator->SetActive(true);
                 self->SetLine(0.0f, 0.0f);
                 self->Keep(engine::Tweens::Value(0.0f, self->launchMoveDistance,
                                                  self->launchRotationDuration * kLineGrowShare, [self](float x) {
                                                      if (self) self->SetLine(0.0f, x);
                                                  }));
             })
             .OnUpdate([self] {
                 if (!self) return;
                 glm::vec3 at = self->CirclePosition();
                 at.y = self->Owner().Position().y;
                 // Follows the squad as it moves during the turn. A target on the boss's own
                 // position gives no direction to look in, hence the length check.
                 if (glm::distance(at, self->Owner().Position()) > kZeroLength) self->Owner().LookAt(at);
             })
             .OnComplete([self] {
                 if (!self) return;
                 // Detached at its world pose: from here the lane stays on the ground while the
                 // boss runs along it.
                 self->launchIndicator->SetParent(nullptr, true);
                 self->launchIndicator->SetActive(true);
                 engine::SceneObject& boss = self->Owner();
                 // Direction and end point are fixed now; the squad can step out of the lane
                 // during the delay that follows.
                 self->LaunchTarget(boss.Position() + boss.Forward() * self->launchMoveDistance, boss.Rotation());
             }));
}

void BossControllers::LaunchTarget(glm::vec3 targetPosition, glm::quat rotation) {
    // Made anew for each charge and shared through the pointer, so the update callback finds the
    // same list on each run, however often the callbacks are copied.
    auto sweptHeroes = std::make_shared<std::vector<engine::Ref<PlayerController>>>();
    engine::Ref<BossControllers> self(this);
    Keep(engine::Tweens::DelayedCall(kChargeDelaySeconds, [self, targetPosition, rotation, sweptHeroes] {
        if (!self) return;
        float distance = self->launchMoveDistance;
        // The near end moves toward the far end over the same time as the run, which shortens the
        // lane from behind.
        self->Keep(engine::Tweens::Value(0.0f, distance, self->launchMoveDuration, [self, distance](float y) {
            if (self) self->SetLine(y, distance);
        }));
        self->Keep(engine::Tweens::Move(self->Owner(), targetPosition, self->launchMoveDuration)
                       .OnStart([self] {
                           if (!self) return;
                           // The tween sets the position during the run; an enabled agent could
                           // pull the boss off the lane.
                           if (engine::NavAgent* agent = self->Agent()) agent->SetEnabled(false);
                           self->targetPlayers.clear();
                       })
                       .OnUpdate([self, rotation, sweptHeroes] {
                           if (!self) return;
                           // Clamps first, so the sweep below is measured from the corrected
                           // position.
                           self->CheckClampPosition(rotation);
                           SquadManager* squad = self->Squad();
                           if (!squad) return;
                           for (PlayerController* hero : squad->GetPlayersInArea(self->Owner(), kChargeSweepReach)) {
                               if (std::ranges::any_of(*sweptHeroes, [&](auto& h) { return h.Get() == hero; }))
                                   continue;
                               // Listed before the damage, so later updates of this charge skip
                               // the hero.
                               sweptHeroes->emplace_back(hero);
                               hero->ReceiveDamage(self->damage, self->attackType, 0.0f, 0, false);
                           }
                       })
                       .OnComplete([self] {
                           if (!self) return;
                           if (engine::NavAgent* agent = self->Agent()) agent->SetEnabled(true);
                           self->launchIndicator->SetParent(&self->Owner(), false);
                           self->launchIndicator->SetLocalPosition(glm::vec3(0.0f));
                           self->launchIndicator->SetActive(false);
                           self->CanChangeAnimation();
                       }));
    }));
}

void BossControllers::CheckClampPosition(glm::quat rotation) {
    canRotate = false;
    glm::vec3 p = Owner().Position();
    float limit = static_cast<float>(clamp);
    // Each axis is limited on its own: with clamp 20, a step to x 23 and z 5 becomes x 20 and z 5,
    // so the boss slides along the edge. The clamp must not be negative, as std::clamp needs its
    // low bound at or below the high one.
    p.x = std::clamp(p.x, -limit, limit);
    p.z = std::clamp(p.z, -limit, limit);
    Owner().SetPosition(p);
    Owner().SetRotation(rotation);
    PlayerController* hero = ClosestHero();
    // Contact is tested for the closest hero alone and needs a distance strictly below 2.5.
    if (!hero || glm::distance(hero->Owner().Position(), p) >= kContactReach) return;
    if (std::ranges::any_of(targetPlayers, [&](auto& h) { return h.Get() == hero; })) return;
    targetPlayers.emplace_back(hero);
    hero->ReceiveDamage(damage, AttackType::Default, 0.0f, 0, false);
}
} // namespace rw
