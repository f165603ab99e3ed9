// The slime's split, its drops and its melt on a won chapter.
#include "characters/enemies/SlimeController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/pickups/Collectible.h"
#include "battlefield/projectiles/SlimeFloorController.h"
#include "characters/base/CharacterRenderer.h"
#include "characters/enemies/EnemyVariables.h"
#include "core/events/EventManager.h"
#include "core/events/SceneObjectArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/tweens/Tweens.h"

namespace rw {

namespace {
constexpr glm::vec4 kWhite{1.0f};
} // namespace

void SlimeController::Initialize(int lvl) {
    // DieForce can leave the flag set, since the base death it calls does not clear it.
    dieForce = false; // a melt in the last chapter must not cost this life its drops
    EnemyController::Initialize(lvl);
}

// The base version is not called, so these four registrations are the ones this override makes.
// OnDisable must undo the same four, with the same methods.
void SlimeController::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Resume, this, &HumanoidController::GameStart);
    EventManager::RegisterEvent(EventTypes::Pause, this, &HumanoidController::GameStop);
    EventManager::RegisterEvent(EventTypes::PlayerDead, this, &HumanoidController::CheckDie);
    EventManager::RegisterEvent(EventTypes::Win, this, &SlimeController::DieForce);
}

void SlimeController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Resume, this, &HumanoidController::GameStart);
    EventManager::UnregisterEvent(EventTypes::Pause, this, &HumanoidController::GameStop);
    EventManager::UnregisterEvent(EventTypes::PlayerDead, this, &HumanoidController::CheckDie);
    GameStop();
    EventManager::UnregisterEvent(EventTypes::Win, this, &SlimeController::DieForce);
}

// Brings back the authored look and ends running routines and tweens, so that no tint or effect
// carries on into the death. This also cuts short the jump of a slime that dies while still
// leaping out of its parent.
void SlimeController::Whiten() {
    ShowMaterial(firstMaterial);
    if (enemyVariables && enemyVariables->MeshRenderer)
        enemyVariables->MeshRenderer->SetColor(CharacterRenderer::kBaseColor, kWhite);
    StopAllRoutines();
    engine::Tweens::Kill(Owner());
}

void SlimeController::DropAt(rw::ObjectType kind) {
    GameManager* game = Game();
    ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr;
    glm::vec3 at = Owner().Position();
    // Drops lie at height zero whatever the slime's own height: a death at (3, 1.2, 4) drops at
    // (3, 0, 4).
    at.y = 0.0f;
    engine::SceneObject* drop = pool ? pool->SpawnFromPool(kind, at, glm::vec3(0.0f)) : nullptr;
    if (!drop) return;
    // The same path serves both kinds of drop: whichever of the two components the pooled object
    // carries is initialised.
    if (auto* orb = drop->GetComponent<Collectible>()) orb->Initialize();
    if (auto* puddle = drop->GetComponent<SlimeFloorController>()) puddle->Initialize();
}

void SlimeController::Die() {
    // EndLife lets one call per life through, so a second hit in the same frame cannot split the
    // slime twice. One big slime thus gives two medium, then four small ones, and in the end four
    // orbs and four puddles.
    if (!EndLife()) return;
    ObjectType kind = GetObjectType();
    if (kind == ObjectType::SlimeBig || kind == ObjectType::SlimeMedium) {
        ObjectType child = kind == ObjectType::SlimeBig ? ObjectType::SlimeMedium : ObjectType::SlimeSmall;
        CreateSlimes(child, Owner());
        CreateSlimes(child, Owner());
    } else if (kind == ObjectType::SlimeSmall && !dieForce) {
        DropAt(ObjectType::Collectible);
        DropAt(ObjectType::SlimeFloor);
    }
    dieForce = false;
    // The children are spawned and handed to the enemy manager before this slime's death is
    // announced, so listeners find them already there.
    Announce(EventTypes::EnemyDead);
    Announce(EventTypes::RemoveEnemy);
    Whiten();
    BaseDeath();
}

void SlimeController::CreateSlimes(rw::ObjectType type, engine::SceneObject& transform) {
    GameManager* game = Game();
    ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr;
    engine::SceneObject* parent = transform.Parent();
    // The spawn point is given in the parent's space when there is a parent, and in world space
    // otherwise.
    glm::vec3 at = parent ? parent->InverseTransformPoint(transform.Position()) : transform.Position();
    engine::SceneObject* object = pool ? pool->SpawnFromPool(type, at, glm::vec3(0.0f), parent) : nullptr;
    auto* slime = object ? object->GetComponent<EnemyController>() : nullptr;
    if (!slime) return;
    // The child starts at the level of the slime that split, not at level one. It is initialised
    // before the manager and the CreateEnemy listeners get it.
    slime->Initialize(level);
    if (game->EnemyManager) game->EnemyManager->SetEnemyList(*slime);
    // A slime at the origin with forward (0, 0, 1) sends its child to (0, 0, -5), behind its back.
    glm::vec3 landing = Owner().Position() - kLandingBehind * Owner().Forward();
    engine::Tweens::Jump(*object, landing, kJumpHeight, 1, kJumpSeconds);
    SceneObjectArgs args{engine::Ref<engine::SceneObject>(*object)};
    EventManager::InvokeEvent(EventTypes::CreateEnemy, args);
}

void SlimeController::DieForce() {
    // A slime already dying has had its drops and is left alone.
    if (LifeEnded()) return;
    if (IsGameRunning())
        DropAt(ObjectType::Collectible);
    else
        dieForce = true;
    Whiten();
    // Names the base death on purpose: the slime's own Die would split a big or medium one again,
    // and the chapter would end with new enemies on the map.
    EnemyController::Die();
}

} // namespace rw
