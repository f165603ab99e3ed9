// The portal's entry test, the heroes' jump and the jump timer.
#include "battlefield/maps/PortalBase.h"

#include "characters/heroes/PlayerController.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/PortalArgs.h"
#include "core/flow/GameManager.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <memory>

namespace rw {

void PortalBase::Update() {
    GameManager* game = GameManager::Instance.Get();
    SquadManager* squad = game ? game->SquadManager.Get() : nullptr;
    const CircleAreaController* circle = squad ? squad->CircleAreaController.Get() : nullptr;
    if (circle && canJump && glm::distance(Owner().Position(), circle->Owner().Position()) < kEntryDistance) Enter();
    if (canJump) return;
    timer -= engine::World::Current().Time().deltaTime;
    if (timer < 0.0f) EventTrigger();
}

void PortalBase::Enter() {
    canJump = false;
    EventManager::InvokeEvent(EventTypes::Pause);
    timer = kJumpSeconds;
    const SquadManager& squad = *GameManager::Instance->SquadManager;
    glm::vec3 landing = Owner().Position() - glm::vec3(0.0f, kJumpDepth, 0.0f);
    // However many heroes jump, the checkpoint is announced once, when the first jump plays.
    auto announced = std::make_shared<bool>(false);
    for (const auto& hero : squad.Players) {
        if (!hero) continue;
        engine::Tweens::Jump(hero->Owner(), landing, kJumpHeight, kJumps, kJumpSeconds)
            .SetId(kJumpTweenId)
            .OnStart([announced] {
                if (*announced) return;
                *announced = true;
                EventManager::InvokeEvent(EventTypes::PortalJumpStart);
            });
    }
}

void PortalBase::EventTrigger() {
    canJump = true;
    // The timer and the jumps run on separate clocks: a jump a frame from its end would carry its
    // hero back below the new map after the squad is placed on it, off the navigation mesh.
    engine::Tweens::KillById(kJumpTweenId);
    EventManager::InvokeEvent(EventTypes::Resume);
    PortalArgs args(type, value);
    EventManager::InvokeEvent(EventTypes::Portal, args);
    EventManager::InvokeEvent(EventTypes::SetPortalBuffs);
}

} // namespace rw
