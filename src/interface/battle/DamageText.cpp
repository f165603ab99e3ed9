/*
 * Shows a value on either the ordinary or the critical label and starts the timer that gives the
 * object back. Objects are reused, so Initialize must set both labels each time, whatever the last
 * user left on.
 */
#include "interface/battle/DamageText.h"

#include "core/pool/ObjectPool.h"
#include "interface/battle/BattleRefs.h"

namespace rw {

void DamageText::Initialize(bool critic, const std::string& value, std::optional<glm::vec4> color) {
    glm::vec4 colour = color.value_or(kDefaultColour);
    // A zero is never shown.
    if (value == "0") {
        // Goes back at once and starts no timer, so the object is not returned a second time
        // later.
        ReturnToPool();
        return;
    }
    engine::ui::Label* shown = critic ? criticDamage.Get() : normalDamage.Get();
    engine::ui::Label* hidden = critic ? normalDamage.Get() : criticDamage.Get();
    if (!critic && shown) shown->color = colour;
    if (shown) shown->Owner().SetActive(true);
    if (hidden) hidden->Owner().SetActive(false);
    if (shown) shown->SetText(value);
    if (Owner().ActiveInHierarchy()) StartRoutine("ReturnLater", ReturnLater());
}

engine::Routine DamageText::ReturnLater() {
    co_await engine::Wait(kLifeSeconds);
    ReturnToPool();
}

// Without a pool the object is only hidden, so the number still disappears.
void DamageText::ReturnToPool() {
    GameManager* game = battle::Game();
    if (ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr)
        pool->ReturnToPool(ObjectType::DamageTest, Owner());
    else
        Owner().SetActive(false);
}

} // namespace rw
