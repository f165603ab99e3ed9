// The run manager of the Gold Drav event map. The squad earns no experience here: each card pick
// raises it one level, half a second after the offer closes, until level 10 (a hero pick counts
// three times, so it merges at once; a skill pick seven times). Then the door dissolves, and once
// the squad has walked through it the gates close behind it and the ten-minute fight for gold runs
// until the timer wins or the squad falls, when the event's end panel shows.
#pragma once
#include "core/flow/GameManager.h"
#include "engine/routines/Routine.h"

#include <glm/vec3.hpp>

namespace engine {
class MeshRenderer;
class VirtualCamera;
} // namespace engine

namespace rw {

class PanelViewBase;
struct EventArgs;

class EventMapManager : public GameManager {
    RW_COMPONENT(EventMapManager)
public:
    // The squad level at which the picks end and the door opens.
    static constexpr int32_t kDoorLevel = 10;
    // The squad circle's z beyond the door, where the fight starts.
    static constexpr float kArenaEntryZ = 20.0f;
    static constexpr float kLevelStepSeconds = 0.5f;
    static constexpr float kDissolveSeconds = 4.0f;
    static constexpr float kCameraMoveSeconds = 2.0f;
    static constexpr float kGateSeconds = 1.0f;
    static constexpr glm::vec3 kArenaCameraOffset{-20.0f, 35.0f, -20.0f};
    // How many times in all a pick is granted: the pick itself and the repeats this manager raises.
    static constexpr int kHeroPickCount = 3;
    static constexpr int kSkillPickCount = 7;
    static constexpr const char* kLevelRoutine = "LevelRoutine";
    static constexpr const char* kPositionRoutine = "PositionRoutine";

    // --- scene data
    engine::Ref<PanelViewBase> endPanel;
    engine::Ref<engine::MeshRenderer> DoorRenderer;
    engine::Ref<engine::VirtualCamera> VirtualCamera;
    glm::vec4 firstPos{0.0f};
    engine::Ref<engine::SceneObject> Up;
    engine::Ref<engine::SceneObject> Down;

    void OnEnable() override;
    void OnDisable() override;
    // The event-map set-up in place of the game scene's.
    void Start() override;

    void GameStart() override;
    void GameWin() override;
    void GameLose() override;
    // The event map never stores the last-play time.
    void SaveSessionTime() override {}
    // The level routine raises the level; a LevelUp neither counts nor clears the run flag here.
    void LevelUp() override {}

    // --- handlers
    void AddPlayer(EventArgs& args);
    void AddSkill(EventArgs& args);

private:
    void Listen(bool on);
    void StartLevelStep();
    void ShowEndPanel();
    void OpenDoor();
    void MoveCameraToArena();
    void CloseGates();
    engine::Routine LevelRoutine();
    engine::Routine PositionRoutine();
};

} // namespace rw
