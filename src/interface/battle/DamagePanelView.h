// The red tint at the screen's edges: it grows as a lone hero falls below half its health and
// flashes once when a hero dies.
#pragma once
#include "core/events/EventArgs.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "interface/views/PanelViewBase.h"

namespace rw {

class DamagePanelView : public PanelViewBase {
    RW_COMPONENT(DamagePanelView)
public:
    // The tint starts at this share of a lone hero's health, in percent.
    static constexpr float kTintFromPercent = 50.0f;

    engine::Ref<engine::ui::Image> leftPanel;
    engine::Ref<engine::ui::Image> rightPanel;
    float flashDuration = 0.5f;
    bool borderFlash = false;

    int playerCount() const;

    void Initialize() override;
    void UpdateVisual();
    void HealingVisual(EventArgs& payload);
    void FlashEvent();

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetEdgeAlpha(float alpha);
    engine::Routine FlashRoutine();
    engine::Routine FlashColor(float startAlpha, float endAlpha);
};

} // namespace rw
