// A bare crowd on the world's built mesh, with the library's own avoidance and nothing of ours
// around it: the yardstick that the cost of a battle's crowd is measured against.
#pragma once
#include <glm/glm.hpp>
#include <memory>

namespace engine {

class NavigationSystem;

class CrowdYardstick {
public:
    struct Agents {
        int count = 200;
        float radius = 0.5f;       // world units
        float speed = 3.5f;        // world units per second
        float acceleration = 8.0f; // world units per second squared
    };

    // Places `agents.count` agents on a ring of `ringRadius` round `centre`; an empty mesh places none.
    CrowdYardstick(const NavigationSystem& navigation, const Agents& agents, glm::vec3 centre, float ringRadius);
    ~CrowdYardstick();
    CrowdYardstick(const CrowdYardstick&) = delete;
    CrowdYardstick& operator=(const CrowdYardstick&) = delete;

    int AgentCount() const;
    // Sends every agent toward `goal` and advances the crowd by `deltaSeconds`.
    void Step(glm::vec3 goal, float deltaSeconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
