// The skill base: portal bonus, skill power, the max-level check and the shared hit helpers.
#include "battlefield/skills/BaseSkillController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/draft/CardManager.h"
#include "characters/draft/InGameSaveableCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/events/PortalArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "core/presentation/AudioManager.h"
#include "engine/scene/World.h"
#include "menus/economy/StatsManager.h"
#include "menus/missions/MissionManager.h"

#include <cmath>

namespace rw {

// Gives skills their shared state and helpers. Portal events store a bonus, which is added to the
// items' skill power only when the rate is recalculated, so a new bonus counts from the next
// recalculation on. Level checks run a frame late and call MaxLevel for a card at its top level.
// The helpers look managers up on each call and fall back to null, zero, false or an empty list
// without them, so skills can call them before the game is fully set up.
void BaseSkillController::ResetExtraValue() {
    portalDamage = 0.0f;
}

// Every portal first clears the old bonus, and only a Purple one sets a new one, cut to a whole
// number: 12.7 is stored as 12. The reference cast throws on arguments of another type, so this
// handler belongs on the Portal event alone.
void BaseSkillController::SetExtraPortalValue(EventArgs& args) {
    auto& portal = dynamic_cast<PortalArgs&>(args);
    portalDamage = 0.0f;
    if (portal.type == MapType::Purple) portalDamage = std::trunc(portal.value);
}

// Each registration here has its match in OnDisable; a handler added to one must be added to the
// other, or it stays registered after the skill is switched off.
void BaseSkillController::OnEnable() {
    EventManager::RegisterEvent(EventTypes::CreateSkill, this, &BaseSkillController::CheckSkillEvent);
    EventManager::RegisterEvent(EventTypes::Portal, this, &BaseSkillController::SetExtraPortalValue);
    EventManager::RegisterEvent(EventTypes::SetPortalBuffs, this, &BaseSkillController::ReCalcPortalBuffs);
    EventManager::RegisterEvent(EventTypes::ResetSave, this, &BaseSkillController::ResetPortalBonus);
}

void BaseSkillController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::CreateSkill, this, &BaseSkillController::CheckSkillEvent);
    EventManager::UnregisterEvent(EventTypes::Portal, this, &BaseSkillController::SetExtraPortalValue);
    EventManager::UnregisterEvent(EventTypes::SetPortalBuffs, this, &BaseSkillController::ReCalcPortalBuffs);
    EventManager::UnregisterEvent(EventTypes::ResetSave, this, &BaseSkillController::ResetPortalBonus);
}

void BaseSkillController::Start() {
    maxActive = false;
    // The event map is a run of its own: a Purple bonus of the last battle does not reach it.
    GameManager* game = Game();
    if (game && game->StatsManager && game->StatsManager->isEventMap) ResetExtraValue();
    // Comes after the event map's reset, so that the rate is not built from the old bonus.
    ReCalcPortalBuffs();
    // A level already held at start may switch on the max-level effect but does not count towards
    // missions.
    CheckMaxLevel(Type, false);
}

// For levels gained during play: they count towards missions unless the draft is replaying saved
// picks.
void BaseSkillController::CheckMaxLevel(ObjectType type) {
    CheckMaxLevel(type, !IsReplay());
}

void BaseSkillController::CheckMaxLevel(ObjectType type, bool counts) {
    StartRoutine("DelayRoutine", DelayRoutine(type, counts));
}

// Both parts are percentages and simply add up: skill power 20 and a portal bonus of 15 give a
// rate of 35.
void BaseSkillController::ReCalcPortalBuffs() {
    GameManager* game = Game();
    float power = game && game->ItemSpecificEfects ? game->ItemSpecificEfects->CappedSkillPower : 0.0f;
    extraDamageRate = power + portalDamage;
}

void BaseSkillController::ResetPortalBonus() {
    ResetExtraValue();
    ReCalcPortalBuffs();
}

engine::Routine BaseSkillController::DelayRoutine(ObjectType type, bool counts) {
    // One frame, so that the draft has counted the new level whichever handler ran first.
    co_await engine::NextFrame();
    // Looked up after the wait, since the managers may have changed during that frame.
    GameManager* game = Game();
    if (!game || !game->CardManager || !game->CardManager->Cards) co_return;
    const CardManager& draft = *game->CardManager;
    for (const MySkill& pick : draft.Cards->MySkills) {
        const SquadCardSettings* card = draft.FindSquadCard(pick.SquadSettings);
        // Only a pick of this type standing exactly at its card's top level passes.
        if (!card || card->SquadCardType != type || pick.Level != card->MaxLevel) continue;
        MaxLevel();
        // The flag keeps a repeated check from counting the same skill twice, while MaxLevel above
        // is still called each time.
        if (counts && !maxLevelCounted && game->MissionManager) {
            game->MissionManager->skillMaxLvlCount += 1;
            maxLevelCounted = true;
        }
    }
}

// Only the bonus is cut to a whole number before it is added. With kPercent at 100, damage 15 and
// rate 25 give a bonus of 3.75, cut to 3, and a result of 18.
float BaseSkillController::SkillDamage(int damage, float rate) {
    return static_cast<float>(damage + static_cast<int>(std::trunc(rate * static_cast<float>(damage) / kPercent)));
}

// Indexes outside the list are drawn to its nearest end: for 5, 4, 3, index -1 gives 5, index 1
// gives 4 and index 7 gives 3. An empty list gives 0.
float BaseSkillController::LevelEntry(const std::vector<float>& timers, int index) {
    if (timers.empty()) return 0.0f;
    if (index < 0) index = 0;
    size_t i = static_cast<size_t>(index);
    return i < timers.size() ? timers[i] : timers.back();
}

// Dividing by the negative turns a speed gain into a cut: with kPercent at 100, 10 seconds at 20
// percent become 8, and at 100 percent nothing is left.
float BaseSkillController::Shortened(float seconds, float speedPercent) {
    return seconds + seconds * speedPercent / -kPercent;
}

// The arguments must be PoolTypeArgs; the reference cast throws on anything else.
bool BaseSkillController::IsOwnGrant(EventArgs& args, ObjectType card) {
    return dynamic_cast<PoolTypeArgs&>(args).type == card;
}

bool BaseSkillController::IsReplay() {
    GameManager* game = Game();
    return game && game->CardManager && game->CardManager->Cards && game->CardManager->Cards->replaying;
}

void BaseSkillController::PlaySound(const AssetRef& clip) const {
    GameManager* game = Game();
    if (game && game->AudioManager) game->AudioManager->PlaySoundEffect(clip);
}

GameManager* BaseSkillController::Game() {
    return GameManager::Instance.Get();
}

EnemyManager* BaseSkillController::Enemies() {
    GameManager* game = Game();
    return game ? game->EnemyManager.Get() : nullptr;
}

ObjectPool* BaseSkillController::Pool() {
    GameManager* game = Game();
    return game ? game->ObjectPool.Get() : nullptr;
}

bool BaseSkillController::IsRunning() {
    GameManager* game = Game();
    return game && game->isGameStart;
}

// Stricter than IsRunning: the run must be going and a portal must have been chosen.
bool BaseSkillController::IsRunningInChapter() {
    GameManager* game = Game();
    return game && game->isGameStart && game->IsSelectedPortal;
}

float BaseSkillController::CappedSpeed() {
    GameManager* game = Game();
    return game && game->ItemSpecificEfects ? game->ItemSpecificEfects->CappedSkillSpeed : 0.0f;
}

float BaseSkillController::UncappedSpeed() {
    GameManager* game = Game();
    return game && game->ItemSpecificEfects ? game->ItemSpecificEfects->SkillSpeed : 0.0f;
}

float BaseSkillController::DeltaTime() {
    return engine::World::Current().Time().deltaTime;
}

// Null and dead entries are removed, but the result is a snapshot: an enemy in it can die while
// the caller works through it, so life has to be checked again before each hit.
std::vector<EnemyController*> BaseSkillController::LivingEnemiesInArea(const glm::vec3& point, float radius) {
    EnemyManager* registry = Enemies();
    if (!registry) return {};
    std::vector<EnemyController*> found = registry->GetEnemiesInArea(point, radius);
    std::erase_if(found, [](EnemyController* enemy) { return !enemy || !enemy->IsAlive(); });
    return found;
}

void BaseSkillController::DamageArea(const glm::vec3& point, float radius, float value, AttackType type,
                                     float duration) {
    // Checked handles: a hit may end the chapter and clear the rest of the list meanwhile.
    std::vector<engine::Ref<EnemyController>> targets;
    // All handles are made before the first hit, while the raw pointers are still fresh.
    for (EnemyController* enemy : LivingEnemiesInArea(point, radius))
        targets.emplace_back(enemy);
    for (const engine::Ref<EnemyController>& enemy : targets)
        Damage(enemy.Get(), value, type, duration);
}

void BaseSkillController::Damage(EnemyController* enemy, float value, AttackType type, float duration) {
    // An earlier hit of the same loop may have killed it (a boss's death ends the chapter).
    if (!enemy || !enemy->IsAlive()) return;
    // The projectiles pass their critic flag in the last place, so damage dealt through here is
    // never critical.
    enemy->ReceiveDamage(value, type, duration, 0, false);
}

} // namespace rw
