// The battle tutorial's squad: joystick steering, formation walking and target answers.
#include "interface/tutorial/TutorialSquad.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/enemies/EnemyController.h"
#include "characters/squad/DistanceJobManager.h"
#include "core/events/EventManager.h"
#include "core/events/Vector2Args.h"
#include "engine/scene/World.h"
#include "interface/tutorial/TutorialManager.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace rw {

namespace {
constexpr float kStillJoystick = 0.0000000001f; // squared length below which the stick is at rest
} // namespace

void TutorialSquad::OnEnable() {
    // Only Resume and Pause are connected here; steering stays off until the first Resume arrives.
    EventManager::RegisterEvent(EventTypes::Resume, this, &TutorialSquad::ResumeGame);
    EventManager::RegisterEvent(EventTypes::Pause, this, &TutorialSquad::PauseGame);
}

void TutorialSquad::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Resume, this, &TutorialSquad::ResumeGame);
    EventManager::UnregisterEvent(EventTypes::Pause, this, &TutorialSquad::PauseGame);
    // Drops the joystick handlers too, which would otherwise go on calling a disabled squad.
    PauseGame();
}

void TutorialSquad::PauseGame() {
    // Also called when these handlers are not registered, from ResumeGame and OnDisable.
    EventManager::UnregisterEvent(EventTypes::OnInputHold, this, &TutorialSquad::Movement);
    EventManager::UnregisterEvent(EventTypes::NoInput, this, &TutorialSquad::Movement);
}

void TutorialSquad::ResumeGame() {
    PauseGame(); // never registered twice
    EventManager::RegisterEvent(EventTypes::OnInputHold, this, &TutorialSquad::Movement);
    EventManager::RegisterEvent(EventTypes::NoInput, this, &TutorialSquad::Movement);
}

void TutorialSquad::Movement(EventArgs& args) {
    auto& joystick = static_cast<Vector2Args&>(args);
    // Comes first so that the test for enemies below uses this frame's list.
    CheckList();
    CircleMovement(joystick.x, 0.0f, joystick.y);
    // Compares squared lengths, which saves a square root: a stick at (0.1, 0) gives 0.01, far
    // above the limit.
    bool still = joystick.x * joystick.x + joystick.y * joystick.y < kStillJoystick;
    // Heroes stop only if the stick rests and an enemy is listed. With no enemy near they keep
    // walking to their places, so the formation closes up after the circle halts.
    if (still && !enemies.empty())
        EventManager::InvokeEvent(EventTypes::NoMovement);
    else
        PlayerMovements();
}

void TutorialSquad::CircleMovement(float x, float y, float z) {
    if (!circle) return;
    float step = kCircleSpeed * engine::World::Current().Time().deltaTime;
    // The circle's rotation turns the stick's direction into world space, and deltaTime keeps the
    // speed independent of the frame rate.
    glm::vec3 moved = circle->Position() + circle->Rotation() * (glm::vec3(x, y, z) * step);
    // Half the side of a square around the world origin: with 20, an x of 21.3 becomes 20. It must
    // not be negative, since std::clamp needs the lower bound first. Without a manager it is 0,
    // which holds x and z at the origin.
    float clamp = TutorialManager ? static_cast<float>(TutorialManager->ClampValue) : 0.0f;
    moved.x = std::clamp(moved.x, -clamp, clamp);
    moved.z = std::clamp(moved.z, -clamp, clamp);
    circle->SetPosition(moved);
}

void TutorialSquad::PlayerMovements() {
    // Member i walks to place i, so when one leaves the list those behind it move up a place;
    // members beyond the last place get no order.
    for (size_t i = 0; i < Players.size() && i < stopPositions.size(); ++i)
        if (Players[i] && stopPositions[i]) Players[i]->Movement(stopPositions[i]->Position());
}

// Heroes pick targets from this list, so it holds only enemies that are in play and alive: a
// parked, unplaced or fallen one would draw the squad toward nothing.
void TutorialSquad::CheckList() {
    // Entries whose object or controller is gone are dropped first, because the loop below visits
    // only enemies still in the registry.
    std::erase_if(enemies, [](const auto& entry) {
        engine::SceneObject* enemy = entry.Get();
        return !enemy || !enemy->GetComponent<EnemyController>();
    });
    if (!circle) return;
    auto* registry = engine::World::Current().FindObjectOfType<EnemyManager>();
    if (!registry) return;
    for (auto& staged : registry->enemies) {
        EnemyController* enemy = staged.Get();
        if (!enemy) continue;
        engine::SceneObject* body = &enemy->Owner();
        bool inPlay = body->ActiveInHierarchy() && enemy->IsAlive();
        bool near = glm::distance(body->Position(), circle->Position()) < kEnemyListRadius;
        auto found = std::find_if(enemies.begin(), enemies.end(), [&](const auto& e) { return e.Get() == body; });
        // An enemy is added once on coming into range and removed when it leaves, falls or is
        // hidden, so the list never holds duplicates from here.
        if (inPlay && near) {
            if (found == enemies.end()) enemies.emplace_back(body);
        } else if (found != enemies.end()) {
            enemies.erase(found);
        }
    }
}

PlayerController* TutorialSquad::GetClosestPlayer(const engine::SceneObject& target) const {
    std::vector<engine::SceneObject*> bodies;
    // Filled in step with bodies and without the empty entries, so an index into the distances
    // fits this list, but not always Players.
    std::vector<PlayerController*> members;
    for (auto& member : Players)
        if (PlayerController* player = member.Get()) bodies.push_back(&player->Owner()), members.push_back(player);
    std::vector<float> distances;
    DistanceJobManager::CalculateDistances(target.Position(), bodies, distances);
    int index = DistanceJobManager::IndexOfSmallest(distances);
    // A negative index means there was no member to measure.
    return index < 0 ? nullptr : members[static_cast<size_t>(index)];
}

engine::SceneObject* TutorialSquad::GetClosestEnemy(const engine::SceneObject& target) const {
    engine::SceneObject* best = nullptr;
    float bestDistance = 0.0f;
    for (auto& entry : enemies) {
        engine::SceneObject* enemy = entry.Get();
        if (!enemy) continue;
        float d = glm::distance(enemy->Position(), target.Position());
        // The first live entry is taken whatever its distance; on a tie the earlier entry stays.
        if (!best || d < bestDistance) best = enemy, bestDistance = d;
    }
    return best;
}

void TutorialSquad::ResetMaterials() {
    for (auto& member : Players)
        if (PlayerController* player = member.Get()) player->ResetMaterial();
}

} // namespace rw
