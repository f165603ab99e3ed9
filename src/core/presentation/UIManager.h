// The game scene's switchboard of top-level screens: at scene start it opens the menu and either
// offers the stored run or pays out the last one; a run swaps the menu for the battle display; the
// joystick follows the run flag; a save indicator shows while a cloud save runs; the weekly rewards
// open when due. It keeps the music, sound, vibration and language settings as its save slice.
#pragma once
#include "core/interfaces/ISaveable.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>

namespace rw {

struct EventArgs;
class MenuPanelView;
class GamePanelView;
class GameStartPanelView;
class ButtonViewBase;
class RewardPileView;
class WeeklyRewardsPanelView;

class UIManager : public engine::Component, public ISaveable {
    RW_COMPONENT(UIManager)
public:
    engine::Ref<MenuPanelView> MenuPanel;
    engine::Ref<GamePanelView> GamePanel;
    engine::Ref<GameStartPanelView> GameStartPanel;
    engine::Ref<engine::SceneObject> ContinuePanel;
    engine::Ref<ButtonViewBase> ContinueButton;
    engine::Ref<ButtonViewBase> CancelButton;
    engine::Ref<RewardPileView> rewardPileView;
    engine::Ref<WeeklyRewardsPanelView> weeklyRewardsPanel;
    engine::Ref<engine::SceneObject> joystick;
    engine::Ref<engine::SceneObject> joystickBackground;
    engine::Ref<engine::SceneObject> savePanel;
    bool MusicOn = false;
    bool SoundOn = false;
    bool VibrationOn = false;
    int32_t LanguageCount = 0;
    int32_t energyCost = 0;

    void Initialize();
    void GameStart();
    void GiveLastRoundsRewards(int32_t gold, int32_t xp);
    float GetEventTimer() const;
    // A run saved after at least one won chapter waits to be continued or given up.
    bool HasStoredRun() const;
    // Shows the continue offer (scaling it in again after the player put it aside) with its buttons ready.
    void OfferStoredRun();

    void Load() override;
    void Save() override;
    void Reset() override {}

    MenuPanelView* GetMenuPanelView() const;
    GamePanelView* GetGamePanelView() const;
    engine::SceneObject* GetContinuePanel() const { return ContinuePanel.Get(); }
    void SetEnergyCost(int32_t costCount) { energyCost = costCount; }

    // --- handlers
    void ChangeSound(EventArgs& args);
    void ChangeMusic(EventArgs& args);
    void ChangeVibration(EventArgs& args);
    void ChangeLanguage(EventArgs& args);
    void OpenSavePanel();
    void CloseSavePanel();
    void OpenJoystick();
    void CloseJoystick();
    void CloseJoystickBackground(EventArgs& args);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool on);
    void PayLastRun();
    void PrepareContinueButtons();
    void ApplyVibration();
    engine::Routine DailyRoutine();
    // Another menu popup holds the screen: the continue offer or the reward fly-in.
    bool PopupShown() const;
    static void SetShown(engine::Object* view, bool shown);
};

} // namespace rw
