// Steering, bounds and the travel speed of the squad circle.
#include "characters/squad/CircleAreaController.h"

#include "characters/items/ItemSpecificEfects.h"
#include "core/events/EventManager.h"
#include "core/events/PortalArgs.h"
#include "core/flow/GameManager.h"
#include "engine/scene/World.h"

#include <glm/geometric.hpp>

namespace rw {
namespace {

// Squared lengths below this count as zero.
constexpr float kZeroSquared = 1e-10f;

const ItemSpecificEfects* Items() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->ItemSpecificEfects.Get() : nullptr;
}

// lo below lo, hi above hi, the value otherwise: defined also for a box authored with lo > hi.
float Limit(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

} // namespace

void CircleAreaController::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Portal, this, &CircleAreaController::SetExtraPortalValue);
    EventManager::RegisterEvent(EventTypes::SetPortalBuffs, this, &CircleAreaController::ReCalcSpeedBuff);
}

void CircleAreaController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Portal, this, &CircleAreaController::SetExtraPortalValue);
    EventManager::UnregisterEvent(EventTypes::SetPortalBuffs, this, &CircleAreaController::ReCalcSpeedBuff);
}

float CircleAreaController::BaseSpeed() const {
    const ItemSpecificEfects* items = Items();
    return squadSettings.AreaMoveSpeed + (items ? items->CappedSpeed : 0.0f) + extraDoorSpeed;
}

void CircleAreaController::Initialize(const SquadSettings& settings) {
    squadSettings = settings;
    const ItemSpecificEfects* items = Items();
    // The radius bonus is used uncapped.
    radius = settings.AreaRadius + (items ? items->Range : 0.0f);
    speed = BaseSpeed();
    if (model) model->SetLocalScale(glm::vec3(radius));
    mapClamp = settings.ClampValue;
    portalClamp = settings.PortalClampValue;
}

void CircleAreaController::Movement(glm::vec3 target) {
    float deltaTime = engine::World::Current().Time().deltaTime;
    glm::vec3 position = Owner().Position() + target * deltaTime * speed;
    GameManager* game = GameManager::Instance.Get();
    glm::vec4 box = game ? game->Clamp : glm::vec4(0.0f);
    if (glm::dot(box, box) < kZeroSquared) {
        // From a won chapter until the portal jump ends the squad stays inside the portal room.
        bool portalChosen = !game || game->IsSelectedPortal;
        clamp = portalChosen ? mapClamp : portalClamp;
    }
    Owner().SetPosition(ClampPosition(position, clamp, box));
}

glm::vec3 CircleAreaController::ClampPosition(glm::vec3 position, int32_t bound, glm::vec4 box) {
    if (glm::dot(box, box) < kZeroSquared) {
        float b = static_cast<float>(bound);
        position.x = Limit(position.x, -b, b);
        position.z = Limit(position.z, -b, b);
        return position;
    }
    position.x = Limit(position.x, box.x, box.y);
    position.z = Limit(position.z, box.z, box.w);
    return position;
}

void CircleAreaController::ReCalcSpeedBuff() {
    // A temporary amount added meanwhile is not kept; its giver still takes it back later.
    speed = BaseSpeed();
}

void CircleAreaController::SetExtraPortalValue(EventArgs& args) {
    extraDoorSpeed = 0.0f;
    auto& portal = dynamic_cast<PortalArgs&>(args);
    if (portal.type == MapType::Blue) extraDoorSpeed = portal.value;
}

} // namespace rw
