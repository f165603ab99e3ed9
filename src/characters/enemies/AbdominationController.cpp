// The Abomination's choice by distance, its slime lobs and its rain of slime.
#include "characters/enemies/AbdominationController.h"

#include "battlefield/projectiles/SlimeFloorController.h"
#include "characters/base/CharacterEffect.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tweens/Tweens.h"

#include <glm/geometric.hpp>

namespace rw {

namespace {
// Chooses the boss's action by distance and runs its two slime attacks as chains of delayed calls
// and tweens. CheckAttackDistance bites, starts a ranged attack or walks; the throws themselves
// come later, through OnClipEvent. A lob throw aims three shots at one spot and tracks them in
// lobs_. The ulti works in two steps: AbdominationUlti sends a shot up and records its target,
// then AbdominationUltiFall marks the recorded spots and drops the shots. Pooled shots and ground
// marks are borrowed, so ClearFall hands them back when the boss dies or is initialized again.
constexpr float kLobHeight = 7.0f;
constexpr float kLobSeconds = 1.5f;
constexpr float kLobGap = 0.25f; // seconds between the three lobs
constexpr int kLobs = 3;
constexpr float kPuddleDelay = 0.85f;
constexpr glm::vec3 kSkyStart{0.0f, 0.0f, -2.8f}; // under the mouth
constexpr float kSkyHeight = 50.0f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kFallDelay = 1.5f;
constexpr float kFallSeconds = 0.5f;
// Just after the falls have landed: 1.5 s of waiting plus 0.5 s of falling is 2.0 s, and the marks
// go at 2.02 s.
constexpr float kFallClearDelay = 2.02f;
} // namespace

void AbdominationController::Initialize(int lvl) {
    // Shots and marks left from an earlier life are put away before the base sets up the new one.
    ClearFall();
    BossControllers::Initialize(lvl);
}

void AbdominationController::Die() {
    // A second call must not run the cleanup and the base's death again.
    if (LifeEnded()) return;
    ClearFall();
    BossControllers::Die();
}

void AbdominationController::ClearFall() {
    // Delayed calls are cancelled by the base; what they held goes back here.
    ObjectPool* pool = Pool();
    // An inactive shot has already gone back to the pool on landing, so ActiveSelf keeps it from
    // being returned twice. The tween is killed first, or it would go on moving an object that the
    // pool may already have handed out again.
    for (auto& shot : projectiles)
        if (shot && pool && shot->ActiveSelf()) {
            engine::Tweens::Kill(*shot);
            pool->ReturnToPool(ObjectType::AbdoProjectile, *shot);
        }
    // Ranged lobs are kept apart from the ulti's shots, whose list is matched by index with
    // fallPos.
    for (auto& shot : lobs_)
        if (shot && pool && shot->ActiveSelf()) {
            engine::Tweens::Kill(*shot);
            pool->ReturnToPool(ObjectType::AbdoProjectile, *shot);
        }
    lobs_.clear();
    projectiles.clear();
    fallPos.clear();
    for (auto& warning : particles) {
        if (!warning) continue;
        warning->Stop();
        Reattach(warning->Owner());
        warning->Owner().SetActive(false);
    }
    for (auto& mark : lobWarnings)
        HideLobWarning(mark);
}

// Counterpart of the SetParent(nullptr, true) calls that put a mark down on the field.
void AbdominationController::Reattach(engine::SceneObject& mark) {
    // Kept at its world size: re-attached by its local scale instead, a mark would grow by the
    // figure's scale at every throw and soon cover the whole field.
    mark.SetParent(&Owner(), true);
    mark.SetLocalPosition(glm::vec3(0.0f));
}

engine::Ref<engine::SceneObject> AbdominationController::ShowLobWarning(glm::vec3 at) {
    for (auto& mark : lobWarnings) {
        // Being inactive is what makes a disc free, so hiding it is enough to make it available
        // for the next throw.
        if (!mark || mark->ActiveSelf()) continue;
        mark->SetParent(nullptr, true);
        mark->SetPosition({at.x, 0.0f, at.z});
        mark->SetActive(true);
        return mark;
    }
    // The throw goes ahead without a disc; HideLobWarning accepts the empty reference later.
    return {};
}

void AbdominationController::HideLobWarning(const engine::Ref<engine::SceneObject>& mark) {
    if (!mark) return;
    Reattach(*mark);
    mark->SetActive(false);
}

bool AbdominationController::OnClipEvent(std::string_view name) {
    // The three attacks run when the animation clip reaches its event, not when the attack is
    // chosen. Names that are not handled here go on to the base.
    if (engine::CallClipEvent(name, *this,
                              {{"AbdominationRangedAttack", &AbdominationController::AbdominationRangedAttack},
                               {"AbdominationUlti", &AbdominationController::AbdominationUlti},
                               {"AbdominationUltiFall", &AbdominationController::AbdominationUltiFall}}))
        return true;
    return BossControllers::OnClipEvent(name);
}

// With attackRadius 14 the boss bites up to 4 units, uses its ranged attack above 4 and up to 14,
// and walks beyond that. A radius below 10 leaves no bite range, as the first limit turns
// negative.
void AbdominationController::CheckAttackDistance(glm::vec3 target) {
    float d = glm::distance(Owner().Position(), target);
    if (d <= attackRadius - kMeleeShortening)
        Attack();
    else if (d <= attackRadius && !ulties.empty())
        UseRanged(ulties.front());
    else
        Movement(target); // with no ulti at all the Abomination walks in
}

void AbdominationController::UseRanged(const Ulti& ulti) {
    // An attack in progress is not restarted, although the distance check may ask for one again.
    if (stateType == CharacterSituationType::Attack) return;
    UpdateUltiAnimation(ulti);
    engine::Log::Info("{}: {}", Owner().Name(), ulti.UltiName);
    // Its own position as the destination stops the boss where it stands.
    if (AgentCanMove()) Agent()->SetDestination(Owner().Position());
    stateType = CharacterSituationType::Attack;
    isUltiActive = true;
    canRotate = false;
    isAttacking = true;
}

// Measures from where the shot is now, so callers must run it before they return the shot to the
// pool.
void AbdominationController::Splash(engine::SceneObject& shot) {
    if (SquadManager* squad = Squad())
        for (PlayerController* hero : squad->GetPlayersInArea(shot, kSplashReach))
            hero->ReceiveDamage(damage, attackType, 0.0f, 0, false);
}

void AbdominationController::AbdominationRangedAttack() {
    PlayerController* hero = ClosestHero();
    if (!hero) return;
    // Fixed at the throw: the three lobs and the puddle go to this spot even if the hero walks
    // away.
    glm::vec3 target = hero->Owner().Position();
    engine::Ref<engine::SceneObject> mark = ShowLobWarning(target);
    engine::Ref<AbdominationController> self(this);
    // The lobs start at 0, 0.25 and 0.5 s and fly for 1.5 s, so the last one lands 2.0 s after the
    // throw and takes the disc away.
    for (int i = 0; i < kLobs; ++i)
        Keep(engine::Tweens::DelayedCall(kLobGap * static_cast<float>(i), [self, target, mark, last = i == kLobs - 1] {
            if (!self) return;
            ObjectPool* pool = self->Pool();
            engine::SceneObject* shot = pool && self->mouthPostion
                                            ? pool->SpawnFromPool(ObjectType::AbdoProjectile, glm::vec3(0.0f),
                                                                  glm::vec3(0.0f), self->mouthPostion.Get())
                                            : nullptr;
            if (!shot) {
                if (last) self->HideLobWarning(mark); // no lob left to land on it
                return;
            }
            // Spawned under the mouth to start there, then detached so that the boss's own
            // movement does not drag the lob along.
            shot->SetParent(nullptr, true);
            engine::Ref<engine::SceneObject> held(*shot);
            // Drops entries whose shot is gone or back in the pool before the new one is added.
            std::erase_if(self->lobs_, [](const auto& lob) { return !lob || !lob->ActiveSelf(); });
            self->lobs_.push_back(held);
            self->Keep(engine::Tweens::Jump(*shot, target, kLobHeight, 1, kLobSeconds)
                           .SetEase(engine::Ease::Linear)
                           .OnComplete([self, held, mark, last] {
                               if (!self || !held) return;
                               if (last) self->HideLobWarning(mark);
                               self->Splash(*held);
                               // Leaves the list before going back to the pool, so ClearFall
                               // cannot return a shot that is already in use elsewhere.
                               std::erase_if(self->lobs_, [&](const auto& lob) { return lob.Get() == held.Get(); });
                               if (ObjectPool* p = self->Pool()) p->ReturnToPool(ObjectType::AbdoProjectile, *held);
                           }));
        }));
    Keep(engine::Tweens::DelayedCall(kPuddleDelay, [self, target] {
        ObjectPool* pool = self ? self->Pool() : nullptr;
        engine::SceneObject* puddle =
            pool ? pool->SpawnFromPool(ObjectType::SlimeFloor, target, glm::vec3(0.0f)) : nullptr;
        if (auto* floor = puddle ? puddle->GetComponent<SlimeFloorController>() : nullptr) floor->Initialize();
    }));
}

void AbdominationController::AbdominationUlti() {
    PlayerController* hero = ClosestHero();
    ObjectPool* pool = Pool();
    if (!hero || !pool || !mouthPostion) return;
    glm::vec3 at = hero->Owner().Position();
    engine::SceneObject* shot =
        pool->SpawnFromPool(ObjectType::AbdoProjectile, kSkyStart, glm::vec3(0.0f), mouthPostion.Get());
    if (!shot) return;
    // Recorded once the shot exists, so fallPos[i] and projectiles[i] belong to the same fall;
    // AbdominationUltiFall relies on that.
    fallPos.push_back(at);
    shot->SetParent(nullptr, true);
    // Carries the shot high above the hero's recorded spot, from where it later drops straight
    // down.
    Keep(engine::Tweens::Jump(*shot, {at.x, kSkyHeight, at.z}, kLobHeight, 1, kRiseSeconds)
             .SetEase(engine::Ease::InOutSine));
    projectiles.emplace_back(*shot);
}

void AbdominationController::AbdominationUltiFall() {
    // Warn on the ground first; a fall without a warning of its own still falls.
    for (size_t i = 0; i < fallPos.size() && i < particles.size(); ++i) {
        if (!particles[i]) continue;
        engine::SceneObject& warning = particles[i]->Owner();
        warning.SetParent(nullptr, true);
        warning.SetPosition(fallPos[i]);
        warning.SetActive(true);
        particles[i]->Play();
    }
    engine::Ref<AbdominationController> self(this);
    Keep(engine::Tweens::DelayedCall(kFallDelay, [self] {
        if (!self) return;
        for (size_t i = 0; i < self->projectiles.size() && i < self->fallPos.size(); ++i) {
            // The landing callback holds its own reference, so it still works if the list has been
            // cleared by then.
            engine::Ref<engine::SceneObject> shot = self->projectiles[i];
            if (!shot) continue;
            self->Keep(engine::Tweens::Move(*shot, self->fallPos[i], kFallSeconds)
                           .SetEase(engine::Ease::Linear)
                           .OnComplete([self, shot] {
                               if (!self || !shot) return;
                               self->Splash(*shot);
                               ObjectPool* pool = self->Pool();
                               if (!pool) return;
                               // The puddle takes the shot's landing position, so it is spawned
                               // before the shot goes back to the pool.
                               engine::SceneObject* puddle =
                                   pool->SpawnFromPool(ObjectType::SlimeFloor, shot->Position(), glm::vec3(0.0f));
                               if (auto* floor = puddle ? puddle->GetComponent<SlimeFloorController>() : nullptr)
                                   floor->Initialize();
                               pool->ReturnToPool(ObjectType::AbdoProjectile, *shot);
                           }));
        }
    }));
    // Counted from the same moment as the fall delay. Emptying both lists together keeps their
    // indices matched for the next ulti.
    Keep(engine::Tweens::DelayedCall(kFallClearDelay, [self] {
        if (!self) return;
        self->fallPos.clear();
        self->projectiles.clear();
        for (auto& warning : self->particles) {
            if (!warning) continue;
            self->Reattach(warning->Owner());
            warning->Owner().SetActive(false);
        }
    }));
}

} // namespace rw
