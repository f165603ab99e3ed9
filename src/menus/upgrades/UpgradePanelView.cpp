// Builds the upgrade rows from the cards and the stored levels, and raises a level after a purchase.
#include "menus/upgrades/UpgradePanelView.h"

#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "interface/battle/RowCloner.h"
#include "menus/statistics/AchievementManager.h"
#include "menus/upgrades/UpgradeItemCardButtonView.h"

#include <algorithm>
#include <numeric>

namespace rw {
namespace {

// Keeps one bought level per upgrade card and draws a row for each. Load takes the levels from the
// record and fits them to the card list; the rows are then built from them, all at once from
// Initialize or one by one when the panel event arrives. LevelUp goes the other way: it raises a
// level, reports the new total, redraws the rows and writes the record.
constexpr glm::vec4 kDefaultColour{0.3f, 0.5f, 0.9f, 1.0f};

} // namespace

void UpgradePanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::UpdateUpgradePanel, this, &UpgradePanelView::ClickedUpgrade);
}

void UpgradePanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::UpdateUpgradePanel, this, &UpgradePanelView::ClickedUpgrade);
}

void UpgradePanelView::Initialize() {
    PanelViewBase::Initialize();
    Load();
    UpdateSuddenlyVisual();
}

void UpgradePanelView::ClickedUpgrade() {
    Load();
    UpdateAnimationVisual();
}

void UpgradePanelView::Load() {
    SaveManager* save = GameServicesManager::Record();
    if (save) levels = save->Levels;
    // Without a record the levels in memory stay as they are; either way, cards that have no entry
    // yet start at 0.
    levels.resize(ItemCardSettings.size(), 0);
    // The number of costs is the highest level: with four costs a stored 9 becomes 4 and a stored
    // -1 becomes 0.
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i] = std::clamp(levels[i], 0, static_cast<int32_t>(ItemCardSettings[i].Costs.size()));
}

void UpgradePanelView::Save() {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    save->Levels = levels;
    save->Save();
}

int32_t UpgradePanelView::TotalLevels() const {
    return std::accumulate(levels.begin(), levels.end(), 0);
}

// Tests the index but not the maximum: the caller must have made sure that another level is left,
// as the row does with CanBuy.
void UpgradePanelView::LevelUp(int32_t count) {
    if (count < 0 || count >= static_cast<int32_t>(levels.size())) return;
    ++levels[count];
    GameManager* game = GameManager::Instance.Get();
    if (game && game->AchievementManager) game->AchievementManager->OpenUpgradeEvent(TotalLevels());
    // A row-by-row build still under way would go on adding its rows to the full set drawn next.
    StopAllRoutines();
    UpdateSuddenlyVisual();
    Save();
}

void UpgradePanelView::UpdateSuddenlyVisual() {
    if (!container || !rowTemplate) return;
    rowTemplate->SetActive(false);
    DestroyClones(*container, rowTemplate.Get());
    for (size_t i = 0; i < ItemCardSettings.size(); ++i)
        AddRow(i);
}

engine::SceneObject& UpgradePanelView::AddRow(size_t i) {
    engine::SceneObject& row = CloneRow(*rowTemplate, *container);
    auto* view = row.GetComponent<UpgradeItemCardButtonView>();
    if (!view) return row;
    view->Initialize();
    const int32_t level = i < levels.size() ? levels[i] : 0;
    view->UpdateVisual(ItemCardSettings[i], level, static_cast<int32_t>(ItemCardSettings[i].Costs.size()), this,
                       static_cast<int32_t>(i), i < colors.size() ? colors[i] : kDefaultColour);
    return row;
}

void UpgradePanelView::UpdateAnimationVisual() {
    StopAllRoutines();
    StartRoutine("UpdateVisuals", UpdateVisuals());
}

engine::Routine UpgradePanelView::UpdateVisuals() {
    if (!container || !rowTemplate) co_return;
    rowTemplate->SetActive(false);
    DestroyClones(*container, rowTemplate.Get());
    const engine::ui::RectTransform* templateRect = engine::ui::RectOf(*rowTemplate);
    const glm::vec2 fullSize = templateRect ? templateRect->sizeDelta : glm::vec2(0.0f);
    for (size_t i = 0; i < ItemCardSettings.size(); ++i) {
        if (engine::ui::RectTransform* rect = engine::ui::RectOf(AddRow(i))) {
            // A template of 200 by 100 starts at about 130 by 60.
            rect->sizeDelta = fullSize * kGrowFromShare;
            engine::Tweens::To<glm::vec2>(
                engine::Ref<engine::Object>(rect), [rect] { return rect->sizeDelta; },
                [rect](const glm::vec2& size) { rect->sizeDelta = size; }, fullSize, animationDuration)
                .SetEase(engine::Ease::OutQuad);
        }
        // With a duration of 0.4 seconds the next row follows after 0.2, while this one is still
        // growing.
        co_await engine::Wait(animationDuration * kNextRowShare);
    }
}

} // namespace rw
