/*
 * Switches whole panels on and off to move the game scene between menu, battle and continue offer,
 * and answers events for the settings, the joystick and the save indicator. Initialize loads the
 * settings, shows the panels and then settles the previous run; GameStart later swaps the menu for
 * the battle. The settings live both in members here and in the save record: Load copies them from
 * the record, Save copies them back and has the record written. Event listeners are registered in
 * OnEnable and removed in OnDisable.
 */
#include "core/presentation/UIManager.h"

#include "core/events/BoolArgs.h"
#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/presentation/UIAnimationManager.h"
#include "core/save/GameStartConsts.h"
#include "core/save/InGameConsts.h"
#include "core/save/PreferenceKeys.h"
#include "core/save/Preferences.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Haptics.h"
#include "interface/battle/GamePanelView.h"
#include "interface/views/ButtonViewBase.h"
#include "menus/economy/StatsManager.h"
#include "menus/frame/GameStartPanelView.h"
#include "menus/frame/MenuPanelView.h"
#include "menus/rewards/RewardPileView.h"
#include "menus/rewards/WeeklyRewardsPanelView.h"

namespace rw {

namespace {

// While the record's TutorialCount equals this, DailyRoutine holds the weekly rewards back.
constexpr int kMenuTutorialRunning = 1;
constexpr float kOfferDimAlpha = 0.5f; // the continue offer's dimming when it opens again
constexpr float kOfferSeconds = 0.25f;

} // namespace

// Takes a scene object, or a component whose owner is then switched. A null view fails both casts,
// so callers can pass unassigned references without a check.
void UIManager::SetShown(engine::Object* view, bool shown) {
    if (auto* object = dynamic_cast<engine::SceneObject*>(view))
        object->SetActive(shown);
    else if (auto* component = dynamic_cast<engine::Component*>(view))
        component->Owner().SetActive(shown);
}

// One list serves both directions, so whatever is registered on enable is also unregistered on
// disable. The lambda is generic because the handlers come with and without an EventArgs parameter
// and so differ in pointer type.
void UIManager::Listen(bool on) {
    auto bind = [on, this](EventTypes type, auto operation) {
        if (on)
            EventManager::RegisterEvent(type, this, operation);
        else
            EventManager::UnregisterEvent(type, this, operation);
    };
    bind(EventTypes::ChangeSoundOn, &UIManager::ChangeSound);
    bind(EventTypes::ChangeMusicOn, &UIManager::ChangeMusic);
    bind(EventTypes::ChangeVibrationOn, &UIManager::ChangeVibration);
    bind(EventTypes::ChangeLanguage, &UIManager::ChangeLanguage);
    bind(EventTypes::OnDataSaveBegin, &UIManager::OpenSavePanel);
    bind(EventTypes::OnDataSaveCompleted, &UIManager::CloseSavePanel);
    bind(EventTypes::Resume, &UIManager::OpenJoystick);
    bind(EventTypes::PortalJumpStart, &UIManager::OpenJoystick);
    bind(EventTypes::Pause, &UIManager::CloseJoystick);
    // Hides the background alone and leaves the joystick as it is, while Pause hides both.
    bind(EventTypes::Portal, &UIManager::CloseJoystickBackground);
}

void UIManager::OnEnable() {
    Listen(true);
    // A failed cloud save raises no completion, so the indicator is taken down here as well.
    if (SaveManager* save = GameServicesManager::Record())
        save->onCloudSaveFailed.AddListener(this, &UIManager::CloseSavePanel);
}

void UIManager::OnDisable() {
    Listen(false);
    if (SaveManager* save = GameServicesManager::Record())
        save->onCloudSaveFailed.RemoveListener(this, &UIManager::CloseSavePanel);
}

// Load runs first so that the settings are already copied from the record when the panels set
// themselves up.
void UIManager::Initialize() {
    Load();
    SetShown(MenuPanel.Get(), true);
    SetShown(GamePanel.Get(), true);
    SetShown(GameStartPanel.Get(), true);
    SetShown(joystick.Get(), false);
    if (MenuPanel) MenuPanel->Initialize();
    if (GamePanel) GamePanel->Initialize();
    SetShown(ContinuePanel.Get(), false);
    auto& store = Preferences::Store();
    // With the revive's flag at AD_ACTIVE the start ends here: no weekly rewards, no offer, no
    // payout, and SAVE_ACTIVE keeps its value. The key and the value compared share the same text,
    // but they are separate constants.
    if (store.GetString(InGameConsts::ADACTIVE) == PreferenceKeys::AD_ACTIVE) return;
    // Can start before the offer is decided, because the routine waits a frame before its first
    // test and by then sees whether ContinuePanel is open.
    StartRoutine("DailyRoutine", DailyRoutine());
    if (HasStoredRun()) {
        SetShown(ContinuePanel.Get(), true);
        PrepareContinueButtons();
        return;
    }
    PayLastRun();
}

// The preference flag and the record must agree. A flag of 1 with a WaveCount of 0 is no run, so
// Initialize goes on to PayLastRun, which clears the flag.
bool UIManager::HasStoredRun() const {
    SaveManager* save = GameServicesManager::Record();
    return Preferences::Store().GetInt(InGameConsts::SAVE_ACTIVE) == 1 && save && save->WaveCount != 0;
}

void UIManager::OfferStoredRun() {
    engine::SceneObject* panel = ContinuePanel.Get();
    if (!panel) return;
    // Put aside, the offer was scaled away: it comes back the way the menu's popups open.
    auto* dim = panel->GetComponent<engine::ui::Image>();
    // The panel's own image serves as the dimming and its first child as the body that scales. If
    // either is missing, or the panel is already active, it is switched on without animation.
    auto* body = panel->ChildCount() > 0 ? engine::ui::RectOf(panel->Child(0)) : nullptr;
    if (!panel->ActiveSelf() && dim && body)
        UIAnimationManager::ScaleAnimation(*dim, *body, true, kOfferDimAlpha, kOfferSeconds);
    else
        panel->SetActive(true);
    PrepareContinueButtons();
}

// The two referenced buttons are initialised first and skipped in the sweep over the children, so
// neither is set up twice in one call.
void UIManager::PrepareContinueButtons() {
    if (ContinueButton) ContinueButton->Initialize();
    if (CancelButton) CancelButton->Initialize();
    // The offer's other buttons (putting it aside) are the scene's; each needs its listener too.
    if (engine::SceneObject* panel = ContinuePanel.Get())
        for (ButtonViewBase* button : panel->GetComponentsInChildren<ButtonViewBase>(true))
            if (button != ContinueButton.Get() && button != CancelButton.Get()) button->Initialize();
}

// Gold waiting in the preferences goes first and is zeroed once paid, so the next start does not
// pay it again. With 120 stored, the player gets 120 gold and 0 XP; with 0 stored, the last
// round's gold and XP from StatsManager are paid instead.
void UIManager::PayLastRun() {
    auto& store = Preferences::Store();
    int32_t eventGold = store.GetInt(PreferenceKeys::GOLD_DRAV_GOLD);
    if (eventGold > 0) {
        GiveLastRoundsRewards(eventGold, 0);
        store.SetInt(PreferenceKeys::GOLD_DRAV_GOLD, 0);
    } else {
        GameManager* game = GameManager::Instance.Get();
        StatsManager* stats = game ? game->StatsManager.Get() : nullptr;
        if (stats) GiveLastRoundsRewards(stats->lastEarnedGold, stats->lastEarnedXp);
    }
    // Cleared before ResetSave is raised, so a handler that asks HasStoredRun already gets false.
    store.SetInt(InGameConsts::SAVE_ACTIVE, 0);
    EventManager::InvokeEvent(EventTypes::ResetSave);
}

// Gold is credited through the EarnGold event even without a reward pile; XP goes to the pile
// alone. The pile's two lists match by position, "Gold" with gold and "XP" with xp.
void UIManager::GiveLastRoundsRewards(int32_t gold, int32_t xp) {
    EventManager::InvokeEvent(EventTypes::EarnGold, IntArgs(gold));
    if (RewardPileView* pile = rewardPileView.Get()) {
        engine::ui::RectTransform* from = MenuPanel ? engine::ui::RectOf(MenuPanel->Owner()) : nullptr;
        pile->GetRewardsList({"Gold", "XP"}, {gold, xp}, from);
    }
}

// Tests once a frame, without a time limit, until the map is visible with no tutorial or popup in
// the way. It then checks the weekly rewards a single time and ends, so rewards that are not ready
// at that moment wait for another start of the routine.
engine::Routine UIManager::DailyRoutine() {
    for (;;) {
        // A restarted or revived run starts later in the scene's set-up than this first step and
        // hides the menu then; testing only after a frame keeps the calendar off its first offer.
        co_await engine::NextFrame();
        SaveManager* save = GameServicesManager::Record();
        bool tutorial = save && save->TutorialCount == kMenuTutorialRunning;
        PanelViewBase* mapView = MenuPanel ? MenuPanel->mapPanel.Get() : nullptr;
        engine::SceneObject* map = mapView ? &mapView->Owner() : nullptr;
        if (!tutorial && map && map->ActiveInHierarchy() && !PopupShown()) break;
    }
    WeeklyRewardsPanelView* weekly = weeklyRewardsPanel.Get();
    if (weekly && weekly->IsRewardReady()) {
        weekly->Owner().SetActive(true);
        weekly->Initialize();
    }
}

// The reward pile counts as open while its button is visible; a missing offer, pile or button
// counts as closed.
bool UIManager::PopupShown() const {
    const engine::SceneObject* offer = ContinuePanel.Get();
    const RewardPileView* pile = rewardPileView.Get();
    const ButtonViewBase* collect = pile ? pile->button.Get() : nullptr;
    return (offer && offer->ActiveInHierarchy()) || (collect && collect->Owner().ActiveInHierarchy());
}

// The battle panel has been on since Initialize, so what changes after a normal start is that the
// menu and start panel go and the joystick appears.
void UIManager::GameStart() {
    SetShown(MenuPanel.Get(), false);
    SetShown(GamePanel.Get(), true);
    SetShown(GameStartPanel.Get(), false);
    SetShown(joystick.Get(), true);
}

MenuPanelView* UIManager::GetMenuPanelView() const {
    return MenuPanel.Get();
}

GamePanelView* UIManager::GetGamePanelView() const {
    return GamePanel.Get();
}

float UIManager::GetEventTimer() const {
    return GamePanel ? GamePanel->GetEventTimer() : 0.0f;
}

void UIManager::OpenJoystick() {
    SetShown(joystick.Get(), true);
}

void UIManager::CloseJoystick() {
    SetShown(joystick.Get(), false);
    SetShown(joystickBackground.Get(), false);
}

void UIManager::CloseJoystickBackground(EventArgs&) {
    SetShown(joystickBackground.Get(), false);
}

// SaveManager raises the begin event on its cloud path only, so a save to the device shows no
// indicator.
void UIManager::OpenSavePanel() {
    SetShown(savePanel.Get(), true);
}

void UIManager::CloseSavePanel() {
    SetShown(savePanel.Get(), false);
}

// Passes the setting on to the engine, which does not read the member itself; both Load and
// ChangeVibration therefore call this after changing it.
void UIManager::ApplyVibration() {
    engine::World::Current().Get<engine::Haptics>().SetEnabled(VibrationOn);
}

void UIManager::Load() {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    // FIRST reads 0 until Save has run, so a new player gets all three switches on although a
    // fresh record holds false. The language is left as the record has it.
    if (Preferences::Store().GetInt(GameStartConsts::FIRST) == 0) {
        save->MusicOn = true;
        save->SoundOn = true;
        save->VibrationOn = true;
    }
    MusicOn = save->MusicOn;
    SoundOn = save->SoundOn;
    VibrationOn = save->VibrationOn;
    LanguageCount = save->LanguageCount;
    ApplyVibration();
}

void UIManager::Save() {
    // From now on Load keeps the stored switches. Without this mark, sound turned off by the
    // player would be on again at the next start.
    Preferences::Store().SetInt(GameStartConsts::FIRST, 1);
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    save->MusicOn = MusicOn;
    save->SoundOn = SoundOn;
    save->VibrationOn = VibrationOn;
    save->LanguageCount = LanguageCount;
    save->Save();
}

// Each switch is stored at once, so the choice survives the next scene load.
void UIManager::ChangeSound(EventArgs& args) {
    // The reference cast throws std::bad_cast if the event carries another argument type, before
    // the setting or the record has changed.
    SoundOn = dynamic_cast<BoolArgs&>(args).value;
    Save();
}

void UIManager::ChangeMusic(EventArgs& args) {
    MusicOn = dynamic_cast<BoolArgs&>(args).value;
    Save();
}

void UIManager::ChangeVibration(EventArgs& args) {
    VibrationOn = dynamic_cast<BoolArgs&>(args).value;
    ApplyVibration();
    Save();
}

void UIManager::ChangeLanguage(EventArgs& args) {
    LanguageCount = dynamic_cast<IntArgs&>(args).value;
    Save();
    // Raised after the new language is stored, so listeners that read it while refreshing their
    // texts find the new value.
    EventManager::InvokeEvent(EventTypes::TextChange);
}

} // namespace rw
