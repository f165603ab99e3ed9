// The sandstorm's crossings and its once-per-crossing hit test.
#include "battlefield/traps/SandStormController.h"

#include "battlefield/traps/TrapRules.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Directions.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

namespace rw {

// Moves a storm by chained tweens from a random edge point towards the squad circle, on past it
// and into a fade, whose end calls Initialize and so begins the next crossing. Beside the tweens
// runs a timed hit test that hurts and throws heroes it has not noted yet. StartMovement launches
// both, and the test reads the position and scale that the tweens change. A pause has to stop the
// test and the tweens alike, because neither watches the other.
void SandStormController::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Win, this, &SandStormController::Die);
    EventManager::RegisterEvent(EventTypes::Pause, this, &SandStormController::Pause);
    EventManager::RegisterEvent(EventTypes::Resume, this, &SandStormController::Resume);
}

void SandStormController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Win, this, &SandStormController::Die);
    EventManager::UnregisterEvent(EventTypes::Pause, this, &SandStormController::Pause);
    EventManager::UnregisterEvent(EventTypes::Resume, this, &SandStormController::Resume);
}

// Ends the move and the fade, whichever is running, before the object goes.
void SandStormController::OnDestroy() {
    engine::Tweens::Kill(Owner());
}

void SandStormController::Initialize() {
    TrapRules::PlayOn(audioSource.Get(), SandStromSettings.stormSound);
    TrapRules::SetDynamicSource(audioSource.Get());
    // The fade of the last crossing left the scale at 0, so it is set anew each time round.
    Owner().SetLocalScale(SandStromSettings.radius);
    StartMovement();
}

glm::vec3 SandStormController::GetRandomEdgePosition() {
    engine::Random& random = engine::World::Current().GetHost().random;
    int corner = random.Range(0, static_cast<int>(cubeCorners.size()));
    float t = random.Range(0.0f, 1.0f);
    const glm::vec3& from = cubeCorners[static_cast<size_t>(corner)];
    // The remainder closes the square: after corner 3 comes corner 0. Corner 1 with t at 0.5 gives
    // the middle of its side, (0, 0, -55).
    const glm::vec3& to = cubeCorners[static_cast<size_t>(corner + 1) % cubeCorners.size()];
    return from + (to - from) * t;
}

void SandStormController::StartMovement() {
    glm::vec3 start = GetRandomEdgePosition();
    Owner().SetPosition(start);
    SquadManager* squad = TrapRules::Squad();
    CircleAreaController* circle = squad ? squad->CircleAreaController.Get() : nullptr;
    // Aimed once, at where the circle stands now. Without a circle the direction is zero: the
    // storm stays at the edge for its duration, fades there and tries again.
    glm::vec3 direction = circle ? engine::UnitOrZero(circle->Owner().Position() - start) : glm::vec3(0.0f);
    engine::SceneObject& storm = Owner();
    // The tweens may finish after the storm is gone, so the callbacks ask self first.
    engine::Ref<SandStormController> self(this);
    engine::Tweens::Move(storm, start + direction * kMainReach, SandStromSettings.duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, start, direction] {
            if (!self) return;
            engine::SceneObject& object = self->Owner();
            // The fade covers 20 units in 2 seconds: with a duration of 15 the first 150 units go
            // at 10 units a second and the fade keeps that pace. Together the 170 units exceed the
            // square's diagonal of about 156.
            engine::Tweens::Move(object, start + direction * kFullReach, kFadeSeconds).SetEase(engine::Ease::Linear);
            engine::Tweens::Scale(object, 0.0f, kFadeSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
                if (self) self->Initialize();
            });
        });
    RestartHitTest();
}

void SandStormController::RestartHitTest() {
    // Stopping first keeps one test at a time, also on a resume that no pause came before.
    RestartRoutine(kHitTest, CheckForEnemiesDuringMove());
}

// Damage 20 in chapter 7 with a level of 5: 20 * 7 / 10 is 14, the step is 5 * floor(7 / 5) = 5,
// and 14 + 20 + 5 makes 39. A level of 0 turns the step off and avoids the division.
float SandStormController::DamagePerHit() const {
    const int32_t chapter = TrapRules::Chapter();
    const int32_t damage = SandStromSettings.damage;
    const int32_t level = SandStromSettings.anotherDamageLevel;
    float step = 0.0f;
    if (level != 0)
        step = static_cast<float>(level) * std::floor(static_cast<float>(chapter) / static_cast<float>(level));
    return static_cast<float>(damage * chapter) / kChapterDivisor + (static_cast<float>(damage) + step);
}

engine::Routine SandStormController::CheckForEnemiesDuringMove() {
    float counted = 0.0f;
    // The list is new with each start of the routine, so the next crossing can hit the same heroes
    // again.
    std::vector<engine::Ref<PlayerController>> hit;
    while (true) {
        // Time is counted in nominal intervals, not measured: with a duration of 15 the test ends
        // after 17 counted seconds. The interval must be above 0, or the count would never get
        // there.
        if (counted >= SandStromSettings.duration + kFadeSeconds) co_return;
        counted += enemyCheckInterval;
        if (SquadManager* squad = TrapRules::Squad()) HitNewcomers(*squad, hit);
        co_await engine::Wait(enemyCheckInterval);
    }
}

void SandStormController::HitNewcomers(SquadManager& squad, std::vector<engine::Ref<PlayerController>>& hit) {
    glm::vec3 centre = Owner().Position();
    // The storm's current scale is the radius, so the reach shrinks along with the fade.
    for (PlayerController* hero : squad.GetPlayersInArea(Owner(), Owner().LocalScale().x)) {
        bool already = std::any_of(hit.begin(), hit.end(), [hero](const auto& h) { return h.Get() == hero; });
        // A hero skipped because the run stands still is not noted and can be hit by a later pass.
        if (already || !TrapRules::IsRunning()) continue;
        hero->ReceiveDamage(DamagePerHit(), AttackType::Default, 0.0f, 0, false);
        // A hero exactly at the centre has no direction away and is thrown straight up.
        glm::vec3 away = engine::UnitOrZero(hero->Owner().Position() - centre);
        // The throw lands on the ground the storm crosses: a hero caught while still in the air from
        // an earlier throw would otherwise be thrown higher and stay there, off the ground it walks.
        glm::vec3 landing = hero->Owner().Position() + away * kKnockBack;
        landing.y = centre.y;
        engine::Tweens::Jump(hero->Owner(), landing, kKnockBackHeight, 1, kKnockBackSeconds);
        hit.emplace_back(hero);
    }
}

void SandStormController::Die() {
    if (audioSource) audioSource->Stop();
    engine::World::Current().Destroy(Owner());
}

void SandStormController::Pause() {
    StopRoutine(kHitTest);
    engine::Tweens::Pause(Owner());
    if (audioSource) audioSource->Stop();
}

void SandStormController::Resume() {
    RestartHitTest();
    engine::Tweens::Play(Owner());
    if (audioSource && audioSource->Clip()) audioSource->Play();
}

} // namespace rw
