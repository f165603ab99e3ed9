// The box's set-up, hits, break and drop.
#include "battlefield/boxes/BoxController.h"

#include "battlefield/boxes/CollectablePowerUp.h"
#include "battlefield/maps/MapGenerator.h"
#include "battlefield/traps/TrapRules.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/SceneObjectArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/platform/Host.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace rw {

namespace {
constexpr const char* kDelayRoutine = "DelayRoutine";
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
} // namespace

void BoxController::OnEnable() {
    // The enemy base's own run handlers, for the box: a win breaks it, the run's pace drives its test,
    // and the enemies' level-up sets it up again one level higher.
    EventManager::RegisterEvent(EventTypes::Win, this, &BoxController::Die);
    EventManager::RegisterEvent(EventTypes::Resume, this, &BoxController::GameStart);
    EventManager::RegisterEvent(EventTypes::Pause, this, &BoxController::GameStop);
    EventManager::RegisterEvent(EventTypes::EnemyLevelUp, this, &EnemyController::LevelUp);
}

void BoxController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Win, this, &BoxController::Die);
    EventManager::UnregisterEvent(EventTypes::Resume, this, &BoxController::GameStart);
    EventManager::UnregisterEvent(EventTypes::Pause, this, &BoxController::GameStop);
    EventManager::UnregisterEvent(EventTypes::EnemyLevelUp, this, &EnemyController::LevelUp);
    GameStop();
}

void BoxController::GameStart() {
    // Clearing first keeps one registration at most, since both the Resume event and Initialize
    // can start the test.
    GameStop();
    EventManager::RegisterEvent(EventTypes::Always, this, &BoxController::SetTarget);
}

void BoxController::GameStop() {
    EventManager::UnregisterEvent(EventTypes::Always, this, &BoxController::SetTarget);
}

void BoxController::Initialize(int lvl) {
    isSpawned = true;
    Variables = boxVariables;
    const auto& values = boxVariables ? boxVariables->BoxSettings.BoxValues : std::vector<BoxValue>{};
    if (!values.empty()) {
        // Clamps the level to the rows there are: with three rows, level -1 reads row 0 and level
        // 7 reads row 2. The subtraction relies on the empty test above, as size() is unsigned.
        size_t index = std::min(static_cast<size_t>(std::max(lvl, 0)), values.size() - 1);
        health = maxHeath = static_cast<float>(values[index].Health);
    }
    level = lvl;
    engine::Tweens::Kill(Owner());
    StopAllRoutines();
    // Die detaches the burst when the box breaks, so a reused box has to take it back under
    // itself.
    if (boxVariables && boxVariables->DeadParticle) {
        boxVariables->DeadParticle->Owner().SetParent(&Owner(), false);
        boxVariables->DeadParticle->Owner().SetLocalPosition({0.0f, kParticleHeight, 0.0f});
    }
    // Must run before the first hit, because ShowMaterial restores from these copies.
    CaptureFirstMaterials();
    // A box set up in the middle of a run may have missed the Resume event, so it starts its own
    // test.
    if (TrapRules::IsRunning()) GameStart();
    if (boxVariables) TrapRules::PlayEffect(boxVariables->BoxSettings.InitializeSound);
}

void BoxController::SetAnimation(const std::string& name) {
    (void)name; // a box has no clips
}

void BoxController::Attack() {}

void BoxController::ApplyAttackEvent() {}

void BoxController::SetTarget() {
    SquadManager* squad = TrapRules::Squad();
    CircleAreaController* circle = squad ? squad->CircleAreaController.Get() : nullptr;
    if (!circle) return;
    float distance = glm::distance(Owner().Position(), circle->Owner().Position());
    SceneObjectArgs args{engine::Ref<engine::SceneObject>(&Owner())};
    // Raised on every Always event, not just on a crossing, so listeners get the same answer again
    // and again. A box exactly on the rim counts as inside.
    EventManager::InvokeEvent(distance <= circle->GetAreaRadius() ? EventTypes::AddEnemy : EventTypes::RemoveEnemy,
                              args);
}

void BoxController::ReceiveDamage(float value, AttackType type, float duration, int burnValue, bool critic) {
    (void)type, (void)duration, (void)burnValue, (void)critic;
    if (!TrapRules::IsRunning() || isFalling || health <= 0.0f) return;
    health -= value;
    Owner().SetLocalScale(kHitScale);
    engine::Tweens::Scale(Owner(), 1.0f, kHitSeconds).SetEase(engine::Ease::InOutBack);
    if (boxVariables) ShowMaterial(&boxVariables->HitColor);
    StartRoutine(kDelayRoutine, DelayRoutine());
    if (boxVariables) TrapRules::PlayEffect(boxVariables->BoxSettings.AttackStartSound);
    // Comes last because Die undoes the flash and stops the routine and tween started above.
    // Health may be below zero here: 10 less a hit of 15 gives -5, which Die sets to 0.
    if (health <= 0.0f) Die();
}

engine::Routine BoxController::DelayRoutine() {
    co_await engine::Wait(kFlashSeconds);
    ShowMaterial(nullptr);
}

::rw::ObjectType BoxController::PickRandomDrop() const {
    // Weighted draw: the rates are summed, a number is drawn from that range, and the row whose
    // running sum first passes it wins. Negative rates count as 0 in both passes, which keeps the
    // two sums in step.
    int total = 0;
    for (const ItemDrops& row : itemDrops)
        total += std::max(row.Rate, 0);
    int r = total > 0 ? engine::World::Current().GetHost().random.Range(0, total) : 0;
    int sum = 0;
    for (const ItemDrops& row : itemDrops) {
        sum += std::max(row.Rate, 0);
        // With rates 50, 30 and 20, a draw of 60 is not passed by 50 but is by 80, so the second
        // row drops. Rows of rate 0 never win, as they leave the sum unchanged.
        if (sum > r) return row.ObjectType;
    }
    // Reached when there are no rows or no positive rate: total and r are both 0 and no sum
    // exceeds r.
    return ::rw::ObjectType::GoldCollectable;
}

void BoxController::FreePoint(const Point& point) {
    GameManager* game = Game();
    MapGenerator* maps = game ? game->MapGenerator.Get() : nullptr;
    if (!maps || !point.SpawnTransform) return;
    // The caller's point is a copy, so the map's own entry must be found by its SpawnTransform and
    // marked there.
    for (Point& each : maps->points)
        if (each.SpawnTransform.Get() == point.SpawnTransform.Get()) {
            each.IsEmpty = true;
            return;
        }
}

void BoxController::ReActivatePoint() const {
    FreePoint(orgPoint);
}

void BoxController::Die() {
    if (!Owner().ActiveSelf()) return; // already back in the pool
    SceneObjectArgs args{engine::Ref<engine::SceneObject>(&Owner())};
    EventManager::InvokeEvent(EventTypes::EnemyDead, args);
    EventManager::InvokeEvent(EventTypes::RemoveEnemy, args);
    if (TrapRules::IsRunning()) {
        if (boxVariables) TrapRules::PlayEffect(boxVariables->BoxSettings.DeadSound);
        // Needs the box still in place: the drop appears at its position and copies its orgPoint.
        DropPowerUp();
    }
    ShowMaterial(nullptr);
    StopAllRoutines();
    engine::Tweens::Kill(Owner());
    health = 0.0f;
    if (boxVariables && boxVariables->DeadParticle) {
        // Freed from the box so the burst can play on after the box goes back to the pool.
        boxVariables->DeadParticle->Owner().SetParent(nullptr, true);
        boxVariables->DeadParticle->Play();
    }
    GameStop();
    isSpawned = false;
    GameManager* game = Game();
    ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr;
    ::rw::ObjectType kind = boxVariables ? boxVariables->ObjectType : ::rw::ObjectType::Box;
    if (pool) pool->ReturnToPool(kind, Owner());
}

void BoxController::DropPowerUp() {
    GameManager* game = Game();
    ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr;
    engine::SceneObject* drop =
        pool ? pool->SpawnFromPool(PickRandomDrop(), Owner().Position(), glm::vec3(0.0f), nullptr) : nullptr;
    CollectablePowerUp* powerUp = drop ? drop->GetComponent<CollectablePowerUp>() : nullptr;
    // From here the power-up has the duty to free the point: it copies orgPoint and frees it on
    // pick-up.
    if (powerUp) {
        powerUp->Initialize(*this);
        return;
    }
    // No power-up to pick up: nobody else would free the point for the rest of the chapter.
    ReActivatePoint();
}

void BoxController::CaptureFirstMaterials() {
    firstMaterials_.clear();
    for (engine::MeshRenderer* renderer : Owner().GetComponentsInChildren<engine::MeshRenderer>(true))
        firstMaterials_.push_back(renderer->material);
}

void BoxController::ShowMaterial(const engine::Material* material) {
    auto renderers = Owner().GetComponentsInChildren<engine::MeshRenderer>(true);
    // Pairs renderers and saved materials by index, so both methods must walk the children in the
    // same order, inactive ones included. The smaller count bounds the loop.
    for (size_t i = 0; i < renderers.size() && i < firstMaterials_.size(); ++i) {
        renderers[i]->material = material ? *material : firstMaterials_[i];
        if (!material) renderers[i]->material.SetColor("_BaseColor", kWhite);
    }
}

} // namespace rw
