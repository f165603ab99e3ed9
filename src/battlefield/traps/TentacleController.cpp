// The tentacle's rise, watch, lash, sink and copies.
#include "battlefield/traps/TentacleController.h"

#include "battlefield/traps/TrapRules.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Host.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace rw {

namespace {
constexpr const char* kFollow = "Follow";
constexpr const char* kAttack = "Attack";
constexpr const char* kCoolDown = "SpawnCoolDown";
} // namespace

void TentacleController::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Win, this, &TentacleController::Die);
}

void TentacleController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Win, this, &TentacleController::Die);
}

void TentacleController::OnDestroy() {
    engine::Tweens::Kill(Owner());
}

// Event names are matched as text, and the cycle depends on them: Spawn brings a sunk tentacle
// back up, and AttackingEnd is what restarts Follow after a lash.
bool TentacleController::OnClipEvent(std::string_view name) {
    return engine::CallClipEvent(name, *this,
                                 {{"Spawn", &TentacleController::Spawn},
                                  {"GiveDamage", &TentacleController::GiveDamage},
                                  {"AttackingEnd", &TentacleController::AttackingEnd}});
}

void TentacleController::SetAnimation(std::string_view name) {
    if (Animator) Animator->CrossFade(name, kFadeSeconds);
}

glm::vec3 TentacleController::ClampToRange(glm::vec3 position) {
    return TrapRules::ClampToRange(position, kAxisBand);
}

std::vector<PlayerController*> TentacleController::GetEnemiesInLine(glm::vec3 lineStart, glm::vec3 direction,
                                                                    float magnitude, float lineThickness) {
    return TrapRules::GetEnemiesInLine(lineStart, direction, magnitude, lineThickness);
}

glm::vec3 TentacleController::GetClosestPointOnLine(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point) {
    return TrapRules::GetClosestPointOnLine(lineStart, lineEnd, point);
}

int TentacleController::CountFor(int chapter, int perCopy) {
    return std::max(1, TrapRules::Steps(chapter, perCopy));
}

float TentacleController::LashDamage() const {
    return TrapRules::ScaledDamage(tentacleSettings.damage, TrapRules::Chapter(), kChapterDivisor);
}

PlayerController* TentacleController::Closest() const {
    SquadManager* squad = TrapRules::Squad();
    return squad ? squad->GetClosestPlayer(Owner()) : nullptr;
}

void TentacleController::LookAtClosest() {
    if (PlayerController* hero = Closest())
        engine::Tweens::LookAt(Owner(), hero->Owner().Position(), kLookSeconds).SetEase(engine::Ease::Linear);
}

void TentacleController::After(float seconds, std::function<void()> call) {
    // Real time, and owned: a destroyed tentacle's pending steps die with it.
    engine::Tweens::DelayedCall(seconds, std::move(call)).SetOwner(engine::Ref<engine::Object>(this));
}

// Stopping the old routine first keeps one instance per name; a leftover cooldown would otherwise
// raise canChangePos early. A name outside the three is stopped but not started.
void TentacleController::Restart(std::string_view name) {
    StopRoutine(name);
    if (name == kFollow) StartRoutine(std::string(name), Follow());
    if (name == kAttack) StartRoutine(std::string(name), Attack());
    if (name == kCoolDown) StartRoutine(std::string(name), SpawnCoolDown());
}

void TentacleController::MakeCopies() {
    engine::World& world = engine::World::Current();
    // The minus one stands for the tentacle already there. Chapter 10 with a step of 5 makes 1
    // copy, 2 tentacles in all; chapter 3 gives -1, so the loop does not run.
    const int copies = TrapRules::Steps(TrapRules::Chapter(), tentacleSettings.anotherCopyLevel) - 1;
    for (int i = 0; i < copies; ++i) {
        engine::SceneObject& copy = world.Instantiate(Owner(), nullptr, true);
        copy.SetParent(nullptr, true);
        // Initialize scatters a tentacle round wherever it stands, so each copy starts from the
        // middle.
        copy.SetLocalPosition(glm::vec3(0.0f));
        copy.SetLocalScale(1.0f);
        // False keeps a copy from making copies of its own.
        if (auto* tentacle = copy.GetComponent<TentacleController>()) tentacle->Initialize(false);
    }
}

void TentacleController::Initialize(bool isParent) {
    if (isParent) MakeCopies();
    engine::Random& random = engine::World::Current().GetHost().random;
    // With attackRadius 8 the spread is 16 units each way; ClampToRange then moves a coordinate of
    // 3 out to 6, and -2 to -6.
    const float spread = 2.0f * static_cast<float>(attackRadius);
    glm::vec3 here = Owner().Position();
    glm::vec3 place(here.x + random.Range(-spread, spread), 0.0f, here.z + random.Range(-spread, spread));
    Owner().SetPosition(ClampToRange(place));
    if (Animator) Animator->speed = 1.0f;
    SetAnimation("Born");
    if (particle) particle->Play();
    SetStateType(CharacterSituationType::None);
    After(kBornSeconds, [this] {
        SetAnimation("Idle");
        // The state must be Movement before Follow restarts, because its loop ends at once in any
        // other state.
        SetStateType(CharacterSituationType::Movement);
        Restart(kCoolDown);
        Restart(kFollow);
    });
}

engine::Routine TentacleController::SpawnCoolDown() {
    co_await engine::Wait(static_cast<float>(tentacleSettings.respawnRate));
    canChangePos = true;
}

// Ends itself whenever it hands over, so each path has to restart it later: AttackingEnd after a
// lash, Spawn after a sink. While the run is not going it still turns toward the closest hero but
// neither lashes nor sinks.
engine::Routine TentacleController::Follow() {
    while (StateType() == CharacterSituationType::Movement) {
        PlayerController* hero = Closest();
        if (hero) {
            engine::Tweens::LookAt(Owner(), hero->Owner().Position(), kLookSeconds).SetEase(engine::Ease::Linear);
            float distance = glm::distance(Owner().Position(), hero->Owner().Position());
            // Tested before the cooldown flag, so a hero in reach is lashed first even when a move
            // is due. A distance of exactly attackRadius counts.
            if (distance <= static_cast<float>(attackRadius) && TrapRules::IsRunning()) {
                SetStateType(CharacterSituationType::Attack);
                Restart(kAttack);
                co_return;
            }
        }
        if (canChangePos && TrapRules::IsRunning()) {
            if (particle) particle->Play();
            // The state stays Movement during this delay, yet no lash can start, since Follow
            // returns right after scheduling it.
            After(kSinkDelay, [this] {
                canChangePos = false;
                SetStateType(CharacterSituationType::None);
                SetAnimation("Die");
            });
            co_return;
        }
        co_await engine::Wait(kWatchInterval);
    }
}

// Only aims and starts the clip. The damage waits for the clip's GiveDamage event, and the state
// stays Attack until AttackingEnd has run its recovery.
engine::Routine TentacleController::Attack() {
    float timer = 0.0f;
    while (timer < kAimSeconds) {
        if (PlayerController* hero = Closest()) {
            glm::vec3 target = hero->Owner().Position();
            // Using its own height for the target turns it about the vertical axis only.
            Owner().LookAt({target.x, Owner().Position().y, target.z});
        }
        timer += engine::World::Current().Time().deltaTime;
        co_await engine::NextFrame();
    }
    SetAnimation("Attack");
}

// The lash line starts at its position and reaches 1.25 units to each side, half of
// kLashThickness. With damage 10 in chapter 5 each hero hit takes 10 * 5 / 10 + 10 = 15.
void TentacleController::GiveDamage() {
    TrapRules::PlayEffect(tentacleSettings.attackClip);
    float damage = LashDamage();
    for (PlayerController* hero : GetEnemiesInLine(Owner().Position(), Owner().Forward(), kLashLength, kLashThickness))
        hero->ReceiveDamage(damage, AttackType::Default, 0.0f, 0, false);
}

void TentacleController::AttackingEnd() {
    SetAnimation("Idle");
    LookAtClosest();
    // The second turn starts as the first ends at 0.2 s and is done at 0.4 s, just when watching
    // resumes.
    After(kLookSeconds, [this] { LookAtClosest(); });
    After(kRecoverSeconds, [this] {
        SetStateType(CharacterSituationType::Movement);
        Restart(kFollow);
    });
}

void TentacleController::Spawn() {
    glm::vec3 place = Owner().Position(); // no hero left: rise in place
    if (PlayerController* hero = Closest()) {
        engine::Random& random = engine::World::Current().GetHost().random;
        // Whole-number halving: 8 gives 4, and 9 gives 4 too. Before the clamp that puts it at
        // most about 5.7 units from the hero on the ground, within its reach of 8.
        const float spread = static_cast<float>(attackRadius / 2);
        glm::vec3 centre = hero->Owner().Position();
        place = {centre.x + random.Range(-spread, spread), 0.0f, centre.z + random.Range(-spread, spread)};
    }
    Owner().SetPosition(ClampToRange(place));
    canChangePos = false;
    Restart(kCoolDown);
    if (particle) particle->Play();
    SetAnimation("Born");
    // Turns at 0, 0.2, 0.4, 0.6 and 0.8 s fill the 1 s rise, so it keeps facing a hero who moves.
    for (int i = 0; i < kRiseLooks; ++i)
        After(kLookSeconds * static_cast<float>(i), [this] { LookAtClosest(); });
    After(kRiseSeconds, [this] {
        SetAnimation("Idle");
        // Watching resumes 1.5 s after the rise begins, once this settle is over.
        After(kSettleSeconds, [this] {
            SetStateType(CharacterSituationType::Movement);
            Restart(kFollow);
        });
    });
}

// Each copy registers for the win itself and removes its own object, so no list of copies is kept.
void TentacleController::Die() {
    engine::World::Current().Destroy(Owner());
}

} // namespace rw
