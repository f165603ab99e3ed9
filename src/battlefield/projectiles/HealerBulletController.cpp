// The homing bolt.
#include "battlefield/projectiles/HealerBulletController.h"

#include "characters/enemies/EnemyController.h"
#include "engine/tweens/Tweens.h"

#include <glm/geometric.hpp>

namespace rw {

void HealerBulletController::Initialize(ObjectType type, bool isAtPlayer, float value, bool skillActive,
                                        bool isCritic) {
    projectileSettings = &bulletSettings;
    BaseProjectileController::Initialize(type, isAtPlayer, value, skillActive, isCritic);
}

void HealerBulletController::SetEnemy(EnemyController* enemyController) {
    enemy = enemyController;
    if (!enemy || !enemy->IsAlive()) {
        Reset();
        return;
    }
    Movement(glm::vec3(0.0f));
}

void HealerBulletController::Movement(glm::vec3) {
    // A bolt already on its way keeps its course: the shooter's throw comes after SetEnemy.
    if (!enemy || IsLaunched()) return;
    MarkLaunched();
    SetHost(enemy.Get());
    engine::SceneObject& self = Owner();
    float height = self.Position().y;
    float seconds = bulletSettings.MoveTime * glm::distance(self.Position(), enemy->Owner().Position());
    self.SetParent(&enemy->Owner(), true);
    engine::Tweens::LocalMove(self, glm::vec3(0.0f, height, 0.0f), seconds)
        .OnUpdate([this] { WatchEnemy(); })
        .OnComplete([this] { Attack(); });
}

void HealerBulletController::WatchEnemy() {
    if (enemy && enemy->IsAlive()) return;
    Owner().SetParent(nullptr, true);
    Reset();
}

void HealerBulletController::Attack() {
    // Off the enemy first: a killing hit announces the death, which must not find the bolt riding it.
    Owner().SetParent(nullptr, true);
    SetHost(nullptr);
    EnemyController* struck = enemy.Get();
    enemy = nullptr;
    if (struck && struck->IsAlive()) {
        LifeSteal();
        struck->ReceiveDamage(damage, attackType, 0.0f, 0, critic);
    }
    Reset();
}

} // namespace rw
