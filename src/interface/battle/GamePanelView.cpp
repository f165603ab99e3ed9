/*
 * Runs the battle's popups one at a time. Run ends, and level-ups not asked for at once, are
 * queued as actions; a single runner pauses the run, waits until no card pick shows, runs one
 * action and calls for the next. A won chapter waits out its own delay and joins the back of the
 * queue if something else is waiting or open, before it opens the item shop or ends the run.
 * Resume closes the open popups, and once they are gone the queue goes on. Cards and items
 * recorded along the way fill the end screen's summary.
 */
#include "interface/battle/GamePanelView.h"
#include "engine/scene/World.h"

#include "core/events/EventManager.h"
#include "core/save/Preferences.h"
#include "interface/battle/BattleRefs.h"
#include "interface/battle/CardIcons.h"
#include "interface/battle/CharacterSelectPanelView.h"
#include "interface/battle/GameEndPanelView.h"
#include "interface/battle/GameStatsPanelView.h"
#include "interface/battle/ItemPanelView.h"
#include "interface/battle/ItemSinglePanelView.h"
#include "interface/battle/RunFlags.h"
#include "interface/battle/SingleSkillView.h"
#include "interface/battle/ViewTweens.h"

#include <algorithm>
#include <fmt/format.h>

namespace rw {

namespace {

// Routines are stopped, restarted and looked up by these names; HasPendingPopup, for one, asks for
// the win delay by its name.
constexpr const char* kRunner = "PanelQueueDelayRoutine";
constexpr const char* kWinDelay = "DelayRoutine";
constexpr const char* kCloseWatch = "WaitForPanelToClose";

// Skips null and anything already listed, so the same picks can be recorded again and again, and
// entries keep the order in which they were first seen.
template <class T> void AddUnique(std::vector<const T*>& list, const T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

void SetShown(engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class P> void SetShown(const engine::Ref<P>& panel, bool shown) {
    if (panel) panel->Owner().SetActive(shown);
}

// Looks at the panel's own switch and not at its parents, so a popup counts as shown even while
// the display around it is hidden.
template <class P> bool IsShown(const engine::Ref<P>& panel) {
    return panel && panel->Owner().ActiveSelf();
}

} // namespace

// Null both when no panel is wired and when the wired panel is of another type; callers must
// check.
CharacterSelectPanelView* GamePanelView::CardPick() const {
    return dynamic_cast<CharacterSelectPanelView*>(characterSelectPanel.Get());
}

ItemPanelView* GamePanelView::ItemShop() const {
    return dynamic_cast<ItemPanelView*>(itemSelectPanel.Get());
}

void GamePanelView::OnEnable() {
    Listen(true);
}

void GamePanelView::OnDisable() {
    Listen(false);
}

// One table serves both directions, so an event added here is also removed again when the panel is
// disabled.
void GamePanelView::Listen(bool on) {
    auto bind = [this, on](EventTypes type, auto operation) {
        if (on)
            EventManager::RegisterEvent(type, this, operation);
        else
            EventManager::UnregisterEvent(type, this, operation);
    };
    bind(EventTypes::Resume, &GamePanelView::ResumeGame);
    bind(EventTypes::Pause, &GamePanelView::PauseGame);
    bind(EventTypes::Lose, &GamePanelView::GameEnd);
    bind(EventTypes::Portal, &GamePanelView::NewGame);
    bind(EventTypes::Win, &GamePanelView::GameWin);
    bind(EventTypes::GameStart, &GamePanelView::GameStart);
    bind(EventTypes::SelectedCard, &GamePanelView::AddCardToList);
    bind(EventTypes::BuyCard, &GamePanelView::AddItemToList);
}

// Runs at set-up and again at each portal. Five panels are switched on before they are
// initialized; of these, the stats panel alone stays on afterwards.
void GamePanelView::Initialize() {
    SetShown(settingsPanel, true);
    SetShown(statsPanel, true);
    SetShown(characterSelectPanel, true);
    SetShown(itemSelectPanel, true);
    SetShown(gameEndPanel, true);
    // A runner of an earlier set-up is dropped with its flag; the queue itself is kept.
    StopRoutine(kRunner);
    // A stopped runner can no longer lower the flag itself, and with the flag up no new runner
    // would ever start.
    isProcessingEvent = false;
    for (PanelViewBase* panel :
         {settingsPanel.Get(), inventoryPanel.Get(), heartPanel.Get(), static_cast<PanelViewBase*>(statsPanel.Get()),
          characterSelectPanel.Get(), itemSelectPanel.Get(), static_cast<PanelViewBase*>(gameEndPanel.Get()),
          loadingPanel.Get()})
        if (panel) panel->Initialize();
    SetShown(settingsPanel, false);
    SetShown(characterSelectPanel, false);
    SetShown(itemSelectPanel, false);
    SetShown(gameEndPanel, false);
    // A continued or revived run shows its earlier picks in the summary too.
    RecordCards();
    RecordItems();
    // The queue was kept but its runner stopped, so whatever still waits needs a new one.
    ProcessNextEvent();
}

// --- the queue

bool GamePanelView::IsCardPickShown() const {
    return IsShown(characterSelectPanel);
}

// The win delay counts as well: during it nothing is queued or shown yet, but the item shop or the
// run's end is about to follow.
bool GamePanelView::HasPendingPopup() const {
    return isProcessingEvent || !eventQueue.empty() || IsCardPickShown() || IsShown(itemSelectPanel) ||
           IsRoutineRunning(kWinDelay);
}

// May be called at any time, and does nothing while a runner is busy or the queue is empty. If
// this panel is inactive the actions stay queued until a later call.
void GamePanelView::ProcessNextEvent() {
    if (isProcessingEvent || eventQueue.empty() || !Owner().ActiveInHierarchy()) return;
    StartRoutine(kRunner, PanelQueueDelayRoutine());
}

// The one runner: it holds the flag from its start until its action has run, so no second runner
// can start meanwhile, and it looks at the card pick again after its half second.
engine::Routine GamePanelView::PanelQueueDelayRoutine() {
    // Checked again inside the routine: a second runner started before the first had raised the
    // flag ends here.
    if (isProcessingEvent) co_return;
    isProcessingEvent = true;
    EventManager::InvokeEvent(EventTypes::Pause);
    for (;;) {
        bool waited = false;
        while (IsCardPickShown()) {
            waited = true;
            co_await engine::NextFrame();
        }
        // The pick resumed the run when it closed; the next popup waits paused.
        if (waited) EventManager::InvokeEvent(EventTypes::Pause);
        co_await engine::Wait(kQueueDelaySeconds);
        // A card pick may have opened during the delay; the loop then waits for that one too,
        // pauses again and repeats the delay.
        if (!IsCardPickShown()) break;
    }
    if (!eventQueue.empty()) {
        // Taken out of the queue before it runs, so that actions added meanwhile line up behind it
        // and it cannot run twice.
        std::function<void()> action = std::move(eventQueue.front());
        eventQueue.pop_front();
        action();
    }
    // Calls to ProcessNextEvent from within the action came to nothing because the flag was up;
    // the call after this line is the one that carries the queue on.
    isProcessingEvent = false;
    ProcessNextEvent();
}

// With check set, the offer is shown at once, past the queue and its pause. Otherwise it waits its
// turn.
void GamePanelView::LevelUp(std::vector<SquadCardSettings> cards, bool check) {
    // A panel without a card pick wired is no battle display: it has nothing to offer with.
    if (!CardPick()) return;
    if (check) {
        ProcessLevelUp(cards, false);
        return;
    }
    // The action owns its cards, because it may run long after the caller's list has gone.
    eventQueue.push_back([this, cards = std::move(cards)] { ProcessLevelUp(cards, true); });
    ProcessNextEvent();
}

void GamePanelView::ProcessLevelUp(const std::vector<SquadCardSettings>& cards, bool queued) {
    // A queued offer is a snapshot: cards the draft has retired since are not offered again.
    CardManager* draft = battle::Draft();
    std::vector<SquadCardSettings> fresh = queued && draft ? draft->DropExhaustedCards(cards) : cards;
    // These pointers lead into fresh, which lasts until this method returns; CreateCards has to
    // finish reading them within the call.
    std::vector<const SquadCardSettings*> offer;
    for (const SquadCardSettings& card : fresh)
        offer.push_back(&card);
    // This flag comes from the last time the hero candidates were collected. When it is set, an
    // offer of hero cards alone counts as nothing to pick.
    bool heroesClosed = battle::Picks() && battle::Picks()->CharacterDone;
    bool anyToPick = std::any_of(offer.begin(), offer.end(), [heroesClosed](const SquadCardSettings* c) {
        return !heroesClosed || c->SquadObjectType != SquadObjectType::Character;
    });
    CharacterSelectPanelView* pick = CardPick();
    // Nothing to pick: the run goes on without a popup.
    if (!anyToPick || !pick || !pick->CreateCards(offer)) {
        // The runner paused the run before a queued offer; with no popup to close, nothing else
        // here would resume it.
        EventManager::InvokeEvent(EventTypes::Resume);
        return;
    }
    pick->OpenPanel();
    ProcessNextEvent();
}

// --- chapter won

void GamePanelView::GameWin() {
    // The event map has its own end screen and no item shop.
    if (battle::Stats() && battle::Stats()->isEventMap) return;
    // The delay is not started under an open card pick; the win waits in the queue until the pick
    // has closed.
    if (IsCardPickShown())
        eventQueue.push_back([this] { ProcessGameWin(); });
    else
        ProcessGameWin();
    ProcessNextEvent();
}

void GamePanelView::ProcessGameWin() {
    RestartRoutine(kWinDelay, DelayRoutine());
}

engine::Routine GamePanelView::DelayRoutine() {
    co_await engine::Wait(kWinDelaySeconds);
    // Popups waiting or showing go first; the win is retried behind them.
    if (!eventQueue.empty() || isProcessingEvent || IsCardPickShown()) {
        // The retry starts with a fresh delay and makes all these checks again, so a win can go
        // round more than once. With two level-ups waiting, it becomes third in line.
        eventQueue.push_back([this] { ProcessGameWin(); });
        ProcessNextEvent();
        co_return;
    }
    GameManager* game = battle::Game();
    // After the last chapter the run ends through the Lose event as well; ProcessGameEnd tells
    // victory from defeat by the same comparison of wave and chapter counts.
    if (battle::WaveCount() == battle::ChapterCount() && game && game->CanDone) {
        // GameStart takes a stored 0 to mean that there is no run to continue, so the next start
        // is a fresh one.
        Preferences::Store().SetInt(runflags::kSaved, 0);
        EventManager::InvokeEvent(EventTypes::Lose);
        co_return;
    }
    if (ItemPanelView* shop = ItemShop()) {
        shop->OpenPanel();
        shop->CreateCards();
    }
    ProcessNextEvent();
}

// --- run end

void GamePanelView::GameEnd() {
    eventQueue.push_back([this] { ProcessGameEnd(); });
    ProcessNextEvent();
}

std::string GamePanelView::ChapterLine(int chapter) {
    return fmt::format(fmt::runtime(battle::IsTurkish() ? "Bölüm {0}" : "Chapter {0}"), chapter);
}

void GamePanelView::ProcessGameEnd() {
    if (battle::Stats() && battle::Stats()->isEventMap) return;
    SetShown(gameEndPanel, true);
    SetShown(gameEndTitle, true);
    SetShown(gameWinTitle, false);
    int wave = battle::WaveCount();
    // The wave count is that of the chapters won. With five chapters, a defeat at count 3 reads
    // "Chapter 4"; count 5 means all were won and reads "Chapter 5", not 6.
    bool allWon = wave == battle::ChapterCount();
    if (allWon) {
        SetShown(gameEndTitle, false);
        SetShown(gameWinTitle, true);
        SetShown(reviewButton, false);
    }
    if (chapterText) chapterText->SetText(ChapterLine(allWon ? wave : wave + 1));
    if (recordText) recordText->SetText(battle::IsTurkish() ? "İyi Deneme" : "Nice Try");
    // The record is kept as the wave count plus one: ending at count 3 stores 4 over a record of 3
    // or less. A result that only equals the record keeps "Nice Try" and saves nothing.
    if (GameManager* game = battle::Game(); game && game->playerRecord < wave + 1) {
        game->playerRecord = wave + 1;
        game->Save();
        if (recordText) recordText->SetText(battle::IsTurkish() ? "Yeni Rekor!" : "New Record!");
    }
    ShowEndPanel();
    ProcessNextEvent();
}

// Scales the panel's body up from nothing while the background fades in, and builds the summary
// only when the body has reached its full size.
void GamePanelView::ShowEndPanel() {
    engine::ui::RectTransform* body = endPanelPanel.Get();
    // With no body to animate, no completion will come, so the summary is built at once.
    if (!body) {
        UpdateEndPanelVisual();
        return;
    }
    body->Owner().SetLocalScale(0.0f);
    engine::Ref<engine::ui::Image> background = endPanelBG;
    // The tween may outlast this panel, so its callbacks hold references and check them instead of
    // using a bare pointer.
    engine::Ref<GamePanelView> self(this);
    engine::Tweens::Scale(body->Owner(), 1.0f, kEndPanelSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnStart([background] {
            if (engine::ui::Image* bg = background.Get()) FadeGraphic(*bg, kEndPanelFade, kEndPanelSeconds);
        })
        .OnComplete([self] {
            if (GamePanelView* panel = self.Get()) panel->UpdateEndPanelVisual();
        });
}

// --- the summary

void GamePanelView::AddCardToList(EventArgs&) {
    RecordCards();
}

void GamePanelView::AddItemToList(EventArgs&) {
    RecordItems();
}

// Reads the whole list of picks each time instead of the event's payload, which is why it also
// serves a continued run. Heroes are added before skills within one call, and a pick the draft
// finds no card for is left out.
void GamePanelView::RecordCards() {
    InGameSaveableCards* picks = battle::Picks();
    CardManager* draft = battle::Draft();
    if (!picks || !draft) return;
    for (const MyCharacter& hero : picks->MyCharacters)
        AddUnique(squadCards, draft->FindSquadCard(hero.SquadSettings));
    for (const MySkill& skill : picks->MySkills)
        AddUnique(squadCards, draft->FindSquadCard(skill.SquadSettings));
}

void GamePanelView::RecordItems() {
    InGameSaveableCards* picks = battle::Picks();
    CardManager* draft = battle::Draft();
    if (!picks || !draft) return;
    for (const MyItem& item : picks->MyItems)
        AddUnique(itemCards, draft->FindItemCard(item.ItemCardSettings));
}

namespace {
// Destroys the clones of an earlier summary, keeping the hidden template.
void ClearCells(engine::SceneObject& container, const engine::SceneObject* cellTemplate) {
    for (const auto& child : container.Children())
        if (child.get() != cellTemplate) engine::World::Current().Destroy(*child);
}
} // namespace

// Rebuilds the cells from scratch, so a second summary does not add to the first. The list holds
// no null cards, because AddUnique keeps them out.
void GamePanelView::GenerateCards() {
    if (!squadTemplate || !squadContainer) return;
    squadTemplate->SetActive(false);
    ClearCells(*squadContainer, squadTemplate.Get());
    for (size_t i = 0; i < squadCards.size(); ++i) {
        engine::SceneObject& cell = engine::World::Current().Instantiate(*squadTemplate, squadContainer.Get(), false);
        // The template was hidden above, so each clone is switched on explicitly.
        cell.SetActive(true);
        if (auto* view = cell.GetComponent<SingleSkillView>()) {
            // The ID is the cell's place in the list, counted from 0, and is set before the card
            // is handed over.
            view->ID = static_cast<int>(i);
            view->SetProductSO(squadCards[i]);
        }
    }
}

// Works as GenerateCards does, with a template, a container and cell IDs of its own.
void GamePanelView::GenerateItems() {
    if (!itemTemplate || !itemContainer) return;
    itemTemplate->SetActive(false);
    ClearCells(*itemContainer, itemTemplate.Get());
    for (size_t i = 0; i < itemCards.size(); ++i) {
        engine::SceneObject& cell = engine::World::Current().Instantiate(*itemTemplate, itemContainer.Get(), false);
        cell.SetActive(true);
        if (auto* view = cell.GetComponent<ItemSinglePanelView>()) {
            view->ID = static_cast<int>(i);
            view->SetProductSO(itemCards[i]);
        }
    }
}

void GamePanelView::UpdateEndPanelVisual() {
    GenerateCards();
    GenerateItems();
}

// --- resume, portal, run start

void GamePanelView::ResumeGame() {
    if (IsShown(settingsPanel)) ClosePanelWithCallback(settingsPanel.Get());
    // The inventory has no closing animation of its own: Resume hides it.
    SetShown(inventoryPanel, false);
    if (IsShown(characterSelectPanel)) ClosePanelWithCallback(characterSelectPanel.Get());
    if (IsShown(itemSelectPanel)) ClosePanelWithCallback(itemSelectPanel.Get());
}

// Closing is animated, so the popup stays active for a while; a watcher carries the queue on once
// it has gone. When this display is inactive no watcher starts, and the queue could not move then
// anyway.
void GamePanelView::ClosePanelWithCallback(PanelViewBase* panel) {
    panel->ClosePanel();
    if (Owner().ActiveInHierarchy()) StartRoutine(kCloseWatch, WaitForPanelToClose(engine::Ref<PanelViewBase>(panel)));
}

// Once the popup has gone the queue may go on; the runner's flag belongs to the runner alone.
engine::Routine GamePanelView::WaitForPanelToClose(engine::Ref<PanelViewBase> panel) {
    // Also ends when the popup is destroyed while it closes, so the queue is not held up by it.
    while (panel && panel->Owner().ActiveSelf())
        co_await engine::NextFrame();
    ProcessNextEvent();
}

// A portal leads into the next chapter: the panels are set up anew, and popups still queued are
// kept.
void GamePanelView::NewGame(EventArgs&) {
    Initialize();
}

void GamePanelView::GameStart() {
    engine::PreferenceStore& prefs = Preferences::Store();
    // A revived run: the advertisement is marked as used, so GameEndPanelView does not offer the
    // revive again, and the set-up of a fresh run below is skipped.
    if (prefs.GetString(runflags::kAdActive) == runflags::kAdStarting) {
        prefs.SetString(runflags::kAdActive, runflags::kAdUsed);
        return;
    }
    // A continued run keeps its shop as it was and gets no opening card pick.
    if (prefs.GetInt(runflags::kSaved) != 0) return;
    if (ItemPanelView* shop = ItemShop()) shop->Reset();
    if (battle::Stats() && battle::Stats()->isEventMap) return;
    // From here until this panel closes, the runner holds back queued popups.
    SetShown(characterSelectPanel, true);
}

void GamePanelView::OpenInventoryPanel() {
    if (inventoryPanel) inventoryPanel->OpenPanel();
}

void GamePanelView::OpenSettingsPanel() {
    if (settingsPanel) settingsPanel->OpenPanel();
}

float GamePanelView::GetEventTimer() const {
    return statsPanel ? statsPanel->GetEventTimer() : 0.0f;
}

} // namespace rw
