// The squad, as far as the battlefield asks it: its heroes, its circle, the pick-up radius and the
// closest hero to a transform.
#pragma once
#include "characters/heroes/PlayerController.h"
#include "characters/squad/CircleAreaController.h"
#include "engine/scene/SceneObject.h"

#include <glm/glm.hpp>
#include <vector>

namespace rw {

class SquadManager : public engine::Component {
    RW_COMPONENT(SquadManager)
public:
    std::vector<engine::Ref<PlayerController>> Players;
    float collectibleRadius = 0.0f;
    engine::Ref<::rw::CircleAreaController> CircleAreaController;

    // The member closest to `target` in three dimensions, the earliest on a tie; null for none.
    PlayerController* GetClosestPlayer(const engine::SceneObject& target) const {
        PlayerController* best = nullptr;
        float bestDistance = 0.0f;
        for (const auto& player : Players) {
            PlayerController* p = player.Get();
            if (!p) continue;
            float d = glm::distance(target.Position(), p->Owner().Position());
            if (!best || d < bestDistance) {
                best = p;
                bestDistance = d;
            }
        }
        return best;
    }
};

} // namespace rw
