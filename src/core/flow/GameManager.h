// The run manager of a game scene: sets the scene up in a fixed order, starts a new run or
// continues the stored one, keeps the run flag that pauses and resumes the battle, counts the run's
// experience, kills and squad level, and turns real time (also while the game is closed) into
// energy. Other components reach the scene's managers through GameManager::Instance.
//
// Managers not placed in the scene are skipped by the set-up and run-start chains.
#pragma once
#include "core/interfaces/ISaveable.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class Camera;
}
namespace engine::ui {
class Joystick;
}

namespace rw {

struct EventArgs;
struct PlayerCapSettings;
class ObjectPool;
class StatsManager;
class SquadManager;
class InputManager;
class CardManager;
class UIManager;
class EnemyManager;
class WaveManager;
class MapGenerator;
class CollectableManager;
class AudioManager;
class ItemSpecificEfects;
class CharacterCardsOpenManager;
class Level2CharacterCards;
class MissionManager;
class SkinManager;
class AchievementManager;
class SavesTerm;
class CameraManager;
class TutorialMenu;
class FacebookManager;
class FirebaseManager;
class InAppManager;
class AdsManager;
class InternetController;
class EventSpawnManager;

class GameManager : public engine::Component, public ISaveable {
    RW_COMPONENT(GameManager)
public:
    static constexpr int kTargetFrameRate = 61;
    static constexpr int32_t kMaxRegeneratedEnergy = 30;
    static constexpr float kDefaultEnergyInterval = 600.0f; // seconds per energy unit

    static engine::Ref<GameManager> Instance;

    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<::rw::ObjectPool> ObjectPool;
    engine::Ref<::rw::StatsManager> StatsManager;
    engine::Ref<::rw::SquadManager> SquadManager;
    engine::Ref<::rw::InputManager> InputManager;
    engine::Ref<engine::ui::Joystick> Joystick;
    engine::Ref<::rw::CardManager> CardManager;
    engine::Ref<::rw::UIManager> UIManager;
    engine::Ref<::rw::EnemyManager> EnemyManager;
    engine::Ref<::rw::WaveManager> WaveManager;
    engine::Ref<::rw::MapGenerator> MapGenerator;
    engine::Ref<::rw::CollectableManager> CollectableManager;
    engine::Ref<::rw::AudioManager> AudioManager;
    engine::Ref<::rw::ItemSpecificEfects> ItemSpecificEfects;
    engine::Ref<::rw::CharacterCardsOpenManager> CharacterCardsOpenManager;
    engine::Ref<::rw::Level2CharacterCards> Level2CharacterCards;
    const ::rw::PlayerCapSettings* PlayerCapSettings = nullptr;
    engine::Ref<::rw::MissionManager> MissionManager;
    engine::Ref<::rw::SkinManager> SkinManager;
    engine::Ref<::rw::AchievementManager> AchievementManager;
    engine::Ref<SavesTerm> SaveTerm;
    engine::Ref<::rw::CameraManager> CameraManager;
    engine::Ref<::rw::TutorialMenu> TutorialMenu;
    engine::Ref<::rw::FacebookManager> FacebookManager;
    engine::Ref<::rw::FirebaseManager> FirebaseManager;
    engine::Ref<::rw::InAppManager> InAppManager;
    engine::Ref<AdsManager> AdsManagerr;
    engine::Ref<::rw::InternetController> InternetController;
    engine::Ref<engine::SceneObject> rawCamera;
    std::string productId;
    int32_t exp = 0;
    int32_t killCount = 0;
    int32_t squadLevel = 0;
    bool isGameStart = false;
    bool noAds = false;
    float timeElapsedSinceLastSession = 0.0f;
    float energyUpdateInterval = kDefaultEnergyInterval;
    bool IsSelectedPortal = true;
    int32_t playerRecord = 0;
    bool CanDone = true;
    bool EventMapStart = false;
    glm::vec4 Clamp{0.0f}; // x min, x max, z min, z max; all 0: the circle's own bound
    engine::Ref<::rw::EventSpawnManager> EventSpawnManager;
    std::vector<int32_t> LevelUpExps;

    int32_t Exp() const { return exp; }
    int32_t KillCount() const { return killCount; }
    int32_t SquadLevel() const { return squadLevel; }
    bool IsGameStart() const { return isGameStart; }
    bool IsNoAds() const { return noAds; }

    void Load() override;
    void Save() override;
    void Reset() override;
    virtual void GameStart();
    virtual void GameWin();
    virtual void GameLose();
    virtual void SaveSessionTime();
    virtual void LevelUp();

    void Initialize();
    void GetTime();
    void UpdateEnergy();
    void GameEnd();
    void SetLevel(int32_t level) { squadLevel = level; }

    // --- handlers
    void GameResume();
    void GamePause();
    void EarnExp(EventArgs& args);
    void KilledEnemy(EventArgs& args);
    void SelectedPortal(EventArgs& args);
    void TurnOffAds();
    void RewardedDone(EventArgs& args);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationQuit() override;

protected:
    void RunStartChain();
    void DecideRunFlags();
    void StartBattle();

private:
    void Listen(bool on);
    bool duplicate_ = false;
};

} // namespace rw
