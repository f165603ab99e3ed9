// One reward cell of a knowledge row: the reward's icon and amount, with a tick once the row is
// reached and a lock while it is not; a newly reached row's cells pop one after another.
#pragma once
#include "core/enums/ShopType.h"
#include "core/events/EventArgs.h"
#include "core/tuning/EarnVariable.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/views/PanelViewBase.h"

#include <cstdint>

namespace rw {

class KnowledgePanelView;

class KnowledgeRewardPanelView : public PanelViewBase {
    RW_COMPONENT(KnowledgeRewardPanelView)
public:
    static constexpr float kDefaultTimer = 0.25f;
    static constexpr float kMarkSeconds = 0.25f;
    static constexpr float kPopScale = 1.25f;

    int32_t ID = 0;
    float timer = kDefaultTimer; // base seconds of the cell's effects
    int32_t level = 0;
    engine::Ref<engine::ui::Image> rewardIcon;
    engine::Ref<engine::ui::Label> rewardText;
    engine::Ref<engine::ui::Image> tick;
    engine::Ref<engine::ui::Image> locked;
    engine::Ref<KnowledgePanelView> knowledgePanel;
    ShopType earnType = ShopType::Gold;

    void Initialize(const EarnVariable& reward);
    void SetLevel(int32_t row) { level = row; }
    void SetID(int32_t position) { ID = position; }

    // UpdateTickCheck (IntArgs row): the row is reached.
    void UpdateTick(EventArgs& args);
    // UpdateKnowledgeLevel (IntArgs row): the row was reached just now.
    void LevelUp(EventArgs& args);
    // UpdateParticleCheck: the next row to reach shows neither mark.
    void EnableParticle();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine LevelUpEffect();
    void FadeMarks(float tickAlpha, float lockAlpha, float seconds);
};

} // namespace rw
