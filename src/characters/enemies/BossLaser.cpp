// The boss's laser, which turns three times toward the closest hero and then burns a 25-unit
// lane in front of it, the line test it strikes with, and its quick turns toward the closest hero.
#include "characters/enemies/BossControllers.h"

#include "characters/base/CharacterEffect.h"
#include "characters/base/RawPointer.h"
#include "characters/enemies/BossGeometry.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "engine/base/Directions.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>

namespace rw {

using namespace boss;

namespace {
// This gap is both the delay between turns and the length of each turn, so they run back to back:
// they start at 0, 0.3 and 0.6 s and the last ends at 0.9 s. The strike at 1.3 s then leaves 0.4 s
// in which the laser no longer turns the boss, and the squad can step out of the lane.
constexpr float kLaserTurnGap = 0.3f;
constexpr int kLaserTurns = 3;
constexpr float kLaserStrikeDelay = 1.3f;
constexpr float kLaserPushSeconds = 0.7f;
constexpr float kQuickTurnLimit = 70.0f;
constexpr float kQuickTurnSeconds = 0.7f;
constexpr float kWolfTurnLimit = 120.0f;
constexpr float kWolfTurnSeconds = 0.3f;
} // namespace

void BossControllers::LaserUlti() {
    if (UltiParticle) {
        UltiParticle->Owner().SetActive(true);
        UltiParticle->Play();
    }
    LaserFollow();
}

// Writes the signed yaw from the boss's heading to the closest hero, held within the limit. With a
// limit of 70, a hero 100 degrees off gives 70, so the turn stops 30 degrees short. Returns false
// and leaves the angle untouched when there is no hero or no flat direction to one.
bool BossControllers::AngleToClosest(float limit, float& angle) const {
    PlayerController* hero = ClosestHero();
    if (!hero) return false;
    glm::vec3 to = FlatUnit(hero->Owner().Position() - Owner().Position());
    if (to == glm::vec3(0.0f)) return false;
    angle = std::clamp(WrapDegrees(YawOf(to) - YawOf(Owner().Forward())), -limit, limit);
    return true;
}

// The end rotation is worked out once, from the heading at the moment of the call, so a later move
// of the hero does not bend a turn already under way.
void BossControllers::TurnBy(float degrees, float seconds) {
    glm::quat end = glm::angleAxis(glm::radians(degrees), kUp) * Owner().Rotation();
    Keep(engine::Tweens::Rotate(Owner(), end, seconds).SetEase(engine::Ease::Linear));
}

void BossControllers::LaserFollow() {
    // The delayed calls below hold this reference and test it, since the boss may be gone before
    // they run.
    engine::Ref<BossControllers> self(this);
    laserHitFirst_ = false;
    if (laserWarning) laserWarning->SetActive(true); // the lane glows warm red until the strike
    for (int i = 0; i < kLaserTurns; ++i)
        Keep(engine::Tweens::DelayedCall(kLaserTurnGap * static_cast<float>(i), [self] {
            float a = 0.0f;
            // Each turn aims afresh when its delay runs out, so the boss follows a hero who moves
            // between turns.
            if (self && self->AngleToClosest(180.0f, a)) self->TurnBy(a, kLaserTurnGap);
        }));
    Keep(engine::Tweens::DelayedCall(kLaserStrikeDelay, [self] {
        if (!self) return;
        // Put out before the squad is looked up, so the lane does not stay lit when there is
        // nobody to strike.
        if (self->laserWarning) self->laserWarning->SetActive(false);
        SquadManager* squad = self->Squad();
        if (!squad) return;
        engine::SceneObject& boss = self->Owner();
        // The lane is laid from the boss's position and heading at the strike, not from those at
        // the start of the aim.
        for (PlayerController* hero :
             self->GetEnemiesInLine(boss.Position(), boss.Forward(), kLaserLength, kLaserThickness)) {
            // Tested before each hero: if the run stops during the loop, the remaining heroes are
            // neither hurt nor pushed.
            if (!IsGameRunning()) break;
            hero->ReceiveDamage(self->damage * kLaserDamageFactor, AttackType::Default, 0.0f, 0, false);
            glm::vec3 away = Unit(hero->Owner().Position() - boss.Position());
            engine::Tweens::Move(hero->Owner(), hero->Owner().Position() + kPushDistance * away, kLaserPushSeconds);
            // The squad circle is pushed once per strike, however many heroes are hit. Three
            // heroes in the lane get three pushes of their own, but the circle moves by a single
            // kPushDistance.
            if (self->laserHitFirst_ || !squad->CircleAreaController) continue;
            self->laserHitFirst_ = true;
            engine::SceneObject& circle = squad->CircleAreaController->Owner();
            glm::vec3 d = Unit(circle.Position() - boss.Position());
            glm::vec3 p = circle.Position();
            engine::Tweens::Move(circle, {p.x + kPushDistance * d.x, 0.0f, p.z + kPushDistance * d.z},
                                 kLaserPushSeconds);
        }
    }));
}

glm::vec3 BossControllers::GetClosestPointOnLine(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point) {
    return engine::ClosestPointOnFlatSegment(lineStart, lineEnd, point);
}

std::vector<PlayerController*> BossControllers::GetEnemiesInLine(glm::vec3 lineStart, glm::vec3 direction,
                                                                 float magnitude, float lineThickness) const {
    std::vector<PlayerController*> found;
    SquadManager* squad = Squad();
    if (!squad) return found;
    // The direction must have unit length, or the lane would be longer or shorter than the
    // magnitude.
    glm::vec3 end = lineStart + direction * magnitude;
    for (auto& member : squad->Players) {
        PlayerController* hero = RawPointer(member);
        if (!hero) continue;
        glm::vec3 at = hero->Owner().Position();
        // The thickness is the full width of the lane, so a hero counts up to half of it on either
        // side: 2 units for a thickness of 4.
        if (glm::distance(at, GetClosestPointOnLine(lineStart, end, at)) <= lineThickness * 0.5f) found.push_back(hero);
    }
    return found;
}

// --- quick turns

void BossControllers::RotateToPlayer() {
    float a = 0.0f;
    // The time is fixed, not the rate: a full 70-degree turn runs at 100 degrees a second, a
    // 35-degree one at 50.
    if (AngleToClosest(kQuickTurnLimit, a)) TurnBy(a, kQuickTurnSeconds);
}

void BossControllers::RotateWolfToPlayer() {
    float a = 0.0f;
    // Wider and faster than RotateToPlayer: up to 120 degrees in 0.3 s, or 400 degrees a second.
    if (AngleToClosest(kWolfTurnLimit, a)) TurnBy(a, kWolfTurnSeconds);
}

} // namespace rw
