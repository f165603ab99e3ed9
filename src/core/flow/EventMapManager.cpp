// The event map's run manager.
#include "core/flow/EventMapManager.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/draft/CardManager.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/enums/SceneTypes.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/events/SceneObjectArgs.h"
#include "core/presentation/UIManager.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "interface/battle/GamePanelView.h"
#include "interface/views/PanelViewBase.h"
#include "menus/economy/StatsManager.h"
#include "menus/heroes/CharacterCardsOpenManager.h"
#include "menus/heroes/SkinManager.h"

#include <string_view>

namespace rw {

namespace {

void Raise(EventTypes type) {
    EventManager::InvokeEvent(type);
}

// An empty reference skips its step, so a scene without one of the managers still gets through the
// set-up.
template <class T, class F> void With(engine::Ref<T>& ref, F&& work) {
    if (ref) work(*ref);
}

// The kind is told by its enum name alone: a name that ends in "Big" counts as merged, and
// renaming an enum value can change the answer.
bool IsMergedKind(ObjectType kind) {
    return engine::EnumName(kind).ends_with("Big");
}

} // namespace

// One list serves both directions, because removal finds a handler by its owner and operation. It
// stands in for the base class's list, so EarnExp, Portal and LevelUp do not reach this manager.
void EventMapManager::Listen(bool on) {
    auto bind = [on, this](EventTypes type, auto operation) {
        if (on)
            EventManager::RegisterEvent(type, this, operation);
        else
            EventManager::UnregisterEvent(type, this, operation);
    };
    bind(EventTypes::CreatePlayer, &EventMapManager::AddPlayer);
    bind(EventTypes::CreateSkill, &EventMapManager::AddSkill);
    bind(EventTypes::GameStart, &EventMapManager::GameStart);
    bind(EventTypes::Win, &EventMapManager::GameWin);
    bind(EventTypes::Lose, &EventMapManager::GameLose);
    bind(EventTypes::Resume, &GameManager::GameResume);
    bind(EventTypes::Pause, &GameManager::GamePause);
    bind(EventTypes::EnemyDead, &GameManager::KilledEnemy);
}

void EventMapManager::OnEnable() {
    Listen(true);
}

void EventMapManager::OnDisable() {
    Listen(false);
}

// The squad is held in its start area until the door opens; the arena's bounds wait aside.
void EventMapManager::Start() {
    // Stays false until LevelRoutine finds the door level reached.
    CanDone = false;
    firstPos = Clamp;
    Clamp = glm::vec4(0.0f);
    // The stored language and switches first, so that a later save of them keeps the player's choice.
    With(UIManager, [](::rw::UIManager& ui) {
        ui.Load();
        if (ui.GamePanel) ui.GamePanel->Initialize();
    });
    With(StatsManager, [](::rw::StatsManager& stats) { stats.Initialize(); });
    With(ItemSpecificEfects, [](::rw::ItemSpecificEfects& items) { items.Initialize(); });
    With(SkinManager, [](::rw::SkinManager& skins) { skins.Load(); });
    // The bus runs the handlers inside this call, so GameStart below finds the managers above
    // already initialised.
    Raise(EventTypes::GameStart);
}

// The event flag is set before the draft starts, so that a stored normal run is neither loaded nor
// replayed here and stays as it was.
void EventMapManager::GameStart() {
    auto& world = engine::World::Current();
    bool eventMap = world.ActiveScene() && world.ActiveScene()->Name() == engine::EnumName(SceneTypes::EVENT_MAP);
    With(StatsManager, [eventMap](::rw::StatsManager& stats) { stats.isEventMap = eventMap; });
    With(SquadManager, [](::rw::SquadManager& squad) { squad.Initialize(); });
    With(CharacterCardsOpenManager, [](::rw::CharacterCardsOpenManager& cards) { cards.Initialize(); });
    With(CardManager, [](::rw::CardManager& cards) { cards.Initialize(); });
    With(EnemyManager, [](::rw::EnemyManager& enemies) { enemies.Initialize(); });
    With(Level2CharacterCards, [](::rw::Level2CharacterCards& cards) { cards.Initialize(); });
    // Starts the first step without a pick. After that the chain feeds itself: LevelRoutine raises
    // LevelUp, and the next pick comes back through AddPlayer or AddSkill, which starts another
    // step.
    StartLevelStep();
}

void EventMapManager::GameWin() {
    ShowEndPanel();
    Raise(EventTypes::Pause);
    // Cleared on a win only; GameLose leaves the flag as it is.
    IsSelectedPortal = false;
}

void EventMapManager::GameLose() {
    ShowEndPanel();
    Raise(EventTypes::Pause);
}

void EventMapManager::ShowEndPanel() {
    // Without a panel nothing is shown, but the callers still raise Pause.
    if (!endPanel) return;
    endPanel->Owner().SetActive(true);
    endPanel->Initialize();
}

// ---------------------------------------------------------------- picks

// A hero pick is granted twice more, so that three copies merge into the "Big" form at once; the
// merge's own CreatePlayer is no pick and is let through.
void EventMapManager::AddPlayer(EventArgs& args) {
    auto& pick = dynamic_cast<PoolTypeArgs&>(args);
    if (IsMergedKind(pick.type)) {
        engine::Log::Info("merged hero joined: {}", engine::EnumName(pick.type));
        return;
    }
    // The handler leaves the chain while it raises the repeats; otherwise each repeat would come
    // back here and raise more without end. The raise in progress keeps its own list, so the
    // remaining handlers still get the original pick, after the repeats.
    EventManager::UnregisterEvent(EventTypes::CreatePlayer, this, &EventMapManager::AddPlayer);
    engine::Log::Info("Addplayer Event {}", engine::EnumName(pick.type));
    // Counts from 1 because the pick itself is the first grant: a count of 3 gives two repeats.
    for (int copy = 1; copy < kHeroPickCount; ++copy)
        EventManager::InvokeEvent(EventTypes::CreatePlayer, pick);
    // Registration appends, so from the second pick on this handler runs after those registered
    // before it.
    EventManager::RegisterEvent(EventTypes::CreatePlayer, this, &EventMapManager::AddPlayer);
    StartLevelStep();
}

// Works like AddPlayer, with six repeats for a count of 7 and no merged kinds to let through.
void EventMapManager::AddSkill(EventArgs& args) {
    auto& pick = dynamic_cast<PoolTypeArgs&>(args);
    EventManager::UnregisterEvent(EventTypes::CreateSkill, this, &EventMapManager::AddSkill);
    engine::Log::Info("Addskill Event {}", engine::EnumName(pick.type));
    for (int copy = 1; copy < kSkillPickCount; ++copy)
        EventManager::InvokeEvent(EventTypes::CreateSkill, pick);
    EventManager::RegisterEvent(EventTypes::CreateSkill, this, &EventMapManager::AddSkill);
    StartLevelStep();
}

// ---------------------------------------------------------------- level steps and the door

void EventMapManager::StartLevelStep() {
    StartRoutine(kLevelRoutine, LevelRoutine());
}

// One level per step until the door level; a level at or past it opens the door.
engine::Routine EventMapManager::LevelRoutine() {
    // The step that takes level 9 to 10 still raises LevelUp. The door opens one step later, after
    // the pick that follows, when the level is already 10.
    if (squadLevel < kDoorLevel) {
        engine::Log::Info("pause game for 0,5sec, Squad Level{} ", squadLevel);
        Raise(EventTypes::Pause);
        co_await engine::Wait(kLevelStepSeconds);
        // Raised again because something may have resumed the game during the wait; GamePause then
        // clears isGameStart once more.
        Raise(EventTypes::Pause);
        // Counted before the raise, so that LevelUp handlers which read the level see the new one.
        // LevelUp is empty in this class, so the level is not counted twice.
        squadLevel += 1;
        Raise(EventTypes::LevelUp);
        co_return;
    }
    engine::Log::Info("SquadLevel10oldu");
    CanDone = true;
    Raise(EventTypes::Resume);
    // The watch on the squad's position starts along with the door's dissolve and does not wait
    // for it to finish.
    StartRoutine(kPositionRoutine, PositionRoutine());
    OpenDoor();
}

// The camera moves only once the dissolve has ended. The callbacks hold references and test them,
// as the door or this manager may be gone by then.
void EventMapManager::OpenDoor() {
    engine::Ref<engine::MeshRenderer> door = DoorRenderer;
    engine::Ref<EventMapManager> self = this;
    engine::Tweens::Value(0.0f, 1.0f, kDissolveSeconds, [door](float value) {
        if (door) door->material.SetFloat(engine::Material::kDissolve, value);
    }).OnComplete([self] {
        if (self) self->MoveCameraToArena();
    });
}

void EventMapManager::MoveCameraToArena() {
    if (!VirtualCamera || !VirtualCamera->follow) return;
    engine::Ref<engine::VirtualCamera> camera = VirtualCamera;
    engine::Tweens::To<glm::vec3>(
        &camera->Owner(), [camera] { return camera ? camera->followOffset : kArenaCameraOffset; },
        [camera](const glm::vec3& offset) {
            if (camera) camera->followOffset = offset;
        },
        kArenaCameraOffset, kCameraMoveSeconds);
}

// Waits for the squad to cross into the arena, then lets the fight start and shuts the gates.
engine::Routine EventMapManager::PositionRoutine() {
    while (true) {
        ::rw::SquadManager* squad = SquadManager.Get();
        ::rw::CircleAreaController* circle = squad ? squad->CircleAreaController.Get() : nullptr;
        // Looked up anew each frame; a missing squad or circle counts as not yet arrived. A z of
        // 19.9 keeps waiting, 20.0 passes.
        if (circle && circle->Owner().Position().z >= kArenaEntryZ) break;
        co_await engine::NextFrame();
    }
    EventMapStart = true;
    // Puts back the bounds that Start set aside, which ends the hold on the squad.
    Clamp = firstPos;
    CloseGates();
}

void EventMapManager::CloseGates() {
    // Down moves only after Up has arrived, so closing takes two seconds in all, and without Up
    // neither gate moves.
    if (!Up) return;
    engine::Ref<engine::SceneObject> down = Down;
    engine::Tweens::Move(*Up, glm::vec3(0.0f), kGateSeconds).OnComplete([down] {
        if (down) engine::Tweens::Move(*down, glm::vec3(0.0f), kGateSeconds);
    });
}

} // namespace rw
