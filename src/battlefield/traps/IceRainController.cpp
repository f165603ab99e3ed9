// The ice rain's set-up, its follow steps and its damage passes.
#include "battlefield/traps/IceRainController.h"

#include "battlefield/traps/TrapRules.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace rw {

namespace {
// Places a round area on the field and then runs two independent chains of routines, one that
// moves it towards the squad circle and one that hurts the heroes under it. Initialize starts
// both, and each routine starts its successor after its wait, so the chains go on until the object
// is destroyed. While the run stands still they keep ticking without starting a move or hurting
// anyone. The value newradius, set at the start, serves both the visible scale and the damage
// reach.
constexpr float kDegenerateLength = 1e-5f;
constexpr const char* kFollow = "Follow";
constexpr const char* kDamage = "Damage";
} // namespace

// These three must match the ones in OnDisable, or an event would still reach a disabled rain.
void IceRainController::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Win, this, &IceRainController::Die);
    EventManager::RegisterEvent(EventTypes::Pause, this, &IceRainController::Pause);
    EventManager::RegisterEvent(EventTypes::Resume, this, &IceRainController::Resume);
}

void IceRainController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Win, this, &IceRainController::Die);
    EventManager::UnregisterEvent(EventTypes::Pause, this, &IceRainController::Pause);
    EventManager::UnregisterEvent(EventTypes::Resume, this, &IceRainController::Resume);
}

void IceRainController::OnDestroy() {
    // A follow step's move must not outlive the rain.
    engine::Tweens::Kill(Owner());
}

void IceRainController::Initialize() {
    TrapRules::PlayOn(audioSource.Get(), settings.rainSound);
    // The result works as a width in spite of its name: radius 10 and 2 steps give a scale of 12,
    // and Damage reaches half of that, 6 units.
    newradius =
        settings.radius + static_cast<float>(TrapRules::Steps(TrapRules::Chapter(), settings.anotherRadiusCopyLevel));
    Owner().SetLocalScale({newradius, 1.0f, newradius});
    PlaceAwayFromTheMiddle();
    StartFollowing();
    StartDamaging();
}

// Draws points round the trap's own place until one passes IsInRange. An accepted point also puts
// the trap at height 0.
void IceRainController::PlaceAwayFromTheMiddle() {
    engine::Random& random = engine::World::Current().GetHost().random;
    glm::vec3 origin = Owner().Position();
    for (int draw = 0; draw < kMaxStartDraws; ++draw) {
        float x = random.Range(origin.x - kStartSpread, origin.x + kStartSpread);
        float z = random.Range(origin.z - kStartSpread, origin.z + kStartSpread);
        glm::vec3 candidate(x, 0.0f, z);
        if (!IsInRange(candidate)) continue;
        Owner().SetPosition(candidate);
        return;
    }
}

// Both axes must pass by themselves, so a cross-shaped strip along the axes is kept clear, not
// just a square in the middle: (20, 0, 3) fails because z is under 7.
bool IceRainController::IsInRange(glm::vec3 position) {
    auto inBand = [](float value) {
        float distance = std::abs(value);
        return distance >= kInnerBound && distance <= TrapRules::kFieldHalfSize;
    };
    return inBand(position.x) && inBand(position.z);
}

void IceRainController::StartFollowing() {
    StartRoutine(kFollow, Follow());
}

void IceRainController::StartDamaging() {
    StartRoutine(kDamage, Damage());
}

engine::Routine IceRainController::Follow() {
    SquadManager* squad = TrapRules::Squad();
    CircleAreaController* circle = squad ? squad->CircleAreaController.Get() : nullptr;
    if (circle && TrapRules::IsRunning()) {
        glm::vec3 here = Owner().Position();
        glm::vec3 target = circle->Owner().Position();
        // Height is left out, so the rain keeps its own level.
        glm::vec3 toward(target.x - here.x, 0.0f, target.z - here.z);
        float length = glm::length(toward);
        // Right at the circle there is no direction to normalise; zero makes the step stand still
        // instead of dividing by almost nothing.
        glm::vec3 direction = length > kDegenerateLength ? toward / length : glm::vec3(0.0f);
        // The step's length is speed times time and does not depend on the distance left: a speed
        // of 3 and an interval of 1 give 3 units.
        engine::Tweens::Move(Owner(), here + direction * settings.constantSpeed * interval, interval)
            .SetEase(engine::Ease::Linear);
    }
    co_await engine::Wait(interval);
    StartFollowing();
}

float IceRainController::DamagePerPass() const {
    return TrapRules::ScaledDamage(settings.damage, TrapRules::Chapter(), kChapterDivisor);
}

engine::Routine IceRainController::Damage() {
    if (SquadManager* squad = TrapRules::Squad()) {
        std::vector<PlayerController*> heroes = squad->GetPlayersInArea(Owner(), newradius * 0.5f);
        float damage = DamagePerPass();
        // The run is asked before each hero, since an earlier hit in the same pass may have ended
        // it.
        for (PlayerController* hero : heroes)
            if (TrapRules::IsRunning()) hero->ReceiveDamage(damage, AttackType::Default, 0.0f, 0, false);
    }
    co_await engine::Wait(kDamageInterval);
    StartDamaging();
}

void IceRainController::Die() {
    if (audioSource) audioSource->Stop();
    engine::World::Current().Destroy(Owner());
}

void IceRainController::Pause() {
    if (audioSource) audioSource->Stop();
}

void IceRainController::Resume() {
    if (audioSource && audioSource->Clip()) audioSource->Play();
}

} // namespace rw
