// The tornado skill's rings, each tornado's trip and its hit test.
#include "battlefield/skills/TornadoSkillController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/enemies/EnemyController.h"
#include "core/pool/ObjectPool.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace rw {

namespace {
// Sends rings of pooled tornados from the squad, spread evenly round a full turn, and repeats
// after a wait. TornadoRoutine sets the rhythm, SendRing picks the end points, and one
// AttackRoutine per tornado flies it by tween while HitTest runs on the tween's updates. The hit
// list and the done flag are shared between a routine and its tween callbacks. The list lasts for
// the whole trip, so an enemy hit on the way out is not hit again on the way back.
constexpr int kFullTurnDegrees = 360;
}

void TornadoSkillController::CheckSkillEvent(EventArgs& args) {
    if (!IsOwnGrant(args, ObjectType::TornadoSkill)) return;
    tornadoCount += 1;
    CheckMaxLevel(ObjectType::TornadoSkill);
    // The restart drops the wait in progress, so the larger ring leaves as soon as a chapter runs.
    RestartRoutine("TornadoRoutine", TornadoRoutine());
}

void TornadoSkillController::MaxLevel() {
    maxActive = true;
}

void TornadoSkillController::PlayAttackStartSound() {
    PlaySound(tornadoSettings.AttackSound);
}

engine::Routine TornadoSkillController::TornadoRoutine() {
    while (true) {
        if (IsRunningInChapter()) {
            // The ring goes first and the wait follows; a speed change takes effect with the next
            // wait.
            SendRing();
            // The tornado takes the uncapped skill speed.
            co_await engine::Wait(Shortened(tornadoSettings.AttackTime, UncappedSpeed()));
        }
        co_await engine::NextFrame();
    }
}

void TornadoSkillController::SendRing() {
    engine::Random& random = engine::World::Current().GetHost().random;
    // A fresh start angle turns the ring each time: with start 40 and three tornados the angles
    // are 40, 160 and 280 degrees.
    int start = random.Range(0, kFullTurnDegrees);
    ObjectPool* pool = Pool();
    for (int i = 0; i < tornadoCount; ++i) {
        float theta =
            glm::radians(static_cast<float>(start) + static_cast<float>(i) * static_cast<float>(kFullTurnDegrees) /
                                                         static_cast<float>(tornadoCount));
        float reach = static_cast<float>(tornadoSettings.EndDistance);
        // The end is a fixed point in the world at the squad's height, whatever way the squad
        // walks afterwards.
        glm::vec3 end = Owner().Position() + glm::vec3(std::cos(theta) * reach, 0.0f, std::sin(theta) * reach);
        engine::SceneObject* tornado =
            pool ? pool->SpawnFromPool(ObjectType::TornadoSkill, {0, 0, 0}, {0, 0, 0}, &Owner()) : nullptr;
        // No tornado to give: this one is skipped and the rest of the ring goes.
        if (!tornado) continue;
        StartRoutine("AttackRoutine", AttackRoutine(end, *tornado));
    }
}

engine::Routine TornadoSkillController::AttackRoutine(glm::vec3 endPosition, engine::Ref<engine::SceneObject> tornado) {
    if (!tornado) co_return;
    tornado->SetPosition(Owner().Position());
    // Off the squad, or its steps would carry the outward flight along.
    tornado->SetParent(nullptr, true);
    // Held by shared pointers because the tween callbacks use them too and may outlast this
    // routine's frame.
    auto hits = std::make_shared<HitList>();
    auto done = std::make_shared<bool>(false);
    PlayAttackStartSound();
    engine::SceneObject* self = tornado.Get();
    auto test = [this, self, hits] { HitTest(*self, *hits); };
    // A kill counts as an end too; otherwise a tween cut short would leave the routine waiting
    // forever.
    auto finish = [done] { *done = true; };
    engine::Tweens::Move(*tornado, endPosition, tornadoSettings.MoveTime)
        .SetEase(engine::Ease::Linear)
        .OnUpdate(test)
        .OnComplete(finish)
        .OnKill(finish);
    // The awaiter is named: a temporary that owns a capture must not sit inside a co_await.
    engine::WaitAwaiter outward = engine::WaitUntil([done] { return *done; });
    co_await outward;
    // The flag is lowered again before the way back, or the second wait would end at once.
    if (maxActive && tornado) {
        *done = false;
        // Under the squad again, local zero is wherever the squad is now, so the tornado finds it
        // on the move. The way back takes half the time: 1 second for a MoveTime of 2.
        tornado->SetParent(&Owner(), true);
        engine::Tweens::LocalMove(*tornado, {0, 0, 0}, tornadoSettings.MoveTime * 0.5f)
            .SetEase(engine::Ease::Linear)
            .OnUpdate(test)
            .OnComplete(finish)
            .OnKill(finish);
        engine::WaitAwaiter back = engine::WaitUntil([done] { return *done; });
        co_await back;
    }
    co_await engine::NextFrame();
    Return(tornado);
}

// Tests just the enemy closest to the tornado in this update and notes it before the hop and the
// damage. An enemy that cannot be knocked back is still hurt.
void TornadoSkillController::HitTest(engine::SceneObject& tornado, HitList& hits) {
    EnemyManager* registry = Enemies();
    EnemyController* enemy = registry ? registry->GetClosestEnemy(tornado) : nullptr;
    if (!enemy || !enemy->IsAlive()) return;
    if (!registry->IsInside(tornado.Position(), enemy)) return;
    auto already = std::find_if(hits.begin(), hits.end(), [enemy](const auto& hit) { return hit.Get() == enemy; });
    if (already != hits.end()) return;
    hits.emplace_back(enemy);
    if (enemy->canKnockBack) {
        engine::SceneObject& body = enemy->Owner();
        // Jumping to its own position lifts the enemy and sets it down where it stood.
        engine::Tweens::Jump(body, body.Position(), tornadoSettings.JumpPower, 1, kHopSeconds);
    }
    // Worked out at the moment of the hit, so a rate raised during the trip already counts.
    Damage(enemy, SkillDamage(tornadoSettings.Damage, extraDamageRate), AttackType::Default, 0.0f);
}

void TornadoSkillController::Return(const engine::Ref<engine::SceneObject>& tornado) {
    ObjectPool* pool = Pool();
    if (tornado && pool) pool->ReturnToPool(ObjectType::TornadoSkill, *tornado);
}

} // namespace rw
