// KnowledgePanelView: the collected gifts and the last shown bar, fitted to the level table.
#include "menus/knowledge/KnowledgePanelView.h"
#include "menus/shop/ShopTypeIcon.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "menus/economy/StatsManager.h"

#include <algorithm>

namespace rw {

namespace {
SaveManager* Record() {
    GameServicesManager* services = GameServicesManager::Instance.Get();
    return services ? services->SaveManager.Get() : nullptr;
}
int32_t CurrentLevel() {
    GameManager* game = GameManager::Instance.Get();
    return game && game->StatsManager ? game->StatsManager->currentLevel : 1;
}
} // namespace

void KnowledgePanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::CollectKnowledgeGift, this, &KnowledgePanelView::OnClickGiftButton);
}

void KnowledgePanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::CollectKnowledgeGift, this, &KnowledgePanelView::OnClickGiftButton);
}

void KnowledgePanelView::Initialize() {
    Load();
}

void KnowledgePanelView::Load() {
    if (SaveManager* save = Record()) {
        earnedGifts = save->earnedGifts;
        expRate = save->expRate;
        level = save->level;
    }
    FitToTable();
}

void KnowledgePanelView::FitToTable() {
    const auto rows = static_cast<int32_t>(levelSettings.Levels.size());
    earnedGifts.resize(levelSettings.Levels.size(), false);
    level = std::clamp(level, 0, std::max(rows - 1, 0));
    expRate = std::clamp(expRate, 0.0f, 1.0f);
}

void KnowledgePanelView::Save() {
    SaveManager* save = Record();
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
    Save();
}

bool KnowledgePanelView::IsCollected(int32_t index) const {
    return index < 0 || index >= static_cast<int32_t>(earnedGifts.size()) || earnedGifts[index];
}

bool KnowledgePanelView::GetIsAvailable() const {
    auto first = std::find(earnedGifts.begin(), earnedGifts.end(), false);
    if (first == earnedGifts.end()) return false;
    return CurrentLevel() - 1 >= static_cast<int32_t>(first - earnedGifts.begin());
}

std::shared_ptr<const engine::Image> KnowledgePanelView::GetIconForShopType(ShopType type) const {
    return IconForShopType(type, {moneyIcon, energyIcon, diamondIcon, goldIcon, adIcon});
}

} // namespace rw
