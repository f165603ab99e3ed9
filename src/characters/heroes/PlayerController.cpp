// The hero base: stats, skin, bars, formation movement, target choice, melee hit, damage intake,
// contact damage and death.
#include "characters/heroes/PlayerController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/base/RawPointer.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerVariables.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/events/IntBoolArgs.h"
#include "core/events/SceneObjectArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "core/presentation/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "interface/battle/DamageText.h"
#include "interface/tutorial/TutorialSquad.h"
#include "interface/views/TextViewBase.h"
#include "menus/economy/StatsManager.h"
#include "menus/heroes/SkinManager.h"
#include "menus/statistics/AchievementManager.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace rw {

namespace {
constexpr float kMinAttackSpeed = 0.5f;         // the attack clip never plays slower than half speed
constexpr float kHealthPerTick = 100.0f;        // one tick mark on the health bar per this much health
constexpr float kBarWidth = 140.0f;             // units of the overhead bar
constexpr float kTickY = -10.5f;                // units, the ticks' height on the bar
constexpr float kTutorialCircleRadius = 7.0f;   // world units
constexpr float kTutorialHealthFloor = 1.0f;    // health a tutorial hero never falls below
constexpr float kTutorialReferenceSpeed = 5.0f; // circle speed the tutorial's run blend compares with
constexpr float kIdleAgentSpeed = 0.2f;         // below this the hero counts as standing
constexpr float kAnimationBlendSeconds = 0.1f;  // locomotion blend tween
constexpr float kDamageBarDelay = 1.0f;         // seconds before the trailing bar catches up
constexpr float kDamageBarSeconds = 0.7f;       // its catch-up tween
constexpr float kHitFlashSeconds = 0.1f;
constexpr float kContactRadius = 1.0f;    // world units
constexpr float kContactInterval = 0.25f; // seconds between contact hits
constexpr float kDodgeTextHeight = 2.0f;  // world units above the hero
constexpr glm::vec4 kDodgeTextColor{1.0f};
constexpr const char* kBigSuffix = "Big";
} // namespace

// --- set-up

void PlayerController::ComputeRates(const ItemSpecificEfects* items) {
    const SquadManager* squad = Game() ? Game()->SquadManager.Get() : nullptr;
    const PlayeerSettings& p = playerVariables->PlayerSettings;
    float doorHealth = squad ? static_cast<float>(squad->ExtraDoorHealth) : 0.0f;
    float doorPower = squad ? static_cast<float>(squad->ExtraDoorPower) : 0.0f;
    float cappedHealth = items ? items->CappedHealth : 0.0f;
    float cappedDamage = items ? items->CappedDamage : 0.0f;
    float classPower = 0.0f;
    // One class bonus applies per hero. A class without a case here, or a hero without an item
    // pool, keeps 0.
    if (items) switch (p.ClassType) {
        case ClassType::Elementalist:
            classPower = items->CappedElementalistPower;
            break;
        case ClassType::Warrior:
            classPower = items->CappedMeleePower;
            break;
        case ClassType::Shooter:
            classPower = items->CappedRangePower;
            break;
        case ClassType::Support:
            classPower = items->CappedSupportPower;
            break;
        }
    // Health differs from the other rates: it is a flat number of points that ComputeStats adds,
    // while damageRate and ultiPowerRate are percentages. A damageRate of 25 turns a base damage
    // of 40 into 50.
    firstHealthRate = cappedHealth + doorHealth;
    damageRate = cappedDamage + classPower + doorPower;
    // The door power counts twice for the ultimate: once inside damageRate.
    ultiPowerRate = damageRate + (items ? items->CappedUltiPower : 0.0f) + doorPower;
    // The item rate is a percentage off the cooldown: 20 seconds with a rate of 25 leaves 15. A
    // rate of 100 leaves 0, which UltiCheck has to cope with.
    ultiTimer = p.CoolDown - p.CoolDown * (items ? items->CappedUltiTimer : 0.0f) / 100.0f;
}

void PlayerController::SetAttackSpeedParameter(const ItemSpecificEfects* items) {
    const SquadManager* squad = Game() ? Game()->SquadManager.Get() : nullptr;
    float extra = playerVariables->PlayerSettings.ExtraAttackSpeed;
    float door = squad ? squad->ExtraDoorAttackSpeed : 0.0f;
    float capped = items ? items->CappedAttackSpeed : 0.0f;
    // An extra of 0.5, a door bonus of 0.1 and an item rate of 0.2 give 0.1 + 1 + 0.2 * 1.5 * 0.5
    // + 0.5 = 1.75. The value is built from scratch, so it wipes out whatever SpeedEvent has added
    // to the parameter.
    AnimatorSetFloat("AttackSpeed", std::max(kMinAttackSpeed, door + 1.0f + capped * (extra + 1.0f) * 0.5f + extra));
}

void PlayerController::ComputeStats() {
    const PlayeerSettings& p = playerVariables->PlayerSettings;
    firstHealth = static_cast<float>(p.Health);
    // Health is refilled to the new maximum, so each caller also heals the hero completely. The
    // floor of 1 keeps a hero alive when a negative rate outweighs its base health.
    health = maxHeath = std::max(1.0f, firstHealthRate + firstHealth);
    firstDamage = static_cast<float>(p.Damage);
    // A rate of -150 on a base of 40 would give -20; the floor makes it 1.
    damage = std::max(1.0f, damageRate * firstDamage / 100.0f + firstDamage);
}

// Current health becomes the top of both bars, so this must follow ComputeStats, while health
// still equals the maximum. Called on a wounded hero, it would show a full bar.
void PlayerController::FillBars() {
    if (!playerVariables) return;
    for (auto* slider : {playerVariables->HealthSlider.Get(), playerVariables->DamageSlider.Get()}) {
        if (!slider) continue;
        slider->SetRange(slider->minValue, health);
        slider->SetValueWithoutNotify(health);
    }
}

// Runs for a fresh hero and again from WaveUpReset at a chapter change, so state that may be left
// over from earlier play has to be put back here. The order matters: rates, then stats, then the
// bars and ticks that are drawn from the stats.
void PlayerController::Initialize(int level) {
    Variables = playerVariables;
    if (!playerVariables) {
        engine::Log::Warning("{}: a hero without its PlayerVariables", Owner().Name());
        return;
    }
    const PlayeerSettings& p = playerVariables->PlayerSettings;
    const ItemSpecificEfects* items = nullptr;
    if (IsBattleTutorial()) {
        // The tutorial takes no skin, item or door bonus, so its attack speed comes from the
        // hero's settings alone.
        AnimatorSetFloat("AttackSpeed", std::max(kMinAttackSpeed, p.ExtraAttackSpeed + 1.0f));
    } else {
        SetSkin();
        items = Game() ? Game()->ItemSpecificEfects.Get() : nullptr;
        ComputeRates(items);
        SetAttackSpeedParameter(items);
        PlayInitializeSound();
        if (SquadManager* squad = Game() ? Game()->SquadManager.Get() : nullptr)
            circleAreaController = squad->CircleAreaController;
    }
    ComputeStats();
    speed = p.Speed;
    attackRadius = p.AttackDistance;
    damageRadius = p.DamageRadius;
    firstUltiPower = static_cast<float>(p.buffValue);
    // The cast drops the fraction: a rate of 25 on a base of 50 gives 62.5 and is kept as 62.
    ultiPower = static_cast<int>(ultiPowerRate * firstUltiPower / 100.0f + firstUltiPower);
    attackType = p.AttackType;
    HumanoidController::Initialize(level);
    FillBars();
    CreateHealthSegments();
    // A DamageStack routine stopped by Die or WaveUpReset never reaches the line that lowers this
    // flag. Left up, it would keep the trailing bar from ever catching up again.
    dmgStackOn = false;
    ClearBuffCounts();
    if (playerVariables->RunParticle) playerVariables->RunParticle->Stop();
    AnimatorSetFloat("Speed", 0.0f);
    // SkillCoolDown returns before lowering this flag in the battle tutorial, so it is lowered
    // here for both cases. A raised flag could make SetAnimation refuse the animations that the
    // calls below ask for.
    isUltiActive = false;
    timerValue = 0.0f;
    SkillDoneEvent();
    ResetMovement();
    if (playerVariables->UltiParticle) playerVariables->UltiParticle->Stop();
    ghostEffect = false;
    // A hero that left the squad as a ghost walks the ordinary ground again.
    if (auto* agent = Agent(); agent && agent->areaMask == kGhostAreaMask) agent->areaMask = kGroundAreaMask;
    // Must follow the reset of ghostEffect, because the routine ends itself as soon as it finds
    // the hero a ghost.
    RestartRoutine("CollisionDamage", CollisionDamage());
}

// Answers SetPortalBuffs by rebuilding rates and stats from the items and doors as they now stand.
// Boosts added by DamageEvent and SpeedEvent are lost and health is full again, but a running
// ultimate and the charge gathered so far are left alone. It relies on firstUltiPower from an
// earlier Initialize.
void PlayerController::ReCalcMapVariables() {
    Variables = playerVariables;
    if (!playerVariables) return;
    const ItemSpecificEfects* items = Game() ? Game()->ItemSpecificEfects.Get() : nullptr;
    ComputeRates(items);
    ComputeStats();
    speed = playerVariables->PlayerSettings.Speed;
    ultiPower = static_cast<int>(ultiPowerRate * firstUltiPower / 100.0f + firstUltiPower);
    FillBars();
    ghostEffect = false;
    SetAttackSpeedParameter(items);
    CreateHealthSegments();
}

void PlayerController::SetSkin() {
    auto& skins = playerVariables->CharacterSkins;
    if (skins.empty()) return;
    std::string kind(engine::EnumName(GetObjectType()));
    // Both forms share one skin choice: MushroomBig is looked up as Mushroom. A shortened name
    // that matches no type falls back to the hero's own type.
    if (kind.ends_with(kBigSuffix)) kind.resize(kind.size() - std::string_view(kBigSuffix).size());
    const SkinManager* skinManager = Game() ? Game()->SkinManager.Get() : nullptr;
    ObjectType smallKind = engine::EnumFromName<ObjectType>(kind).value_or(GetObjectType());
    skinValue = skinManager ? skinManager->GetAllSkin(smallKind) : 0;
    // A stored choice outside the list of skins falls back to the first one, which keeps the
    // indexing below in range.
    if (skinValue < 0 || skinValue >= static_cast<int>(skins.size())) skinValue = 0;
    // The materials are remembered on the first call alone. A later call may find a renderer
    // wearing something else, such as the hit colour, and would take that for the skin's own look.
    if (skinMaterials_.empty())
        for (auto& skin : skins)
            skinMaterials_.push_back(skin.MeshRenderer ? skin.MeshRenderer->material : nullptr);
    for (size_t i = 0; i < skins.size(); ++i) {
        CharacterSkins& skin = skins[i];
        skin.Selected = static_cast<int>(i) == skinValue;
        for (auto& part : skin.Skin)
            if (part) part->SetActive(skin.Selected);
        if (!skin.Selected) continue;
        firstMaterial = skinMaterials_[i];
        if (skin.MeshRenderer) {
            skin.MeshRenderer->material = firstMaterial;
            // The chosen skin's renderer and ultimate effect replace those in playerVariables, so
            // the code that uses them afterwards works on the visible body.
            playerVariables->MeshRenderer = skin.MeshRenderer;
        }
        playerVariables->UltiParticle = skin.UltiParticle;
    }
}

void PlayerController::DestroySegments() {
    for (auto& tick : segments)
        if (tick) engine::World::Current().Destroy(*tick);
    segments.clear();
}

void PlayerController::CreateHealthSegments() {
    // The old ticks go first, since this runs again at each chapter change and portal buff and
    // would otherwise pile up a second set.
    DestroySegments();
    if (!playerVariables) return;
    if (!playerVariables->segemet || !playerVariables->segementParent || health <= 0.0f) return;
    int count = static_cast<int>(std::floor(health / kHealthPerTick));
    // The ticks are spaced for the health the hero has now. With 250 health there are two, at 100
    // * 140 / 250 = 56 and at 112 units along the 140-unit bar.
    for (int i = 1; i <= count; ++i) {
        engine::SceneObject& tick = engine::World::Current().Instantiate(*playerVariables->segemet,
                                                                         playerVariables->segementParent.Get(), false);
        tick.SetActive(true);
        segments.emplace_back(tick);
        if (auto* rect = tick.GetComponent<engine::ui::RectTransform>())
            rect->anchoredPosition = {kHealthPerTick * static_cast<float>(i) * kBarWidth / health, kTickY};
    }
}

// --- registrations

void PlayerController::OnEnable() {
    // These four handlers last as long as the hero is enabled, whether or not a run is going;
    // GameStart adds those that matter only during play. Each registration needs its counterpart
    // in OnDisable or GameStop, or the event would still reach a hero that has left.
    HumanoidController::OnEnable();
    EventManager::RegisterEvent(EventTypes::ChapterUp, this, &PlayerController::WaveUpReset);
    EventManager::RegisterEvent(EventTypes::SetPortalBuffs, this, &PlayerController::ReCalcMapVariables);
    EventManager::RegisterEvent(EventTypes::CreatePlayer, this, &PlayerController::GiveBuffToNewPlayer);
    EventManager::RegisterEvent(EventTypes::PowerUp, this, &PlayerController::DamageEvent);
}

void PlayerController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::ChapterUp, this, &PlayerController::WaveUpReset);
    EventManager::UnregisterEvent(EventTypes::SetPortalBuffs, this, &PlayerController::ReCalcMapVariables);
    EventManager::UnregisterEvent(EventTypes::CreatePlayer, this, &PlayerController::GiveBuffToNewPlayer);
    EventManager::UnregisterEvent(EventTypes::PowerUp, this, &PlayerController::DamageEvent);
    HumanoidController::OnDisable();
}

void PlayerController::GameStart() {
    Variables = playerVariables;
    HumanoidController::GameStart();
    EventManager::RegisterEvent(EventTypes::NoMovement, this, &PlayerController::SelectTarget);
    EventManager::RegisterEvent(EventTypes::Win, this, &PlayerController::LevelUp);
    EventManager::RegisterEvent(EventTypes::Healing, this, &PlayerController::HealEvent);
    EventManager::RegisterEvent(EventTypes::ManaBuff, this, &PlayerController::ManaBuff);
    EventManager::RegisterEvent(EventTypes::SpeedUp, this, &PlayerController::SpeedEvent);
    // This opens the gate in UltiCheck: until it is set, the charge stands still.
    skillActive = true;
}

void PlayerController::GameStop() {
    HumanoidController::GameStop();
    EventManager::UnregisterEvent(EventTypes::NoMovement, this, &PlayerController::SelectTarget);
    EventManager::UnregisterEvent(EventTypes::Win, this, &PlayerController::LevelUp);
    EventManager::UnregisterEvent(EventTypes::Healing, this, &PlayerController::HealEvent);
    EventManager::UnregisterEvent(EventTypes::ManaBuff, this, &PlayerController::ManaBuff);
    EventManager::UnregisterEvent(EventTypes::SpeedUp, this, &PlayerController::SpeedEvent);
    // The charge pauses rather than resets: timerValue is kept, and UltiCheck goes on from it
    // after the next GameStart.
    skillActive = false;
}

// --- movement and targets

bool PlayerController::UltimateHolds() const {
    // True while an ultimate runs that the settings do not allow on the move. SetAnimation,
    // Movement and LookAtTarget all give way to it, so such a hero stands still, keeps its clip
    // and does not turn.
    return isUltiActive && playerVariables && !playerVariables->PlayerSettings.CanSkillActiveWhileRunning;
}

void PlayerController::SetAnimation(const std::string& name) {
    if (UltimateHolds()) return;
    HumanoidController::SetAnimation(name);
}

void PlayerController::Movement(glm::vec3 target) {
    if (UltimateHolds()) return;
    glm::vec3 goal{target.x, Owner().Position().y, target.z};
    glm::vec3 flat = goal - Owner().Position();
    flat.y = 0.0f;
    // The speed grows with the distance to the goal, so stragglers hurry and heroes near their
    // place slow down: 2 units away with a speed of 3 asks for 6.
    SetSpeed(glm::length(flat) * speed);
    if (!AgentCanMove()) {
        engine::Log::Warning("{}: the navigation agent is not on the navigation mesh or is disabled", Owner().Name());
    } else {
        bool insideCircle = circleAreaController && glm::distance(goal, circleAreaController->Owner().Position()) <
                                                        circleAreaController->radius;
        // Outside the tutorial a goal beyond the squad circle is not passed on, and the agent
        // keeps the destination it had. The animation is still updated below.
        if (IsBattleTutorial() || insideCircle) Variables->NavigationAgent->SetDestination(goal);
        // Called on the change from another state only, so that a repeated movement command does
        // not restart the walk.
        if (stateType != CharacterSituationType::Movement) ResetMovement();
    }
    UpdateAnimation();
}

void PlayerController::UpdateAnimation() {
    if (!playerVariables) return;
    float reference =
        IsBattleTutorial() ? kTutorialReferenceSpeed : (circleAreaController ? circleAreaController->speed : 0.0f);
    float agentSpeed = Variables->NavigationAgent ? Variables->NavigationAgent->speed : 0.0f;
    CharacterEffect* run = playerVariables->RunParticle.Get();
    // The value is 0 for standing and rises to 2 for the fastest blend. Against a reference of 5,
    // an agent speed of 0.1 gives 0, 3 gives 1, 5.5 gives 2 without the run effect and 7 gives 2
    // with it. A gap of exactly 1 fits no branch and keeps the last value.
    if (agentSpeed < kIdleAgentSpeed) {
        animationValue = 0.0f;
        if (run) run->Stop();
    } else if (std::abs(reference - agentSpeed) > 1.0f) {
        if (reference > agentSpeed) {
            animationValue = 1.0f;
            if (run) run->Stop();
        } else if (!run || !run->IsPlaying()) {
            animationValue = 2.0f;
            if (run) run->Play();
        }
    } else if (reference != 0.0f && std::abs(reference - agentSpeed) < 1.0f) {
        animationValue = 2.0f;
        if (run) run->Stop();
    }
    // The tween belongs to this hero, so that it dies with it.
    engine::Tweens::To<float>(
        engine::Ref<engine::Object>(this), [this] { return animationChangeValue; },
        [this](const float& value) {
            // The value reached is stored as well as sent to the animator, so the next tween
            // starts from where this one had got to and the blend does not jump.
            animationChangeValue = value;
            AnimatorSetFloat("Speed", value);
        },
        animationValue, kAnimationBlendSeconds);
}

// Runs on NoMovement, when the squad rests. If no enemy is found, targetEnemy stays as it was; it
// is cleared only for a hero that stands outside the squad circle.
void PlayerController::SelectTarget() {
    engine::SceneObject* closest = nullptr;
    glm::vec3 centre{0.0f};
    float reach = 0.0f;
    if (IsBattleTutorial()) {
        auto* squad = engine::World::Current().FindObjectOfType<TutorialSquad>();
        if (!squad || !squad->circle) return;
        closest = RawPointer(squad->GetClosestEnemy(Owner()));
        centre = squad->circle->Position();
        reach = kTutorialCircleRadius;
        if (!closest) return;
        if (glm::distance(Owner().Position(), centre) > reach) return;
    } else {
        SquadManager* squad = Game() ? Game()->SquadManager.Get() : nullptr;
        if (!squad) return;
        closest = RawPointer(squad->GetClosestEnemy(Owner()));
        if (!closest) return;
        if (circleAreaController && glm::distance(Owner().Position(), circleAreaController->Owner().Position()) >
                                        circleAreaController->radius) {
            // A member thrown or pushed out of the ring while the stick rests would stand idle there
            // for as long as the fight inside lasts: it walks back in and picks its foe from there.
            // A shadow spins where its mushroom put it.
            targetEnemy = nullptr;
            // Membership is tested because a shadow has this handler too without being listed in
            // the squad, and must not be walked back to the centre.
            if (std::ranges::any_of(squad->Players, [this](const auto& member) { return member.Get() == this; }))
                Movement(circleAreaController->Owner().Position());
            return;
        }
    }
    targetEnemy = closest->GetComponent<EnemyController>();
    CheckAttackDistance(closest->Position());
}

void PlayerController::Attack() {
    HumanoidController::Attack();
    if (targetEnemy) LookAtTarget(&targetEnemy->Owner());
}

void PlayerController::LookAtTarget(engine::SceneObject* target) {
    if (UltimateHolds()) return;
    HumanoidController::LookAtTarget(target);
}

// --- the melee hit

HitRoll PlayerController::RollMeleeHit(int r) const {
    // During the ultimate a melee hit uses ultiPower in place of damage; the steps below treat
    // both alike.
    float d = isUltiActive ? static_cast<float>(ultiPower) : damage;
    if (IsBattleTutorial()) return {d, false};
    const ItemSpecificEfects* items = Game() ? Game()->ItemSpecificEfects.Get() : nullptr;
    if (!items) return {d, false};
    // Berserker comes before the critical step, so a critical hit builds on the already raised
    // damage.
    d = DamageRules::Berserk(d, items->berserkerActive, health, maxHeath);
    return DamageRules::Critical(d, items->CappedCritChance, r);
}

void PlayerController::ApplyAttackEvent() {
    MeleeHit();
}

void PlayerController::MeleeHit() {
    // The list holds the enemies struck by this one swing. It is emptied at the start so that the
    // last swing's victims can be hit again.
    targets.clear();
    EnemyManager* registry = IsBattleTutorial() ? engine::World::Current().FindObjectOfType<EnemyManager>()
                                                : (Game() ? Game()->EnemyManager.Get() : nullptr);
    if (!registry || !Variables) return;
    for (auto& point : Variables->AttackPositions) {
        if (!point) continue;
        EnemyController* enemy = RawPointer(registry->GetClosestEnemy(*point));
        // Two attack positions can have the same nearest enemy, which is struck once. The second
        // position then hits nobody; it does not look for the next nearest.
        if (!enemy || std::ranges::any_of(targets, [&](const auto& t) { return t.Get() == enemy; })) continue;
        if (glm::distance(enemy->Owner().Position(), point->Position()) > damageRadius) continue;
        targets.emplace_back(enemy);
        // Each enemy gets a roll of its own, so one swing can mix critical and plain hits.
        HitRoll hit = RollMeleeHit(DamageRules::DrawRoll());
        if (hit.critical) {
            // No check for null is needed: RollMeleeHit returns a plain hit when there is no game
            // or no item pool, so a critical one proves that both exist.
            const ItemSpecificEfects* items = Game()->ItemSpecificEfects.Get();
            Healing(DamageRules::LifeSteal(hit.damage, items->CappedLifeStealRate));
        }
        enemy->ReceiveDamage(hit.damage, attackType, 0.0f, 0, hit.critical);
    }
}

// --- damage intake

bool PlayerController::TakesNoHit() const {
    GameManager* game = Game();
    // A hero cannot be hurt until a portal has been selected, nor while it is a ghost. With no
    // game manager only the ghost state counts.
    return (game && !game->IsSelectedPortal) || ghostEffect;
}

void PlayerController::ShowDodge() {
    ObjectPool* pool = Game() ? Game()->ObjectPool.Get() : nullptr;
    engine::SceneObject* text =
        pool ? pool->SpawnFromPool(ObjectType::DamageTest, Owner().Position() + glm::vec3(0.0f, kDodgeTextHeight, 0.0f),
                                   glm::vec3(0.0f))
             : nullptr;
    DamageText* label = text ? text->GetComponent<DamageText>() : nullptr;
    if (!label) return; // the dodge still counts; only the text is missing
    const bool turkish = TextViewBase::CurrentLanguage() == TextViewBase::kTurkish;
    label->Initialize(false, turkish ? "Iska" : "Dodge", kDodgeTextColor);
}

void PlayerController::ReceiveDamage(float value, rw::AttackType type, float duration, int burnValue, bool critic) {
    if (!playerVariables) return;
    // Several hits can arrive in one frame, for example from the loop in CollisionDamage, and
    // those after the deadly one must not touch a hero whose life has ended.
    if (!IsAlive() || LifeEnded()) return;
    if (!IsBattleTutorial()) {
        if (TakesNoHit()) return;
        const ItemSpecificEfects* items = Game() ? Game()->ItemSpecificEfects.Get() : nullptr;
        float dodgeChance = items ? items->CappedDodgeChance : 0.0f;
        if (dodgeChance >= static_cast<float>(DamageRules::DrawRoll())) {
            ShowDodge();
            return;
        }
        // Negative armour counts as 0, so it never makes a hit stronger than it was dealt.
        float armour = std::max(0.0f, items ? items->CappedArmorRadius : 0.0f);
        if (!IsGameRunning()) return;
        // Armour is a percentage and the result loses its fraction: a hit of 15 against an armour
        // of 30 is 10.5 and costs 10 health. A hit of 1 against an armour of 10 costs nothing, yet
        // still flashes.
        value = static_cast<float>(static_cast<int>((100.0f - armour) * value / 100.0f));
    }
    health -= value;
    // The battle tutorial cannot be lost: its steps wait on the heroes it stages.
    if (IsBattleTutorial()) health = std::max(health, kTutorialHealthFloor);
    if (health <= 0.0f) {
        Die();
        // The items' death effect comes after Die, when the death has already been announced to
        // its listeners.
        if (!IsBattleTutorial() && Game() && Game()->ItemSpecificEfects) Game()->ItemSpecificEfects->DeathEffect();
        return; // a killing hit shows no flash and no trailing bar
    }
    // The effect hooks of the character base are empty for heroes.
    (void)type, (void)duration, (void)burnValue, (void)critic;
    if (playerVariables->HealthSlider) playerVariables->HealthSlider->SetValueWithoutNotify(health);
    if (!ghostEffect) ShowMaterial(playerVariables->HitColor);
    bool active = Owner().ActiveInHierarchy();
    // One trailing-bar routine serves all hits that land during its wait. Two hits of 10 on 100
    // health within that second let the bar slide once, to 80.
    if (!dmgStackOn && active) StartRoutine("DamageStack", DamageStack());
    // An earlier flash is cut off first; otherwise its end would take the hit colour away too soon
    // after this hit.
    StopRoutine("DelayRoutine");
    if (active && !ghostEffect) StartRoutine("DelayRoutine", DelayRoutine());
    EventManager::InvokeEvent(EventTypes::RecieveDamage);
}

engine::Routine PlayerController::DamageStack() {
    dmgStackOn = true;
    co_await engine::Wait(kDamageBarDelay);
    if (engine::ui::Slider* bar = playerVariables->DamageSlider.Get()) {
        // Health is read after the wait, not when the hit landed, so the bar moves to the latest
        // value.
        engine::Tweens::To<float>(
            engine::Ref<engine::Object>(bar), [bar] { return bar->Value(); },
            [bar](const float& value) { bar->SetValueWithoutNotify(value); }, health, kDamageBarSeconds)
            .SetOwner(engine::Ref<engine::Object>(this));
    }
    // Lowered when the tween starts, not when it ends, so a hit during the slide can already begin
    // the next wait.
    dmgStackOn = false;
}

engine::Routine PlayerController::DelayRoutine() {
    co_await engine::Wait(kHitFlashSeconds);
    ShowMaterial(firstMaterial);
}

engine::Routine PlayerController::CollisionDamage() {
    if (IsBattleTutorial()) co_return;
    while (!ghostEffect) {
        EnemyManager* registry = Game() ? Game()->EnemyManager.Get() : nullptr;
        // Touching an enemy hurts only while the hero is in its movement state; one that stands
        // and fights takes no contact damage.
        if (IsGameRunning() && stateType == CharacterSituationType::Movement && registry) {
            glm::vec3 here = Owner().Position();
            for (const auto& entry : registry->GetEnemiesInArea(here, kContactRadius))
                if (EnemyController* enemy = RawPointer(entry);
                    enemy && glm::distance(enemy->Owner().Position(), here) < kContactRadius)
                    ReceiveDamage(static_cast<float>(enemy->GetCollisionDamage()), rw::AttackType::Default, 0.0f, 0,
                                  false);
        }
        co_await engine::Wait(kContactInterval);
    }
}

// --- healing

void PlayerController::HealEvent(EventArgs& args) {
    if (auto* heal = dynamic_cast<IntBoolArgs*>(&args)) Healing(heal->value, heal->isActive);
}

void PlayerController::Healing(float value, bool isParticleActive) {
    if (!playerVariables) return;
    // A hero at full health returns before the effect is played, so a heal that would change
    // nothing stays invisible.
    if (!IsAlive() || health == maxHeath) return;
    if (isParticleActive && playerVariables->HealingParticle) playerVariables->HealingParticle->Play();
    health = std::min(health + value, maxHeath);
    if (playerVariables->HealthSlider) playerVariables->HealthSlider->SetValueWithoutNotify(health);
}

// The life-steal form: besides healing it feeds the achievement total, though not in the battle
// tutorial or on an event map.
void PlayerController::Healing(int value) {
    if (value <= 0 || !IsAlive()) return;
    health = std::min(health + static_cast<float>(value), maxHeath);
    if (IsBattleTutorial() || !Game()) return;
    const StatsManager* stats = Game()->StatsManager.Get();
    if (stats && stats->isEventMap) return;
    if (AchievementManager* achievements = Game()->AchievementManager.Get()) achievements->totalLifeSteal += value;
}

// --- buffs

void PlayerController::DamageEvent(EventArgs& args) {
    auto* power = dynamic_cast<IntArgs*>(&args);
    if (!power) return;
    float v = static_cast<float>(power->value);
    ultiPowerRate += v;
    damageRate += v;
    // Worked out anew from the base damage, so boosts add up instead of compounding, and a
    // negative event undoes an equal positive one. With a base of 40 and a rate of 25, a boost of
    // 20 raises 50 to 58, and -20 brings it back to 50.
    damage = firstDamage + firstDamage * damageRate / 100.0f;
    ultiPower = static_cast<int>(firstUltiPower + firstUltiPower * ultiPowerRate / 100.0f);
    if (power->value >= 1)
        DamageBuff();
    else
        DamageDebuff();
}

void PlayerController::DamageBuff() {
    if (!playerVariables) return;
    // The count tracks overlapping boosts, so that the effect goes out with the last of them and
    // not with the first that ends.
    ++damageCount;
    if (playerVariables->PowerParticle) playerVariables->PowerParticle->Play();
}

void PlayerController::DamageDebuff() {
    if (!playerVariables) return;
    if (damageCount <= 0) return; // a take-back never drives the count below zero
    if (--damageCount == 0 && playerVariables->PowerParticle) playerVariables->PowerParticle->Stop();
}

void PlayerController::SpeedEvent(EventArgs& args) {
    if (!playerVariables) return;
    auto* boost = dynamic_cast<IntArgs*>(&args);
    if (!boost) return;
    if (engine::Animator* animator = FindAnimator()) {
        // The boost is added to the animator's current value and taken back the same way. With an
        // extra of 0.5, a boost of 20 adds 0.3 and one of -20 removes it.
        float extra = playerVariables->PlayerSettings.ExtraAttackSpeed;
        animator->SetFloat("AttackSpeed", animator->GetFloat("AttackSpeed") +
                                              (extra + 1.0f) * static_cast<float>(boost->value) / 100.0f);
    }
    if (boost->value >= 1)
        SpeedBuff();
    else
        SpeedDebuff();
}

void PlayerController::SpeedBuff() {
    if (!playerVariables) return;
    ++speedCount;
    if (playerVariables->SpeedParticle) playerVariables->SpeedParticle->Play();
}

void PlayerController::SpeedDebuff() {
    if (!playerVariables) return;
    if (speedCount <= 0) return;
    if (--speedCount == 0 && playerVariables->SpeedParticle) playerVariables->SpeedParticle->Stop();
}

void PlayerController::ClearBuffCounts() {
    if (!playerVariables) return;
    // With the counts at 0, the take-back of a boost from before the reset is ignored by the
    // debuff methods.
    damageCount = 0;
    speedCount = 0;
    if (playerVariables->PowerParticle) playerVariables->PowerParticle->Stop();
    if (playerVariables->SpeedParticle) playerVariables->SpeedParticle->Stop();
}

// --- the ultimate: charge, start and end

void PlayerController::SkillCoolDown() {
    if (IsBattleTutorial()) return;
    isUltiActive = false;
    // Restarting drops any charge in progress, so one UltiCheck runs per hero however often this
    // is called.
    RestartRoutine("UltiCheck", UltiCheck());
}

engine::Routine PlayerController::UltiCheck() {
    // The charge is a member and not a local because ManaBuff and LevelUp change it while this
    // routine sleeps between frames.
    timerValue = 0.0f;
    if (playerVariables && playerVariables->ManaSlider) playerVariables->ManaSlider->SetValueWithoutNotify(0.0f);
    // Charging waits for the portal choice, the same condition that shields the hero from hits.
    while (Game() && !Game()->IsSelectedPortal)
        co_await engine::NextFrame();
    // An ultimate that needs no charge would start, end and start again within one call.
    if (ultiTimer <= 0.0f) co_await engine::NextFrame();
    while (true) {
        if (timerValue >= ultiTimer) {
            SkillCanStart();
            co_return;
        }
        if (skillActive) {
            timerValue += engine::World::Current().Time().deltaTime;
            // The slider takes the share of the cooldown: 5 of 20 seconds shows as 0.25.
            if (playerVariables && playerVariables->ManaSlider)
                playerVariables->ManaSlider->SetValueWithoutNotify(timerValue / ultiTimer);
        }
        co_await engine::NextFrame();
    }
}

void PlayerController::SkillCanStart() {
    // A hero that may run during its ultimate starts it at once. Any other waits in SkillRoutine
    // until it attacks, because UltimateHolds would otherwise root it in the middle of a walk.
    if (playerVariables && playerVariables->PlayerSettings.CanSkillActiveWhileRunning) {
        SkillActive();
        return;
    }
    RestartRoutine("SkillRoutine", SkillRoutine());
}

engine::Routine PlayerController::SkillRoutine() {
    while (stateType != CharacterSituationType::Attack)
        co_await engine::NextFrame();
    SkillActive();
}

void PlayerController::SkillActive() {
    // The clip must be asked for before the flag goes up: with isUltiActive set, SetAnimation
    // would refuse it for a hero that UltimateHolds applies to.
    SetAnimation("Skill");
    isUltiActive = true;
}

void PlayerController::ManaBuff() {
    if (isUltiActive) return;
    const Level2CharacterCards* upgrades = Game() ? Game()->Level2CharacterCards.Get() : nullptr;
    float refill = upgrades ? upgrades->Healer_ManaCount : 0.0f;
    // The refill stops at the full charge, so nothing carries over to the next one: 18 of 20
    // seconds plus 5 gives 20.
    timerValue = std::min(ultiTimer, timerValue + refill);
}

void PlayerController::SkillDoneEvent() {
    // The cooldown comes first because it lowers isUltiActive; while that is up, the animation and
    // turning asked for by TakeUpStateAgain could be refused.
    SkillCoolDown();
    TakeUpStateAgain();
}

void PlayerController::TakeUpStateAgain() {
    if (stateType == CharacterSituationType::Movement) {
        ResetMovement();
    } else if (stateType == CharacterSituationType::Attack) {
        // The state is set back so that Attack begins as it does for a hero coming from a walk.
        stateType = CharacterSituationType::Movement;
        Attack();
    }
}

// --- sounds

void PlayerController::PlaySettingsClip(const AssetRef& clip) {
    if (IsBattleTutorial() || !playerVariables) return;
    if (GameManager* game = Game(); game && game->AudioManager) game->AudioManager->PlaySoundEffect(clip);
}

void PlayerController::PlayInitializeSound() {
    PlaySettingsClip(playerVariables->PlayerSettings.InitializeSound);
}
void PlayerController::PlayAttackStartSound() {
    PlaySettingsClip(playerVariables->PlayerSettings.AttackStartSound);
}
void PlayerController::PlayUltiSound() {
    PlaySettingsClip(playerVariables->PlayerSettings.UltiSound);
}
void PlayerController::PlayAttackEndSound() {
    PlaySettingsClip(playerVariables->PlayerSettings.AttackEndSound);
}
void PlayerController::PlayDeadSound() {
    PlaySettingsClip(playerVariables->PlayerSettings.DeadSound);
}

// --- death and chapters

void PlayerController::CheckDie(EventArgs& args) {
    auto* dead = dynamic_cast<SceneObjectArgs*>(&args);
    // PlayerDead carries the object that died, and a hero acts on its own death alone.
    if (dead && dead->sceneObject.Get() == &Owner()) BaseDeath();
}

void PlayerController::Die() {
    // A second deadly hit finds the life already ended and goes no further, so the sound and the
    // events come once per death.
    if (!EndLife()) return;
    DestroySegments();
    if (!IsBattleTutorial()) PlayDeadSound();
    EventManager::InvokeEvent(EventTypes::PlayerDead, SceneObjectArgs(engine::Ref<engine::SceneObject>(Owner())));
    EventManager::InvokeEvent(EventTypes::DamageFlash);
    StopRoutine("CollisionDamage");
    StopRoutine("DamageStack");
    BaseDeath(); // already done when the squad's PlayerDead reached this hero's CheckDie
}

void PlayerController::LevelUp() {
    if (!playerVariables) return;
    // A running ultimate keeps its timer on a win; a charge still under way starts over from
    // empty.
    if (!isUltiActive) {
        timerValue = 0.0f;
        if (playerVariables->ManaSlider) playerVariables->ManaSlider->SetValueWithoutNotify(0.0f);
    }
    stateType = CharacterSituationType::Movement;
    AnimatorSetFloat("Speed", 0.0f);
    SetAnimation("Movement");
    if (playerVariables->RunParticle) playerVariables->RunParticle->Stop();
    // This also takes LevelUp off the Win event while that event is being handled. The handlers
    // return with the next GameStart.
    GameStop();
}

void PlayerController::WaveUpReset() {
    // A summon pooled earlier in the same chapter change must stay asleep.
    if (!Owner().ActiveInHierarchy()) return;
    // Old tweens and routines must go before Initialize, which starts the new contact-damage and
    // charge routines; stopping them afterwards would kill those too.
    engine::Tweens::Kill(Owner());
    StopAllRoutines();
    SkillDoneEvent();
    // Initialize calls SkillDoneEvent once more. The second call restarts the charge routine begun
    // above, so a single one is left running.
    Initialize(0);
    ClearSpeedParticle();
}

void PlayerController::ClearSpeedParticle() {
    if (!playerVariables) return;
    if (playerVariables->SpeedParticle) playerVariables->SpeedParticle->Stop();
}

} // namespace rw
