// The flame skill's cycle of burning and cooling, its ticks and its aim.
#include "battlefield/skills/FireSkillController.h"

#include "core/events/EventManager.h"
#include "core/events/Vector2Args.h"

#include <glm/geometric.hpp>

namespace rw {

// Two events drive the flame apart from each other: a grant of its own card raises the level and
// restarts FireRoutine, while Movement turns the owner, and with it the flame as long as that is
// the owner's child. The routine alternates StartBurning and EndBurning on one shared timer, and
// skillActive tells which phase that timer is counting. MaxLevel only sets a flag; the next stick
// event acts on it.
void FireSkillController::OnEnable() {
    // The flame ignores portals and skill power, so it listens to grants and the stick only.
    EventManager::RegisterEvent(EventTypes::CreateSkill, this, &FireSkillController::CheckSkillEvent);
    EventManager::RegisterEvent(EventTypes::OnInputHold, this, &FireSkillController::Movement);
}

void FireSkillController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::CreateSkill, this, &FireSkillController::CheckSkillEvent);
    EventManager::UnregisterEvent(EventTypes::OnInputHold, this, &FireSkillController::Movement);
}

void FireSkillController::CheckSkillEvent(EventArgs& args) {
    if (!IsOwnGrant(args, ObjectType::FireSkill)) return;
    timer = 0.0f;
    count += 1;
    CheckMaxLevel(ObjectType::FireSkill);
    RestartRoutine("FireRoutine", FireRoutine());
}

void FireSkillController::MaxLevel() {
    maxActive = true;
}

void FireSkillController::Movement(EventArgs& args) {
    if (maxActive) {
        // The parent check lets the move happen once; from then on the stick no longer steers.
        if (fire && rotationParent && fire->Parent() == &Owner()) fire->SetParent(rotationParent.Get(), true);
        return;
    }
    auto& stick = dynamic_cast<Vector2Args&>(args);
    target = glm::vec3(stick.x, 0.0f, stick.y);
    // A stick at rest gives a zero vector, which has no direction to look along, so the last aim
    // stays.
    if (glm::dot(target, target) < kStillStickSquared) return;
    Owner().LookAt(Owner().Position() + target);
}

void FireSkillController::PlayAttackStartSound() {
    PlaySound(fireSettings.AttackSound);
}

engine::Routine FireSkillController::FireRoutine() {
    // It does not look at the run flag: the flame burns on under the card pick's pause.
    float tick = 0.0f;
    // A grant in mid-burn also passes here: with the flag off and the timer at zero, the first
    // pass starts a new full burn.
    skillActive = false;
    timer = 0.0f;
    while (true) {
        float dt = DeltaTime();
        // The phase changes before the tick is counted, so the frame that ends a burn deals no
        // damage.
        if (timer <= 0.0f && skillActive)
            EndBurning();
        else if (timer <= 0.0f && !skillActive)
            StartBurning();
        if (skillActive) {
            tick -= dt;
            if (tick < 0.0f) {
                tick = kTickSeconds;
                glm::vec3 centre = attackPosition ? attackPosition->Position() : Owner().Position();
                DamageArea(centre, fireSettings.DamageRadius, static_cast<float>(fireSettings.Damage),
                           fireSettings.AttackType, 0.0f);
            }
        }
        timer -= dt;
        co_await engine::NextFrame();
    }
}

void FireSkillController::EndBurning() {
    // With five cool-downs a count of 7 is cut to 4. An empty list gives -1, and LevelEntry then
    // yields 0.
    int last = static_cast<int>(fireSettings.CoolDownTimes.size()) - 1;
    if (count > last) count = last;
    skillActive = false;
    timer = Shortened(LevelEntry(fireSettings.CoolDownTimes, count), CappedSpeed());
    SwitchFire(false);
}

void FireSkillController::StartBurning() {
    skillActive = true;
    timer = fireSettings.AttackTime;
    SwitchFire(true);
    PlayAttackStartSound();
}

void FireSkillController::SwitchFire(bool on) {
    if (fire) fire->SetActive(on);
}

} // namespace rw
