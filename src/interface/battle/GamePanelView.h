// The battle panel: the screen of a run. It owns the battle's popups and shows them one at a time
// through a first-in-first-out queue (the level-up card pick, the item shop after a won chapter, the
// game-end screen), keeps the cards and items taken in the run and shows them on the game-end screen.
#pragma once
#include "core/events/CardTypeArgs.h"
#include "core/events/EventArgs.h"
#include "core/events/IntArgs.h"
#include "core/tuning/InGameItemCardSettings.h"
#include "core/tuning/SquadCardSettings.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "interface/views/PanelViewBase.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace rw {

class GameStatsPanelView;
class GameEndPanelView;
class CharacterSelectPanelView;
class ItemPanelView;

class GamePanelView : public PanelViewBase {
    RW_COMPONENT(GamePanelView)
public:
    // Each queued popup waits this long after the card pick has closed.
    static constexpr float kQueueDelaySeconds = 0.5f;
    static constexpr float kWinDelaySeconds = 0.5f;
    static constexpr float kEndPanelSeconds = 0.25f;
    static constexpr float kEndPanelFade = 0.5f;

    engine::Ref<GameStatsPanelView> statsPanel;
    engine::Ref<PanelViewBase> settingsPanel;
    engine::Ref<PanelViewBase> inventoryPanel;
    engine::Ref<PanelViewBase> heartPanel;
    engine::Ref<PanelViewBase> characterSelectPanel;
    engine::Ref<PanelViewBase> itemSelectPanel;
    engine::Ref<GameEndPanelView> gameEndPanel;
    engine::Ref<engine::SceneObject> gameEndTitle;
    engine::Ref<engine::SceneObject> gameWinTitle;
    engine::Ref<engine::SceneObject> reviewButton;
    engine::Ref<engine::ui::Label> chapterText;
    engine::Ref<engine::ui::Label> recordText;
    engine::Ref<PanelViewBase> loadingPanel;
    // Records of the draft's catalogues, which live as long as the scene.
    std::vector<const SquadCardSettings*> squadCards;
    std::vector<const InGameItemCardSettings*> itemCards;
    engine::Ref<engine::ui::Image> endPanelBG;
    engine::Ref<engine::ui::RectTransform> endPanelPanel;
    engine::Ref<engine::SceneObject> squadContainer;
    engine::Ref<engine::SceneObject> squadTemplate;
    engine::Ref<engine::SceneObject> itemContainer;
    engine::Ref<engine::SceneObject> itemTemplate;
    std::deque<std::function<void()>> eventQueue;
    bool isProcessingEvent = false;

    void Initialize() override;
    // The card draft's offer at a level-up; `check` marks the run's first offer, shown at once.
    void LevelUp(std::vector<SquadCardSettings> cards, bool check);
    void OpenInventoryPanel();
    void OpenSettingsPanel();
    void UpdateEndPanelVisual();
    float GetEventTimer() const;

    // Whether a popup of the queue is showing or waiting (the settings' close button asks).
    bool HasPendingPopup() const;
    CharacterSelectPanelView* CardPick() const;
    ItemPanelView* ItemShop() const;

    // --- handlers
    void ResumeGame();
    void PauseGame() {}
    void GameEnd();
    void NewGame(EventArgs& payload);
    void GameWin();
    void GameStart();
    void AddCardToList(EventArgs& payload);
    void AddItemToList(EventArgs& payload);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessNextEvent();
    void ProcessLevelUp(const std::vector<SquadCardSettings>& cards, bool queued);
    void ProcessGameWin();
    void ProcessGameEnd();
    void GenerateCards();
    void GenerateItems();
    void ClosePanelWithCallback(PanelViewBase* panel);
    void ShowEndPanel();
    bool IsCardPickShown() const;
    static std::string ChapterLine(int chapter);
    void RecordCards();
    void RecordItems();
    void Listen(bool on);

    engine::Routine PanelQueueDelayRoutine();
    engine::Routine DelayRoutine();
    engine::Routine WaitForPanelToClose(engine::Ref<PanelViewBase> panel);
};

} // namespace rw
