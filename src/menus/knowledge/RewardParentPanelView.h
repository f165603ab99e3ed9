// A knowledge row's header: its level number on a background that tells whether the row is reached,
// next to reach (lit by a glowing frame) or still ahead.
#pragma once
#include "engine/base/Image.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/views/PanelViewBase.h"

#include <cstdint>
#include <memory>

namespace rw {

class RewardParentPanelView : public PanelViewBase {
    RW_COMPONENT(RewardParentPanelView)
public:
    static constexpr float kFrameSeconds = 0.25f;

    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Image> lightFrame;
    engine::Ref<engine::ui::Label> levelText;
    std::shared_ptr<const engine::Image> enableBackground;   // the row next to reach
    std::shared_ptr<const engine::Image> disableBackground;  // a reached row
    std::shared_ptr<const engine::Image> willOpenBackground; // a later row
    int32_t level = 0;

    void Initialize() override;
    void SetLevel(int32_t row) { level = row; }
    void UpdateLevelText();
    // The background and frame for the row against the current menu level (UpdateParticleCheck too).
    void EnableLightFrame();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rw
