// The knowledge tab: one gift per menu level, each collected once, kept in the save record with
// the bar last shown.
#pragma once
#include "core/enums/ShopType.h"
#include "core/events/EventArgs.h"
#include "core/interfaces/ISaveable.h"
#include "core/tuning/LevelSettings.h"
#include "engine/base/Image.h"
#include "interface/views/PanelViewBase.h"

#include <memory>
#include <vector>

namespace rw {

class KnowledgePanelView : public PanelViewBase, public ISaveable {
    RW_COMPONENT(KnowledgePanelView)
public:
    static constexpr float kDefaultAnimationSeconds = 0.5f;

    LevelSettings levelSettings;
    std::vector<bool> earnedGifts; // one per row: true once that gift was collected
    std::shared_ptr<const engine::Image> moneyIcon;
    std::shared_ptr<const engine::Image> energyIcon;
    std::shared_ptr<const engine::Image> diamondIcon;
    std::shared_ptr<const engine::Image> goldIcon;
    std::shared_ptr<const engine::Image> adIcon;
    float animationDuration = kDefaultAnimationSeconds;
    float expRate = 0.0f; // fill of the current row's bar as last shown
    int32_t level = 0;    // row last shown as current

    void Initialize() override;
    // Takes the slice, fitted to the level table: missing gifts are uncollected, the row inside it.
    void Load() override;
    void Save() override;
    void Reset() override {}
    // CollectKnowledgeGift (IntArgs gift index).
    void OnClickGiftButton(EventArgs& args);
    // Whether the first uncollected gift is reached.
    bool GetIsAvailable() const;
    bool IsCollected(int32_t index) const;
    std::shared_ptr<const engine::Image> GetIconForShopType(ShopType type) const;
    const LevelSettings& GetLevelSettings() const { return levelSettings; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitToTable();
};

} // namespace rw
