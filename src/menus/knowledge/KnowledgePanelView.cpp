// KnowledgePanelView: the collected gifts and the last shown bar, fitted to the level table.
#include "menus/knowledge/KnowledgePanelView.h"
#include "menus/shop/ShopTypeIcon.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "interface/battle/RowCloner.h"
#include "menus/economy/StatsManager.h"
#include "menus/knowledge/KnowledgeExpPanelView.h"

#include <algorithm>

namespace rw {

namespace {
// Menu levels count from 1 and table rows from 0, so callers subtract 1; the fallback of 1
// therefore means row 0.
int32_t CurrentLevel() {
    GameManager* game = GameManager::Instance.Get();
    return game && game->StatsManager ? game->StatsManager->currentLevel : 1;
}
// How far the current menu level is filled, 0 to 1.
float CurrentFill() {
    GameManager* game = GameManager::Instance.Get();
    const StatsManager* stats = game ? game->StatsManager.Get() : nullptr;
    // Guards the division below: without a positive maximum the bar is empty. 30 of 120 points
    // gives 0.25.
    if (!stats || stats->currentMaxExp <= 0) return 0.0f;
    return static_cast<float>(stats->currentExp) / static_cast<float>(stats->currentMaxExp);
}
void Raise(EventTypes type, int32_t row) {
    IntArgs args(row);
    EventManager::InvokeEvent(type, args);
}
} // namespace

void KnowledgePanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::CollectKnowledgeGift, this, &KnowledgePanelView::OnClickGiftButton);
    EventManager::RegisterEvent(EventTypes::UpdateKnowledgePanel, this, &KnowledgePanelView::UpdateVisual);
}

void KnowledgePanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::CollectKnowledgeGift, this, &KnowledgePanelView::OnClickGiftButton);
    EventManager::UnregisterEvent(EventTypes::UpdateKnowledgePanel, this, &KnowledgePanelView::UpdateVisual);
}

void KnowledgePanelView::Initialize() {
    // The gifts must be loaded and fitted first, because CreateExpPanels hands earnedGifts to each
    // row it builds.
    Load();
    CreateExpPanels();
}

void KnowledgePanelView::CreateExpPanels() {
    orderTransforms.clear();
    engine::SceneObject* rows = container.Get();
    engine::SceneObject* templ = rowTemplate.Get();
    if (!rows || !templ) return;
    templ->SetActive(false);
    DestroyClones(*rows, templ);
    for (size_t k = 0; k < levelSettings.Levels.size(); ++k) {
        engine::SceneObject& clone = CloneRow(*templ, *rows);
        auto* row = clone.GetComponent<KnowledgeExpPanelView>();
        if (!row) continue;
        row->Initialize(levelSettings.Levels[k], static_cast<int32_t>(k), earnedGifts);
        // SetBar uses the position in this list as the table row, which holds as long as each
        // clone carries the row component.
        orderTransforms.emplace_back(row);
    }
}

void KnowledgePanelView::UpdateVisual() {
    // A run still waiting is stopped first; two at once would both change level and expRate.
    StopRoutine("UpdateVisuals");
    StartRoutine("UpdateVisuals", UpdateVisuals());
    if (!IsCollected(0))
        Raise(EventTypes::UpdateKnowledgeLevel, 0); // the first opening pays gift 0
    else
        Raise(EventTypes::UpdateTickCheck, 0);
}

void KnowledgePanelView::SetBar(int32_t row, float fill, float seconds) {
    if (row < 0 || row >= RowCount()) return;
    if (KnowledgeExpPanelView* bar = orderTransforms[static_cast<size_t>(row)].Get()) bar->UpdateVisual(fill, seconds);
}

// Replays progress from the row and fill last saved up to the present ones. Saved level 1 with
// expRate 0.5, at menu level 4 with fill 0.25: row 1 runs from 0.5 to full, row 2 from empty to
// full, then row 3 from 0 to 0.25. UpdateKnowledgeLevel is raised with 2 and then 3, each after
// the wait for the bar before it.
engine::Routine KnowledgePanelView::UpdateVisuals() {
    Load();
    // Menu level 12 in a table of 10 rows stays on row 9; the inner max keeps the upper bound at 0
    // when there are no rows.
    const int32_t current = std::clamp(CurrentLevel() - 1, 0, std::max(RowCount() - 1, 0));
    // Read once before the waits, so experience gained during the animation shows at the next run.
    const float fill = CurrentFill();
    const float seconds = animationDuration;
    // Rows up to the one last shown are already reached.
    for (int32_t k = 0; k < RowCount(); ++k) {
        SetBar(k, 0.0f);
        if (k > level) continue;
        if (k > 0 || level >= 2) SetBar(k, 1.0f);
        Raise(EventTypes::UpdateTickCheck, k);
    }
    if (expRate > 0.0f) {
        if (level == current) {
            SetBar(level, expRate);
            if (expRate != fill) {
                SetBar(level, fill, seconds);
                expRate = fill;
            }
        } else {
            // The bar last shown finishes first; its completion reaches the next row.
            const float rest = seconds * (1.0f - expRate);
            SetBar(level, expRate);
            SetBar(level, 1.0f, rest);
            // Only the missing part takes time: from 0.75, with 2 seconds for a whole bar, the
            // wait is 0.5 seconds.
            co_await engine::Wait(rest);
            expRate = 0.0f;
            level += 1;
            Raise(EventTypes::UpdateKnowledgeLevel, level);
        }
    }
    for (int32_t j = 0; j < current; ++j) {
        // Rows before level are full already and cost no wait; this includes the row just finished
        // above, since level has moved past it.
        if (j < level) {
            SetBar(j, 1.0f);
            continue;
        }
        SetBar(j, 1.0f, seconds);
        co_await engine::Wait(seconds);
        Raise(EventTypes::UpdateKnowledgeLevel, j + 1);
    }
    level = current;
    if (expRate != fill) {
        expRate = fill;
        SetBar(current, 0.0f);
        SetBar(current, fill, seconds);
    } else {
        SetBar(current, fill);
    }
    EventManager::InvokeEvent(EventTypes::UpdateParticleCheck);
    // A run stopped during a wait does not get here, and the next one starts again from the save
    // record through Load.
    Save();
}

void KnowledgePanelView::Load() {
    if (SaveManager* save = GameServicesManager::Record()) {
        earnedGifts = save->earnedGifts;
        expRate = save->expRate;
        level = save->level;
    }
    FitToTable();
}

void KnowledgePanelView::FitToTable() {
    const auto rows = static_cast<int32_t>(levelSettings.Levels.size());
    // Levels added to the table start as not collected, and flags past its end are cut: 8 saved
    // flags with 10 levels gain two false ones.
    earnedGifts.resize(levelSettings.Levels.size(), false);
    level = std::clamp(level, 0, std::max(rows - 1, 0));
    expRate = std::clamp(expRate, 0.0f, 1.0f);
}

void KnowledgePanelView::Save() {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    save->earnedGifts = earnedGifts;
    save->expRate = expRate;
    save->level = level;
    save->Save();
}

void KnowledgePanelView::OnClickGiftButton(EventArgs& args) {
    const int32_t index = dynamic_cast<IntArgs&>(args).value;
    if (index < 0 || index >= static_cast<int32_t>(earnedGifts.size())) return;
    earnedGifts[index] = true;
    // Saved at once because UpdateVisuals reloads earnedGifts from the record and would otherwise
    // lose the new flag. Save also writes level and expRate as they stand, even in the middle of a
    // run.
    Save();
}

bool KnowledgePanelView::IsCollected(int32_t index) const {
    // An index outside the table counts as collected, so with an empty table UpdateVisual does not
    // ask for gift 0.
    return index < 0 || index >= static_cast<int32_t>(earnedGifts.size()) || earnedGifts[index];
}

bool KnowledgePanelView::GetIsAvailable() const {
    // Testing the first uncollected gift is enough, as later ones need a higher level. With {true,
    // true, false, false} the first is 2: menu level 3 gives 2 >= 2 and true, menu level 2 gives
    // false.
    auto first = std::find(earnedGifts.begin(), earnedGifts.end(), false);
    if (first == earnedGifts.end()) return false;
    return CurrentLevel() - 1 >= static_cast<int32_t>(first - earnedGifts.begin());
}

std::shared_ptr<const engine::Image> KnowledgePanelView::GetIconForShopType(ShopType type) const {
    return IconForShopType(type, {moneyIcon, energyIcon, diamondIcon, goldIcon, adIcon});
}

} // namespace rw
