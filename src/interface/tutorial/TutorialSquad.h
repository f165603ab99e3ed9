// The battle tutorial's reduced squad. Only what the characters call, until the class itself is built.
#pragma once
#include "characters/heroes/PlayerController.h"
#include "engine/scene/SceneObject.h"

#include <glm/geometric.hpp>
#include <vector>

namespace rw {

class TutorialSquad : public engine::Component {
    RW_COMPONENT(TutorialSquad)
public:
    engine::Ref<engine::SceneObject> circle;
    std::vector<engine::Ref<PlayerController>> Players;
    std::vector<engine::Ref<engine::SceneObject>> enemies;

    engine::SceneObject* GetClosestEnemy(const engine::SceneObject& target) const {
        engine::SceneObject* best = nullptr;
        float bestDistance = 0.0f;
        for (auto& entry : enemies) {
            engine::SceneObject* enemy = entry.Get();
            if (!enemy) continue;
            float d = glm::distance(enemy->Position(), target.Position());
            if (!best || d < bestDistance) best = enemy, bestDistance = d;
        }
        return best;
    }
    PlayerController* GetClosestPlayer(const engine::SceneObject& target) const {
        PlayerController* best = nullptr;
        float bestDistance = 0.0f;
        for (auto& member : Players) {
            PlayerController* player = member.Get();
            if (!player) continue;
            float d = glm::distance(player->Owner().Position(), target.Position());
            if (!best || d < bestDistance) best = player, bestDistance = d;
        }
        return best;
    }
};

} // namespace rw
