// The crossbow hero's fan and timed ultimate.
#include "characters/heroes/CrossbowController.h"

#include "battlefield/projectiles/CrossbowArrowController.h"
#include "characters/base/CharacterEffect.h"
#include "characters/draft/Level2CharacterCards.h"
#include "core/flow/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

#include <glm/gtc/quaternion.hpp>

namespace rw {

// Fires fans of bolts and runs a timed ultimate that changes the attack animation. SkillActive
// raises the flag, SkillEffect starts the effect and the timer, and the timer ends in
// SkillDoneEvent, which undoes both. While the flag is up, "Attack" is shown as "Skill" and
// cross-faded directly on the animator. Each throw event works out its directions and passes them
// one by one to ThreeArrows, which uses up the single prepared bolt and makes new ones as needed.
void CrossbowController::SetAnimation(const std::string& name) {
    std::string state = (isUltiActive && name == "Attack") ? "Skill" : name;
    if (!isUltiActive) {
        PlayerController::SetAnimation(state);
        return;
    }
    if (engine::Animator* animator = FindAnimator()) animator->CrossFade(state, kCrossFadeSeconds);
}

void CrossbowController::SkillActive() {
    isUltiActive = true;
    SkillEffect();
}

void CrossbowController::SkillEffect() {
    if (playerVariables && playerVariables->UltiParticle) playerVariables->UltiParticle->Play();
    // Restarting replaces a timer still running, so a renewed ultimate gets its full time.
    RestartRoutine("TimerRoutine", TimerRoutine());
}

engine::Routine CrossbowController::TimerRoutine() {
    float t = playerVariables ? static_cast<float>(playerVariables->PlayerSettings.buffTime) : 0.0f;
    while (t > 0.0f) {
        // Paused frames still pass through the loop but take nothing off the ultimate's time.
        if (IsGameRunning()) t -= engine::World::Current().Time().deltaTime;
        co_await engine::NextFrame();
    }
    SkillDoneEvent();
}

void CrossbowController::SkillDoneEvent() {
    // An ultimate ended early must not be ended a second time by its own timer.
    StopRoutine("TimerRoutine");
    if (playerVariables && playerVariables->UltiParticle) playerVariables->UltiParticle->Stop();
    PlayerController::SkillDoneEvent();
}

std::vector<glm::vec3> CrossbowController::FanDirections(glm::vec3 forward, int count) {
    std::vector<glm::vec3> directions;
    for (int i = 0; i < count; ++i) {
        // The fan is spread evenly from edge to edge: 3 bolts fly at -30, 0 and 30 degrees, 5 at
        // -30, -15, 0, 15 and 30. A single bolt goes straight ahead, which also avoids dividing by
        // zero.
        float degrees =
            count > 1 ? kFanDegrees / static_cast<float>(count - 1) * static_cast<float>(i) - kFanDegrees / 2.0f : 0.0f;
        glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
        directions.push_back(turn * forward);
    }
    return directions;
}

void CrossbowController::ThrowProjectileEvent() {
    GameManager* game = Game();
    const Level2CharacterCards* upgrades = game ? game->Level2CharacterCards.Get() : nullptr;
    int n = (upgrades ? upgrades->Crossbow_ArrowCount : 0) + kBaseBolts;
    for (glm::vec3 direction : FanDirections(Owner().Forward(), n))
        if (!ThreeArrows(direction)) return; // the pool ran dry: the rest of the fan stays unfired
}

bool CrossbowController::ThreeArrows(glm::vec3 target) {
    if (!projectileController) CreateProjectile();
    if (!projectileController) return false;
    projectileController->Movement(target);
    // The bolt is on its way; letting go of it makes the next call prepare a fresh one instead of
    // steering this one again.
    projectileController = nullptr;
    return true;
}

void CrossbowController::CreateProjectile() {
    // A bolt still waiting is handed back first, as only one can be held at a time.
    ReturnPrepared();
    projectileController = TakeProjectile(ProjectileParent(), ShotRule::UltiReplaces, [this](auto&) {
        if (skinValue == kMuzzleFlashSkin && muzzleFx) muzzleFx->Play();
    });
}

} // namespace rw
