// The chain lightning.
#include "battlefield/projectiles/ElectricController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/SquadManager.h"
#include "core/flow/GameManager.h"
#include "engine/platform/Host.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace rw {

namespace {
// Strikes a chain of characters one after another and draws the bolt as a bent line, without
// flying anywhere. Initialize gathers the candidates once; Movement then starts a routine that
// alternates between CheckTarget, which picks the next character, and Attack, which draws and
// deals the damage. targetPos and attackRadius carry the chain from strike to strike, and
// controllers keeps it from choosing the same character twice. SetSkin has to come before
// Initialize, which starts the line in the chosen renderer.
constexpr float kNoLength = 0.00001f;
}

// An index outside the list leaves the current renderer in place.
void ElectricController::SetSkin(int a) {
    if (a >= 0 && a < static_cast<int>(projectileSkins.size())) renderer = projectileSkins[a];
}

void ElectricController::Initialize(ObjectType type, bool isAtPlayer, float value, bool skillActive, bool isCritic) {
    controllers.clear();
    projectileSettings = &electricSettings;
    BaseProjectileController::Initialize(type, isAtPlayer, value, skillActive, isCritic);
    GameManager* game = GameManager::Instance.Get();
    Level2CharacterCards* upgrades = game ? game->Level2CharacterCards.Get() : nullptr;
    count = electricSettings.LightningCount + (upgrades ? upgrades->Zeus_ElectricCount : 0);
    breakingRange = electricSettings.BreakingRange;
    breakingRadius = electricSettings.BreakingRadius;
    targetPos = Owner().Position();
    // Set before CollectAllTargets, which searches with this radius. Later strikes use a different
    // reach but still choose from the characters gathered here, so those who come near afterwards
    // are not struck by the chain.
    attackRadius = kFirstReach;
    if (renderer) renderer->positions.assign(1, TipPosition());
    ItemSpecificEfects* items = game ? game->ItemSpecificEfects.Get() : nullptr;
    isArea = items && items->AreaActive;
    CollectAllTargets();
}

void ElectricController::CollectAllTargets() {
    allTargets.clear();
    if (!targetIsPlayer) {
        if (EnemyManager* registry = Registry())
            for (EnemyController* e : registry->GetEnemiesInArea(Owner().Position(), attackRadius))
                allTargets.emplace_back(e);
        return;
    }
    GameManager* game = GameManager::Instance.Get();
    if (SquadManager* squad = game ? game->SquadManager.Get() : nullptr)
        for (PlayerController* p : squad->GetPlayersInArea(Owner(), attackRadius))
            allTargets.emplace_back(p);
}

// The direction is ignored and the base flight and its poll are not started; the strikes come from
// the routine.
void ElectricController::Movement(glm::vec3) {
    MarkLaunched();
    RestartRoutine("AttackDelayRoutine", AttackDelayRoutine());
}

// A count of 3 with two candidates in reach gives two strikes; the third pass finds no target and
// leaves the loop. The line then stays for endTime, also when nothing was struck.
engine::Routine ElectricController::AttackDelayRoutine() {
    while (count > 0 && !allTargets.empty()) {
        CheckTarget();
        if (!target) break;
        Attack();
        co_await engine::Wait(kStrikeInterval);
        --count;
    }
    StartRoutine("ElectricDelay", ElectricDelay());
}

engine::Routine ElectricController::ElectricDelay() {
    co_await engine::Wait(endTime);
    Reset();
}

std::vector<HumanoidController*> ElectricController::Candidates() const {
    std::vector<HumanoidController*> list;
    // Characters that no longer exist are dropped here, because the search dereferences its list
    // without a null test.
    for (const auto& c : allTargets)
        if (c) list.push_back(c.Get());
    return list;
}

void ElectricController::CheckTarget() {
    std::vector<HumanoidController*> struck;
    for (const auto& c : controllers)
        if (c) struck.push_back(c.Get());
    target = GetClosestDifferentFromList(Candidates(), struck);
}

HumanoidController* ElectricController::GetClosestFromList(const std::vector<HumanoidController*>& list) const {
    return GetClosestDifferentFromList(list, {});
}

// Two different distances decide: a candidate must lie within attackRadius of targetPos, the last
// struck point, but among those the one nearest to the hand wins, not the one nearest to that
// point.
HumanoidController*
ElectricController::GetClosestDifferentFromList(const std::vector<HumanoidController*>& list,
                                                const std::vector<HumanoidController*>& exclude) const {
    glm::vec3 hand = TipPosition();
    HumanoidController* best = nullptr;
    float bestDistance = 0.0f;
    for (HumanoidController* c : list) {
        if (!c->IsAlive() || std::find(exclude.begin(), exclude.end(), c) != exclude.end()) continue;
        glm::vec3 at = c->Owner().Position();
        if (glm::distance(at, targetPos) > attackRadius) continue;
        float d = glm::distance(at, hand);
        // Strictly nearer: on equal distances the earlier candidate stays.
        if (!best || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

void ElectricController::Attack() {
    if (!target) return;
    HumanoidController& struck = *target;
    controllers.emplace_back(struck);
    const float h = TipPosition().y;
    // The line is drawn flat at the height of the tip, whatever the height of the characters.
    glm::vec3 from(targetPos.x, h, targetPos.z);
    glm::vec3 at = struck.Owner().Position();
    glm::vec3 to(at.x, h, at.z);
    AddLinePoint(from);
    for (glm::vec3 bend : GeneratePath(from, to, breakingRange, breakingRadius))
        AddLinePoint(bend);
    // An area strike hurts the living enemies around the struck point but records only the chosen
    // character, so a neighbour hurt here can still be picked by a later strike.
    if (isArea) {
        for (EnemyController* e : LivingEnemiesAround(at, kAreaRadius))
            if (e->IsAlive()) StrikeOne(*e);
    } else if (struck.IsAlive()) {
        StrikeOne(struck);
    }
    targetPos = to;
    target = nullptr;
    // The first strike uses kFirstReach around the shot; from here on the tuned AttackRange
    // applies around the last struck point.
    attackRadius = electricSettings.AttackRange;
}

void ElectricController::StrikeOne(HumanoidController& character) {
    LifeSteal();
    Hit(character);
}

void ElectricController::AddLinePoint(glm::vec3 point) {
    if (renderer) renderer->positions.push_back(point);
}

// Returns only the bends, one per full range: length 5 and range 2 give bends at 2 and 4 from the
// start, each shifted by up to radius in x and z. A span shorter than range gives none.
std::vector<glm::vec3> ElectricController::GeneratePath(glm::vec3 start, glm::vec3 end, float range, float radius) {
    std::vector<glm::vec3> points;
    float length = glm::distance(start, end);
    if (range <= 0.0f) return points;
    int n = static_cast<int>(std::floor(length / range));
    // Points that practically coincide have no direction; zero avoids a division by zero.
    glm::vec3 u = length > kNoLength ? (end - start) / length : glm::vec3(0.0f);
    engine::Random& random = engine::World::Current().GetHost().random;
    for (int i = 1; i <= n; ++i) {
        float ox = random.Range(-radius, radius);
        float oz = random.Range(-radius, radius);
        points.push_back(start + u * (static_cast<float>(i) * range) + glm::vec3(ox, 0.0f, oz));
    }
    return points;
}

void ElectricController::Reset() {
    // The line is cleared before the base Reset, because that calls SetSkin(0) and may switch
    // renderer to another skin, leaving the old line drawn.
    if (renderer) renderer->positions.clear();
    allTargets.clear();
    controllers.clear();
    BaseProjectileController::Reset();
}

} // namespace rw
