// The turret's rest, charge and firing cycle.
#include "battlefield/traps/TurretController.h"

#include "battlefield/traps/TrapRules.h"
#include "characters/heroes/PlayerController.h"
#include "core/events/EventManager.h"
#include "core/presentation/SoundBank.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Host.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <array>

namespace rw {

namespace {
// Runs the turret as a chain of named routines that hand over to one another: CoolDown rests,
// Attack starts the white charge, PreAttack times it, AttackRoutine fires the beams and then
// restarts CoolDown. Each phase counts its length only while TrapRules::IsRunning() holds, so a
// paused run does not use it up. FireBeams does the hitting, with a hit list that lives for one
// AttackRoutine. The Pause, Resume and Win events act from outside the chain on the turning tween,
// the sounds and the object itself.
constexpr const char* kCoolDown = "CoolDown";
constexpr const char* kPreAttack = "PreAttack";
constexpr const char* kAttackRoutine = "AttackRoutine";
constexpr const char* kFlash = "ChangeParticleColor";
} // namespace

void TurretController::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Win, this, &TurretController::Die);
    EventManager::RegisterEvent(EventTypes::Pause, this, &TurretController::Pause);
    EventManager::RegisterEvent(EventTypes::Resume, this, &TurretController::Resume);
}

void TurretController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Win, this, &TurretController::Die);
    EventManager::UnregisterEvent(EventTypes::Pause, this, &TurretController::Pause);
    EventManager::UnregisterEvent(EventTypes::Resume, this, &TurretController::Resume);
}

void TurretController::OnDestroy() {
    turretTween.Kill();
    engine::Tweens::Kill(Owner());
}

glm::vec3 TurretController::ClampToRange(glm::vec3 position) {
    return TrapRules::ClampToRange(position, kAxisBand);
}

std::vector<PlayerController*> TurretController::GetEnemiesInLine(glm::vec3 lineStart, glm::vec3 direction,
                                                                  float magnitude, float lineThickness) {
    return TrapRules::GetEnemiesInLine(lineStart, direction, magnitude, lineThickness);
}

glm::vec3 TurretController::GetClosestPointOnLine(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point) {
    return TrapRules::GetClosestPointOnLine(lineStart, lineEnd, point);
}

float TurretController::BeamDamage() const {
    return TrapRules::ScaledDamage(turretSettings.damage, TrapRules::Chapter(), kChapterDivisor);
}

// Stops a routine still running under this name before starting it anew, so one phase never runs
// twice side by side. The phases pass on to a different name, so a routine does not stop itself
// here. A name outside the three is stopped and not started.
void TurretController::Restart(std::string_view name) {
    StopRoutine(name);
    if (name == kCoolDown) StartRoutine(std::string(name), CoolDown());
    if (name == kPreAttack) StartRoutine(std::string(name), PreAttack());
    if (name == kAttackRoutine) StartRoutine(std::string(name), AttackRoutine());
}

void TurretController::Initialize() {
    // Without a maker the tween already held is kept and played below.
    if (makeTurretTween) turretTween = makeTurretTween(Owner());
    engine::Random& random = engine::World::Current().GetHost().random;
    glm::vec3 here = Owner().Position();
    // The offset is taken from the current position, so a second call moves the turret on from
    // where it stands. From x = 10 the new x lies between -22 and 42 before clamping; the height
    // is always set to 0.
    glm::vec3 place(here.x + random.Range(-kPlacementSpread, kPlacementSpread), 0.0f,
                    here.z + random.Range(-kPlacementSpread, kPlacementSpread));
    Owner().SetPosition(ClampToRange(place));
    turretTween.Play();
    Restart(kCoolDown);
}

void TurretController::StopAllSources(bool clearClips) {
    for (auto& source : Sources) {
        if (!source) continue;
        source->Stop();
        // Dropping the clip also keeps Resume from starting the sound again, since it plays only
        // sources that hold one.
        if (clearClips) source->SetClip({});
    }
}

void TurretController::SetAllClips(const AssetRef& clip) {
    for (auto& source : Sources)
        TrapRules::PlayOn(source.Get(), clip);
}

engine::Routine TurretController::CoolDown() {
    StopAllSources(true);
    float elapsed = 0.0f;
    if (animator) animator->CrossFade("Idle", kIdleFade);
    // The rest is rounded up to whole steps: a coolDown of 1.2 goes 0.5, 1.0, 1.5 and ends after
    // three waits.
    while (elapsed < turretSettings.coolDown) {
        if (TrapRules::IsRunning()) elapsed += kRestStep;
        co_await engine::Wait(kRestStep);
    }
    if (animator) animator->CrossFade("LaserWeapon", kLaserFade);
    engine::Tweens::DelayedCall(kChargeDelay, [this] { Attack(); }).SetOwner(engine::Ref<engine::Object>(this));
}

void TurretController::Attack() {
    for (auto& beam : particles)
        if (beam) beam->Play();
    SetAllClips(turretSettings.attackWhite);
    Restart(kPreAttack);
    // Freezes the beams at the end of the charge; they stay frozen through the red phase until
    // AttackRoutine plays them again.
    engine::Tweens::DelayedCall(kChargeSeconds, [this] {
        for (auto& beam : particles)
            if (beam) beam->Pause();
    }).SetOwner(engine::Ref<engine::Object>(this));
}

engine::Routine TurretController::PreAttack() {
    float elapsed = 0.0f;
    while (elapsed < kChargeSeconds) {
        // Waits before counting, so the frame in which the charge begins adds no time.
        co_await engine::NextFrame();
        if (TrapRules::IsRunning()) elapsed += engine::World::Current().Time().deltaTime;
    }
    Restart(kAttackRoutine);
}

engine::Routine TurretController::AttackRoutine() {
    float elapsed = 0.0f;
    // Heroes already hit, with the game time from which each may be hit again. It is local, so a
    // new attack starts with no hero on it.
    std::vector<std::pair<engine::Ref<PlayerController>, double>> nextHit;
    SetAllClips(turretSettings.attackRed);
    while (elapsed < turretSettings.attackDuration) {
        if (TrapRules::IsRunning()) {
            // The first check comes at once, before any wait. With an attackDuration of 0.35 and
            // an interval of 0.1, beams are checked at 0, 0.1, 0.2 and 0.3.
            FireBeams(nextHit);
            elapsed += enemyCheckInterval;
        }
        co_await engine::Wait(enemyCheckInterval);
    }
    for (auto& beam : particles)
        if (beam) beam->Play();
    Restart(kCoolDown);
}

void TurretController::FireBeams(std::vector<std::pair<engine::Ref<PlayerController>, double>>& nextHit) {
    const double now = engine::World::Current().Time().time;
    const glm::vec3 forward = Owner().Forward();
    const glm::vec3 right = Owner().Right();
    // The order must match that of particles, because the index of a direction also picks the beam
    // that flashes.
    const std::array<glm::vec3, 4> directions{forward, -forward, right, -right};
    for (size_t l = 0; l < directions.size(); ++l) {
        for (PlayerController* hero :
             GetEnemiesInLine(Owner().Position(), directions[l], kBeamLength, kBeamThickness)) {
            auto entry =
                std::find_if(nextHit.begin(), nextHit.end(), [hero](auto& e) { return e.first.Get() == hero; });
            // The list is shared by the four beams, so a hero standing where two of them overlap
            // is hit once. A hit at 10.0 blocks that hero until 10.5.
            if (entry != nextHit.end() && now < entry->second) continue;
            // Asked again before each hit, since an earlier hit in this same loop may have ended
            // the run.
            if (!TrapRules::IsRunning()) continue;
            hero->ReceiveDamage(BeamDamage(), AttackType::Default, 0.0f, 0, false);
            if (entry == nextHit.end())
                nextHit.emplace_back(hero, now + kHitSpacing);
            else
                entry->second = now + kHitSpacing;
            TrapRules::PlayEffect(turretSettings.damageSound);
            // A beam without a particle system still hurts, it just does not flash.
            if (l < particles.size()) StartRoutine(kFlash, ChangeParticleColor(particles[l], kFlashSeconds));
        }
    }
}

// The reference is taken by value so that the routine keeps its own copy across the wait, and it
// is tested again afterwards because the particle system may be gone by then.
engine::Routine TurretController::ChangeParticleColor(engine::Ref<engine::ParticleSystem> particleSystem,
                                                      float duration) {
    if (particleSystem) particleSystem->colorOverLifetime.enabled = false;
    co_await engine::Wait(duration);
    if (particleSystem) particleSystem->colorOverLifetime.enabled = true;
}

void TurretController::Pause() {
    turretTween.Pause();
    // The clips are kept, as Resume uses them to tell which sources to play again.
    StopAllSources(false);
}

void TurretController::Resume() {
    turretTween.Play();
    for (auto& source : Sources)
        if (source && source->Clip()) source->Play();
}

void TurretController::Die() {
    StopAllSources(true);
    engine::World::Current().Destroy(Owner());
}

} // namespace rw
