// Membership, merging, formation, regeneration and the proximity queries of the squad.
#include "characters/squad/SquadManager.h"

#include "characters/draft/CardManager.h"
#include "characters/draft/InGameSaveableCards.h"
#include "characters/heroes/PlayerController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/DistanceJobManager.h"
#include "core/events/EventManager.h"
#include "core/events/IntBoolArgs.h"
#include "core/events/PoolTypeArgs.h"
#include "core/events/PortalArgs.h"
#include "core/events/SceneObjectArgs.h"
#include "core/events/Vector2Args.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "menus/economy/StatsManager.h"
#include "menus/statistics/AchievementManager.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

namespace rw {
namespace {

// Squared lengths below this count as zero.
constexpr float kZeroSquared = 1e-10f;
constexpr std::string_view kBigSuffix = "Big";

GameManager* Game() {
    return GameManager::Instance.Get();
}

ItemSpecificEfects* Items() {
    GameManager* game = Game();
    return game ? game->ItemSpecificEfects.Get() : nullptr;
}

InGameSaveableCards* SavedPicks() {
    GameManager* game = Game();
    return game && game->CardManager ? game->CardManager->Cards.Get() : nullptr;
}

// Big and small kinds differ only by the end of the enumerator's name, so renaming an ObjectType
// value can change how its heroes are counted and merged.
bool IsBigKind(ObjectType kind) {
    return engine::EnumName(kind).ends_with(kBigSuffix);
}

// Entry i of the result belongs to item i, which lets callers map a distance index back to its
// member. The items must not be null, as each one is dereferenced.
template <class T> std::vector<const engine::SceneObject*> PositionsOf(const std::vector<T*>& items) {
    std::vector<const engine::SceneObject*> transforms;
    transforms.reserve(items.size());
    for (const T* item : items)
        transforms.push_back(&item->Owner());
    return transforms;
}

} // namespace

// These six stay registered for as long as the component is enabled. Input and enemy events are
// handled apart, in ResumeGame and PauseGame, so joins and deaths are still heard during a pause.
void SquadManager::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Resume, this, &SquadManager::ResumeGame);
    EventManager::RegisterEvent(EventTypes::Pause, this, &SquadManager::PauseGame);
    EventManager::RegisterEvent(EventTypes::CreatePlayer, this, &SquadManager::AddPlayer);
    EventManager::RegisterEvent(EventTypes::PlayerDead, this, &SquadManager::RemovePlayer);
    EventManager::RegisterEvent(EventTypes::ChapterUp, this, &SquadManager::ResetChapterUp);
    EventManager::RegisterEvent(EventTypes::Portal, this, &SquadManager::SetExtraPortalValue);
}

void SquadManager::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Resume, this, &SquadManager::ResumeGame);
    EventManager::UnregisterEvent(EventTypes::Pause, this, &SquadManager::PauseGame);
    EventManager::UnregisterEvent(EventTypes::CreatePlayer, this, &SquadManager::AddPlayer);
    EventManager::UnregisterEvent(EventTypes::PlayerDead, this, &SquadManager::RemovePlayer);
    EventManager::UnregisterEvent(EventTypes::ChapterUp, this, &SquadManager::ResetChapterUp);
    EventManager::UnregisterEvent(EventTypes::Portal, this, &SquadManager::SetExtraPortalValue);
    // Drops the four events that ResumeGame registers, which the lines above do not cover.
    PauseGame();
}

void SquadManager::ResumeGame() {
    PauseGame(); // so that a second Resume registers nothing twice
    EventManager::RegisterEvent(EventTypes::OnInputHold, this, &SquadManager::Movement);
    EventManager::RegisterEvent(EventTypes::AddEnemy, this, &SquadManager::AddEnemy);
    EventManager::RegisterEvent(EventTypes::RemoveEnemy, this, &SquadManager::RemoveEnemy);
    EventManager::RegisterEvent(EventTypes::NoInput, this, &SquadManager::Movement);
    // RemoveEnemy is not heard during a pause, so an enemy that fell meanwhile would stay in the
    // list and keep the squad from returning to its formation.
    DropFallenEnemies();
}

// Drops references that are empty, objects that are inactive and characters that are no longer
// alive. An active object without a HumanoidController is kept.
void SquadManager::DropFallenEnemies() {
    std::erase_if(enemies, [](const engine::Ref<engine::SceneObject>& enemy) {
        const engine::SceneObject* object = enemy.Get();
        if (!object || !object->ActiveInHierarchy()) return true;
        const HumanoidController* character = object->GetComponent<HumanoidController>();
        return character && !character->IsAlive();
    });
}

// Also runs when none of these is registered: on the first Resume, or when the component is
// disabled during a pause.
void SquadManager::PauseGame() {
    EventManager::UnregisterEvent(EventTypes::OnInputHold, this, &SquadManager::Movement);
    EventManager::UnregisterEvent(EventTypes::AddEnemy, this, &SquadManager::AddEnemy);
    EventManager::UnregisterEvent(EventTypes::RemoveEnemy, this, &SquadManager::RemoveEnemy);
    EventManager::UnregisterEvent(EventTypes::NoInput, this, &SquadManager::Movement);
}

void SquadManager::Initialize() {
    if (CircleAreaController) CircleAreaController->Initialize(squadSettings);
    // Fixed until the next run start: a harvesting bonus bought meanwhile counts from then on.
    ItemSpecificEfects* items = Items();
    collectibleRadius = squadSettings.CollectibleRadius + (items ? items->CappedHarvesting : 0.0f);
    if (GameManager* game = Game()) game->LevelUpExps = squadSettings.LevelUpExps;
    RestartRoutine("CheckHealthRoutine", CheckHealthRoutine());
}

// Checks once at once and then after every wait. Joining and leaving call CheckItems themselves,
// so this loop picks up what changes between those events.
engine::Routine SquadManager::CheckHealthRoutine() {
    for (;;) {
        CheckItems();
        co_await engine::Wait(kCheckIntervalSeconds);
    }
}

void SquadManager::CheckItems() {
    if (ItemSpecificEfects* items = Items()) items->CheckSystem();
}

// The player's own variables win over the general ones. A member with neither reads as Archer.
ObjectType SquadManager::KindOf(const PlayerController& member) {
    if (member.playerVariables) return member.playerVariables->ObjectType;
    return member.Variables ? member.Variables->ObjectType : ObjectType::Archer;
}

// Empty references are skipped and the order of joining is kept. An index into the result is
// therefore not always an index into Players. The list is a snapshot, so a caller may change
// Players while walking it.
std::vector<PlayerController*> SquadManager::LiveMembers() const {
    std::vector<PlayerController*> members;
    members.reserve(Players.size());
    for (const engine::Ref<PlayerController>& member : Players)
        if (PlayerController* live = member.Get()) members.push_back(live);
    return members;
}

// --- input and formation

void SquadManager::Movement(EventArgs& args) {
    // OnInputHold and NoInput both arrive here. The cast is to a reference, so arguments of
    // another type throw std::bad_cast.
    auto& input = dynamic_cast<Vector2Args&>(args);
    if (CircleAreaController) CircleAreaController->Movement(glm::vec3(input.x, 0.0f, input.y));
    // The squared length is compared, so a deflection shorter than 0.00001 counts as released.
    bool released = input.x * input.x + input.y * input.y < kZeroSquared;
    // With enemies in the circle a released stick sends NoMovement and leaves the heroes where
    // they are. Without enemies they are still sent to their slots, so the formation closes up
    // after the stick is let go.
    if (released && !enemies.empty()) {
        EventManager::InvokeEvent(EventTypes::NoMovement);
        return;
    }
    PlayerMovements();
}

// With 10 slots, member 12 gets slot 2. The caller must make sure that stopPositions is not empty,
// since the remainder by zero is undefined. An empty slot reference gives the world origin.
glm::vec3 SquadManager::SlotPosition(size_t member) const {
    // More members than slots (skeletons are not limited) share the slots in turn.
    const engine::Ref<engine::SceneObject>& slot = stopPositions[member % stopPositions.size()];
    return slot ? slot->Position() : glm::vec3(0.0f);
}

void SquadManager::PlayerMovements() {
    if (stopPositions.empty()) return;
    std::vector<PlayerController*> members = LiveMembers();
    for (size_t i = 0; i < members.size(); ++i)
        members[i]->Movement(SlotPosition(i));
}

// --- joining, merging, leaving

void SquadManager::AddPlayer(EventArgs& args) {
    ObjectType kind = dynamic_cast<PoolTypeArgs&>(args).type;
    GameManager* game = Game();
    if (!game || !game->ObjectPool) return;
    glm::vec3 at = CircleAreaController ? CircleAreaController->Owner().Position() : glm::vec3(0.0f);
    engine::SceneObject* parent = playerParent.Get();
    // The pool places children by local values; the hero stands where the circle is.
    glm::vec3 local = parent ? parent->InverseTransformPoint(at) : at;
    engine::SceneObject* spawned = game->ObjectPool->SpawnFromPool(kind, local, glm::vec3(0.0f), parent);
    PlayerController* hero = spawned ? spawned->GetComponent<PlayerController>() : nullptr;
    if (!hero) return; // the pool has already said why
    hero->Initialize(0);
    // The hero must be in Players before the counts below, because BigSmallCount and
    // SetIsOneCharacter both work from that list.
    Players.emplace_back(hero);
    // Zero leaves bigCount alone and only derives smallCount again. For a merged hero,
    // CheckNewPlayerCount has already raised bigCount before sending the event that leads here.
    BigSmallCount(0);
    SetIsOneCharacter();
    CheckItems();
    CheckNewPlayerCount(kind);
    // A merge in the line above runs to its end before this hero is counted. If the merged form
    // has the same class, a third hero finds a count of 2; the merged one makes it 3, the three
    // leaving make it 0, and this line brings it to 1.
    if (hero->playerVariables) ClassTypeCount(hero->playerVariables->PlayerSettings.ClassType, +1);
}

// True for a lone hero or for two of the same kind. A small hero and its merged form are different
// kinds, so that pair gives false.
void SquadManager::SetIsOneCharacter() {
    ItemSpecificEfects* items = Items();
    if (!items) return;
    std::vector<PlayerController*> members = LiveMembers();
    items->IsOneCharacter = members.size() == 1 || (members.size() == 2 && KindOf(*members[0]) == KindOf(*members[1]));
}

// Merges three heroes of one kind into its "Big" form by sending the same CreatePlayer and
// PlayerDead events that any join or loss uses. AddPlayer and this method therefore call each
// other: the merged hero's own join runs this check again for its kind.
void SquadManager::CheckNewPlayerCount(ObjectType kind) {
    std::vector<PlayerController*> same;
    for (PlayerController* member : LiveMembers())
        if (KindOf(*member) == kind) same.push_back(member);
    // Exactly three, not at least three: a kind that could not merge at three may grow to four or
    // more without another attempt.
    if (same.size() != 3) return;
    auto bigKind = engine::EnumFromName<ObjectType>(std::string(engine::EnumName(kind)) + std::string(kBigSuffix));
    if (!bigKind) return; // a kind without a merged form: the three stay
    GameManager* game = Game();
    if (!game || !game->ObjectPool || !game->ObjectPool->PoolDictionary.contains(*bigKind)) return;
    size_t before = Players.size();
    // Raised before the join so that the counts agree once it is done. With three small heroes,
    // smallCount reads 3 - 1 = 2 here, 4 - 1 = 3 after the join and 1 - 1 = 0 after the three have
    // left.
    BigSmallCount(+1);
    EventManager::InvokeEvent(EventTypes::CreatePlayer, PoolTypeArgs(*bigKind));
    // The event is handled before InvokeEvent returns, so Players already shows the outcome. The
    // size alone would not prove that the newcomer is the merged kind.
    bool joined = Players.size() > before && Players.back() && KindOf(*Players.back()) == *bigKind;
    if (!joined) {
        // The pool gave no merged hero: no merge, the three stay.
        BigSmallCount(-1);
        return;
    }
    InGameSaveableCards* picks = SavedPicks();
    if (picks) picks->BigCharacter(kind);
    // Remembered before the PlayerDead events and set again after them, so that a handler clearing
    // the flag for a lost hero does not undo the merge. Only true is restored; a false leaves the
    // flag as the handlers left it.
    bool characterDone = picks && picks->CharacterDone;
    // The merged hero has joined before the three leave: handlers of PlayerDead tell a merge from a
    // loss by finding the "Big" form in the squad.
    for (PlayerController* member : same)
        EventManager::InvokeEvent(EventTypes::PlayerDead,
                                  SceneObjectArgs(engine::Ref<engine::SceneObject>(member->Owner())));
    if (characterDone && picks) picks->CharacterDone = true;
}

// Handles both real losses and the three heroes given up in a merge. Without a hero the search
// matches nothing, not even an empty entry in Players, and the method returns early.
void SquadManager::RemovePlayer(EventArgs& args) {
    auto& left = dynamic_cast<SceneObjectArgs&>(args);
    engine::SceneObject* object = left.sceneObject.Get();
    PlayerController* hero = object ? object->GetComponent<PlayerController>() : nullptr;
    auto member = std::find_if(Players.begin(), Players.end(),
                               [hero](const engine::Ref<PlayerController>& m) { return hero && m.Get() == hero; });
    // A hero hit again after it left is no member: nothing to count down.
    if (member == Players.end()) return;
    // Erased before the counting, since smallCount is derived from the size of Players. Only the
    // squad's reference goes; the hero pointer is still used below.
    Players.erase(member);
    BigSmallCount(IsBigKind(KindOf(*hero)) ? -1 : 0);
    // When the last hero leaves, IsOneCharacter keeps its previous value.
    if (!Players.empty()) {
        SetIsOneCharacter();
        CheckItems();
    }
    if (hero->playerVariables) ClassTypeCount(hero->playerVariables->PlayerSettings.ClassType, -1);
    CheckSquadLost();
}

// Must come after the member is erased. It does not fire during a merge, because the merged hero
// is already in Players when the three leave. While CanDone is false an empty squad reports
// nothing.
void SquadManager::CheckSquadLost() {
    GameManager* game = Game();
    if (!Players.empty() || !game || !game->CanDone) return;
    // The event map's run is no stored run: a normal run kept for continuing stays kept.
    bool eventMap = game->StatsManager && game->StatsManager->isEventMap;
    engine::World* world = engine::World::CurrentOrNull();
    if (!eventMap && world && world->GetHost().preferences) world->GetHost().preferences->SetInt("Saved", 0);
    EventManager::InvokeEvent(EventTypes::Lose);
}

// The value is +1 for a join and -1 for a leave. The items are checked here as well because the
// class counts change after the size counts.
void SquadManager::ClassTypeCount(ClassType type, int value) {
    switch (type) {
    case ClassType::Elementalist:
        mageCount += value;
        break;
    case ClassType::Warrior:
        meleeCount += value;
        break;
    case ClassType::Shooter:
        rangedCount += value;
        break;
    case ClassType::Support:
        supportCount += value;
        break;
    }
    CheckItems();
}

// After each call bigCount + smallCount equals the size of Players, provided the list was changed
// first. Pass 0 when only small heroes came or went.
void SquadManager::BigSmallCount(int value) {
    bigCount += value;
    smallCount = static_cast<int32_t>(Players.size()) - bigCount;
    CheckItems();
}

// --- enemies inside the circle

void SquadManager::AddEnemy(EventArgs& args) {
    engine::Ref<engine::SceneObject> enemy = dynamic_cast<SceneObjectArgs&>(args).sceneObject;
    if (!enemy) return;
    // An enemy reported twice is stored once, so that a single RemoveEnemy is enough to take it
    // out.
    if (std::find(enemies.begin(), enemies.end(), enemy) == enemies.end()) enemies.push_back(enemy);
}

void SquadManager::RemoveEnemy(EventArgs& args) {
    engine::Ref<engine::SceneObject> enemy = dynamic_cast<SceneObjectArgs&>(args).sceneObject;
    auto found = std::find(enemies.begin(), enemies.end(), enemy);
    if (found != enemies.end()) enemies.erase(found);
}

// --- chapters and portals

void SquadManager::ResetChapterUp() {
    // The circle is centred first, then set up anew. Its Initialize derives radius, speed and
    // bounds again, which drops temporary speed added through SetAreaSpeed.
    if (CircleAreaController) {
        CircleAreaController->Owner().SetPosition(glm::vec3(0.0f));
        CircleAreaController->Initialize(squadSettings);
    }
    if (!stopPositions.empty()) {
        std::vector<PlayerController*> members = LiveMembers();
        for (size_t i = 0; i < members.size(); ++i) {
            glm::vec3 slot = SlotPosition(i);
            // Heroes are put straight on their slots instead of walking across the map. Ordering
            // them to the same point afterwards leaves them no way to go.
            members[i]->Owner().SetPosition(slot);
            members[i]->Movement(slot);
        }
    }
    // Enemies of the chapter just left are forgotten here without waiting for their RemoveEnemy
    // events.
    enemies.clear();
}

void SquadManager::ResetExtraValue() {
    ExtraDoorHealth = 0;
    ExtraDoorPower = 0;
    ExtraDoorAttackSpeed = 0.0f;
}

void SquadManager::SetExtraPortalValue(EventArgs& args) {
    ResetExtraValue(); // only the last portal's bonus counts
    auto& portal = dynamic_cast<PortalArgs&>(args);
    switch (portal.type) {
    case MapType::Red:
        // The cast drops the fraction, so 7.9 becomes 7. The attack speed bonus below stays
        // fractional.
        ExtraDoorPower = static_cast<int32_t>(portal.value);
        break;
    case MapType::Yellow:
        ExtraDoorAttackSpeed = portal.value;
        break;
    case MapType::Green:
        ExtraDoorHealth = static_cast<int32_t>(portal.value);
        break;
    // Blue is taken up by CircleAreaController as extra travel speed, so the squad stores nothing
    // for it.
    case MapType::Blue:
    case MapType::Purple:
        break;
    }
    ResetChapterUp();
}

// --- regeneration and curse

void SquadManager::Update() {
    GameManager* game = Game();
    if (!game || !game->isGameStart) return;
    timer += engine::World::Current().Time().deltaTime;
    if (timer <= squadSettings.HpRegenTimer) return;
    // Set to zero instead of reduced by the interval, so the overshoot is lost. With an interval
    // of 1 second and frames of 0.4, a tick comes at 1.2 and the next one another 1.2 later.
    timer = 0.0f;
    RegenerationTick();
}

// The curse is applied before the healing, and it works even when there is no regeneration bonus.
void SquadManager::RegenerationTick() {
    ItemSpecificEfects* items = Items();
    if (!items) return;
    if (items->CurseDamage > 0.0f) {
        // A member the curse kills leaves Players inside this loop: walk a copy, skip those gone.
        std::vector<engine::Ref<PlayerController>> members = Players;
        for (const engine::Ref<PlayerController>& member : members) {
            PlayerController* hero = member.Get();
            if (!hero || std::find(Players.begin(), Players.end(), member) == Players.end()) continue;
            // The share is taken from current health: at a curse of 5, a hero with 200 health is
            // dealt 10, and one with 190 is dealt 9.5.
            hero->ReceiveDamage(hero->health * items->CurseDamage / 100.0f, AttackType::Default, 0.0f, 0, false);
        }
    }
    float regen = items->CappedHpRegenValue;
    if (regen <= 0.0f) return;
    GameManager* game = Game();
    bool eventMap = game && game->StatsManager && game->StatsManager->isEventMap;
    // The value is added once per tick, whatever the squad's size and however much health was
    // missing. Event map runs do not count towards the achievement.
    if (!eventMap && game && game->AchievementManager) game->AchievementManager->totalHPRegen += regen;
    EventManager::InvokeEvent(EventTypes::Healing, IntBoolArgs(regen, false));
}

// --- queries

// Every enemy asks this every frame, of a squad of ten at most: a plain scan, with the distance and
// the tie rule (the earliest member) of the distance job, and nothing to allocate.
PlayerController* SquadManager::GetClosestPlayer(const engine::SceneObject& target) const {
    glm::vec3 from = target.Position();
    PlayerController* best = nullptr;
    float bestDistance = 0.0f;
    for (const engine::Ref<PlayerController>& member : Players) {
        PlayerController* live = member.Get();
        if (!live) continue;
        float distance = glm::distance(live->Owner().Position(), from);
        if (!best || distance < bestDistance) {
            best = live;
            bestDistance = distance;
        }
    }
    return best;
}

// The edge counts as inside: a member at exactly the radius is returned. The result keeps the
// order of joining and is not sorted by distance.
std::vector<PlayerController*> SquadManager::GetPlayersInArea(const engine::SceneObject& target, float radius) const {
    std::vector<PlayerController*> members = LiveMembers();
    std::vector<float> distances;
    DistanceJobManager::CalculateDistances(target.Position(), PositionsOf(members), distances);
    std::vector<PlayerController*> inside;
    for (size_t i = 0; i < members.size(); ++i)
        if (distances[i] <= radius) inside.push_back(members[i]);
    return inside;
}

// The nearest member that is neither listed in objects nor standing at the target's own position.
// A hero that passes its own object is thus left out even when it is not listed. Returns null when
// nobody remains.
PlayerController* SquadManager::GetClosestDifferentPlayer(const engine::SceneObject& target,
                                                          const std::vector<HumanoidController*>& objects) const {
    glm::vec3 from = target.Position();
    std::vector<PlayerController*> candidates;
    for (PlayerController* member : LiveMembers()) {
        bool excluded = std::find(objects.begin(), objects.end(), member) != objects.end();
        glm::vec3 offset = member->Owner().Position() - from;
        if (!excluded && glm::dot(offset, offset) >= kZeroSquared) candidates.push_back(member);
    }
    std::vector<float> distances;
    DistanceJobManager::CalculateDistances(from, PositionsOf(candidates), distances);
    int best = DistanceJobManager::IndexOfSmallest(distances);
    return best < 0 ? nullptr : candidates[static_cast<size_t>(best)];
}

// Tests a rectangle given by three neighbouring corners, with both edges meeting at c1. The point
// is projected onto each edge and must fall between its ends, borders included. An offset at right
// angles to both edges, such as height over a flat rectangle, does not matter.
bool SquadManager::IsInside(glm::vec3 point, const HumanoidController* target) {
    if (!target || !target->Variables) return false;
    const auto& corners = target->Variables->Corners;
    if (corners.size() < 3 || !corners[0] || !corners[1] || !corners[2]) return false;
    glm::vec3 c0 = corners[0]->Position();
    glm::vec3 c1 = corners[1]->Position();
    glm::vec3 c2 = corners[2]->Position();
    glm::vec3 edge1 = c1 - c0;
    // The projection is left undivided and compared with the squared edge length, which saves a
    // root. With c0 (0,0,0), c1 (4,0,0), c2 (4,0,2) and point (1,0,1), along1 is 4 within 0 to 16
    // and along2 is 2 within 0 to 4: inside. Point (5,0,1) gives 20 and fails here.
    float along1 = glm::dot(edge1, point - c0);
    if (along1 < 0.0f || along1 > glm::dot(edge1, edge1)) return false;
    glm::vec3 edge2 = c2 - c1;
    float along2 = glm::dot(edge2, point - c1);
    return along2 >= 0.0f && along2 <= glm::dot(edge2, edge2);
}

// Chooses only among enemies reported inside the circle. Expired references are skipped, but life
// is not checked here; fallen enemies leave the list through RemoveEnemy or the sweep on Resume.
// Equal distances go to the enemy that was added first.
engine::SceneObject* SquadManager::GetClosestEnemy(const engine::SceneObject& target) const {
    std::vector<engine::SceneObject*> inside;
    for (const engine::Ref<engine::SceneObject>& enemy : enemies)
        if (engine::SceneObject* live = enemy.Get()) inside.push_back(live);
    std::vector<const engine::SceneObject*> transforms(inside.begin(), inside.end());
    std::vector<float> distances;
    DistanceJobManager::CalculateDistances(target.Position(), transforms, distances);
    int best = DistanceJobManager::IndexOfSmallest(distances);
    return best < 0 ? nullptr : inside[static_cast<size_t>(best)];
}

} // namespace rw
