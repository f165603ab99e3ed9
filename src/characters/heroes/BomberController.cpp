// The bomber's lobbed shots, its TNT ultimate and the merged form's mini bombs.
#include "characters/heroes/BomberController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/projectiles/BaseProjectileController.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/HeroStrike.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace rw {

namespace {
constexpr int kOneJump = 1;
constexpr float kFullTurn = 360.0f; // degrees

// An effect is its object and the particles on it: playing shows it.
void PlayEffect(engine::ParticleSystem* effect) {
    if (!effect) return;
    effect->Owner().SetActive(true);
    effect->Play();
}

// Stops emitting and clears, children included; `hide` also switches the effect's object off.
void StopEffect(engine::ParticleSystem* effect, bool hide) {
    if (!effect) return;
    effect->Stop();
    effect->Clear();
    if (hide) effect->Owner().SetActive(false);
}
} // namespace

// --- set-up and registrations

void BomberController::Initialize(int level) {
    RangedPlayerController::Initialize(level);
    if (bombParent) bombParent->SetActive(false);
}

void BomberController::OnEnable() {
    // Before the hero base's own chapter reset, so that the bombs are home when it re-initialises.
    EventManager::RegisterEvent(EventTypes::ChapterUp, this, &BomberController::ResetChapterUp);
    RangedPlayerController::OnEnable();
}

void BomberController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::ChapterUp, this, &BomberController::ResetChapterUp);
    // Thrown bombs would stay on the map without their hero: the TNT and the mini bombs go home.
    ResetChapterUp();
    RangedPlayerController::OnDisable();
}

void BomberController::LookAtTarget(engine::SceneObject* target) {
    HumanoidController::LookAtTarget(target); // the bomber keeps aiming through its ultimate
}

void BomberController::PutBack(engine::SceneObject& bomb) {
    engine::Tweens::Kill(bomb);
    bomb.SetActive(false);
    bomb.SetParent(&Owner(), false);
    bomb.SetLocalPosition(kRestPosition);
    bomb.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    bomb.SetLocalScale(1.0f);
}

void BomberController::ShowLook(const std::vector<engine::Ref<engine::SceneObject>>& looks, bool shown) {
    for (size_t i = 0; i < looks.size(); ++i)
        if (looks[i]) looks[i]->SetActive(shown && static_cast<int>(i) == skinValue);
}

void BomberController::ResetBomb() {
    StopRoutine("BombInitialize");
    if (bombParent) PutBack(*bombParent);
}

// A new chapter's map has no place for bombs of the last one: all of them go home, the TNT too.
void BomberController::ResetChapterUp() {
    StopRoutine("Level2BombInitialize");
    for (SecondLevelUltiParts& mini : SecondLevelUlti)
        if (mini.parent) PutBack(*mini.parent);
    ResetBomb();
}

// --- the shot and the throw event

void BomberController::ThrowProjectileEvent() {
    if (isUltiActive) {
        UseSkill();
        SkillDoneEvent(); // the ultimate ends with the throw; the blast follows on its own
        return;
    }
    ThrowBomb();
}

void BomberController::ThrowBomb() {
    // A bomb withdrawn from the hand meanwhile (a won chapter) is in the pool: forget it.
    if (projectileController && !projectileController->Owner().ActiveSelf()) projectileController = nullptr;
    if (!projectileController) CreateProjectile();
    if (!projectileController) return;
    if (!targetEnemy || !targetEnemy->IsAlive()) return; // it stays ready for the next throw
    BaseProjectileController& bomb = *projectileController;
    bomb.Movement(targetEnemy->Owner().Position());
    bomb.player = this;
    projectileController = nullptr;
}

// --- the TNT

void BomberController::UseSkill() {
    GameManager* game = Game();
    EnemyManager* registry = game ? game->EnemyManager.Get() : nullptr;
    EnemyController* closest = registry ? registry->GetClosestEnemy(Owner()) : nullptr;
    if (!closest || !bombParent) return;
    ResetBomb(); // an earlier TNT still out goes home first
    engine::SceneObject& bomb = *bombParent;
    bomb.SetActive(true);
    ShowLook(bombVisuals, true);
    StopEffect(tntIndicator.Get(), true);
    StopEffect(tntExplosion.Get(), true);
    bomb.SetParent(nullptr, true);
    const glm::vec3 landing = closest->Owner().Position();
    const float seconds = kThrowSecondsPerRootUnit * std::sqrt(glm::distance(Owner().Position(), landing));
    engine::Ref<BomberController> self(this);
    engine::Tweens::Jump(bomb, landing, kThrowHeight, kOneJump, seconds)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self] {
            if (self && self->Owner().ActiveInHierarchy()) self->StartRoutine("BombInitialize", self->BombInitialize());
        });
}

engine::Routine BomberController::BombInitialize() {
    PlayEffect(tntIndicator.Get());
    PlayUltiSound();
    float elapsed = 0.0f;
    while (elapsed < kFuseSeconds) {
        if (IsGameRunning()) {
            elapsed += engine::World::Current().Time().deltaTime;
            if (tntIndicator && tntIndicator->IsPaused()) tntIndicator->Play();
        } else if (tntIndicator) {
            tntIndicator->Pause();
        }
        co_await engine::NextFrame();
    }
    StopEffect(tntIndicator.Get(), true);
    StopEffect(bombFuse.Get(), false);
    Damage();
    PlayAttackEndSound();
    PlayEffect(tntExplosion.Get());
    ShowLook(bombVisuals, false);
    SecondLevel();
    co_await engine::Wait(tntExplosion ? tntExplosion->main.duration : 0.0f);
    ResetBomb();
}

void BomberController::Damage() {
    if (!bombParent || !playerVariables) return;
    const HitRoll hit = HeroStrike::Roll(*this, static_cast<float>(ultiPower), true);
    const float radius = playerVariables->PlayerSettings.buffCircleValue;
    for (EnemyController* enemy : HeroStrike::EnemiesAround(bombParent->Position(), radius))
        HeroStrike::Hit(*this, *enemy, hit, attackType);
}

// --- the mini bombs

int BomberController::MiniBombCount() const {
    if (GetObjectType() != ObjectType::BomberBig) return 0;
    const GameManager* game = Game();
    const Level2CharacterCards* upgrades = game ? game->Level2CharacterCards.Get() : nullptr;
    if (!upgrades) return 0;
    return std::clamp(upgrades->Bomber_UltiCount, 0, static_cast<int>(SecondLevelUlti.size()));
}

void BomberController::SecondLevel() {
    const int count = MiniBombCount();
    if (count < 1 || !bombParent) return;
    const glm::vec3 from = bombParent->Position();
    engine::Ref<BomberController> self(this);
    for (int i = 0; i < count; ++i) {
        SecondLevelUltiParts& mini = SecondLevelUlti[i];
        if (!mini.parent) continue;
        engine::SceneObject& bomb = *mini.parent;
        engine::Tweens::Kill(bomb);
        bomb.SetParent(nullptr, true);
        bomb.SetPosition(from);
        bomb.SetActive(true);
        ShowLook(mini.bomb, true);
        StopEffect(mini.explosion.Get(), true);
        const float angle = glm::radians(kFullTurn / static_cast<float>(count) * static_cast<float>(i));
        const glm::vec3 landing{from.x + kMiniRing * std::cos(angle), from.y + from.y,
                                from.z + kMiniRing * std::sin(angle)};
        engine::Tweens::Jump(bomb, landing, kThrowHeight, kOneJump, kMiniFlightSeconds).OnComplete([self, i] {
            if (self && self->Owner().ActiveInHierarchy())
                self->StartRoutine("Level2BombInitialize", self->Level2BombInitialize(i));
        });
    }
}

engine::Routine BomberController::Level2BombInitialize(int index) {
    SecondLevelUltiParts& mini = SecondLevelUlti[index];
    PlayEffect(mini.fuse.Get());
    PlayUltiSound();
    float t = 0.0f;
    while (t < kMiniFuseSeconds) {
        if (IsGameRunning()) t += engine::World::Current().Time().deltaTime;
        co_await engine::NextFrame();
    }
    if (mini.parent && playerVariables) {
        const PlayeerSettings& settings = playerVariables->PlayerSettings;
        const float value = static_cast<float>(settings.buffValue / 2);
        for (EnemyController* enemy : HeroStrike::EnemiesAround(mini.parent->Position(), kMiniRadius))
            if (enemy->IsAlive()) enemy->ReceiveDamage(value, settings.AttackType, 0.0f, 0, false);
    }
    PlayAttackEndSound();
    PlayEffect(mini.explosion.Get());
    StopEffect(mini.fuse.Get(), false);
    ShowLook(mini.bomb, false);
    co_await engine::Wait(kMiniLinger);
    if (mini.parent) PutBack(*mini.parent);
}

} // namespace rw
