// The knowledge tab: one gift per menu level, each collected once, kept in the save record with
// the bar last shown.
#pragma once
#include "core/enums/ShopType.h"
#include "core/events/EventArgs.h"
#include "core/interfaces/ISaveable.h"
#include "core/tuning/LevelSettings.h"
#include "engine/base/Image.h"
#include "engine/routines/Routine.h"
#include "interface/views/PanelViewBase.h"

#include <memory>
#include <vector>

namespace rw {

class KnowledgeExpPanelView;

class KnowledgePanelView : public PanelViewBase, public ISaveable {
    RW_COMPONENT(KnowledgePanelView)
public:
    static constexpr float kDefaultAnimationSeconds = 0.5f;

    LevelSettings levelSettings;
    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::SceneObject> rowTemplate; // `template` in the screen's data
    std::vector<bool> earnedGifts;                // one per row: true once that gift was collected
    std::shared_ptr<const engine::Image> moneyIcon;
    std::shared_ptr<const engine::Image> energyIcon;
    std::shared_ptr<const engine::Image> diamondIcon;
    std::shared_ptr<const engine::Image> goldIcon;
    std::shared_ptr<const engine::Image> adIcon;
    float animationDuration = kDefaultAnimationSeconds;
    std::vector<engine::Ref<KnowledgeExpPanelView>> orderTransforms; // the rows in level order
    float expRate = 0.0f;                                            // fill of the current row's bar as last shown
    int32_t level = 0;                                               // row last shown as current

    // Takes the record, then builds one row per level of the table.
    void Initialize() override;
    void CreateExpPanels();
    // UpdateKnowledgePanel: the bars play the levels gained since the tab was last shown.
    void UpdateVisual();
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
    // The fill routine: each completed bar pays the next row's gift.
    engine::Routine UpdateVisuals();
    void SetBar(int32_t row, float fill, float seconds = 0.0f);
    int32_t RowCount() const { return static_cast<int32_t>(orderTransforms.size()); }
};

} // namespace rw
