// How a damage number moves through its half second: it pops in large, eases up off the character
// and fades at the end, so that a stream of hits reads as separate numbers and none lingers over
// what comes next. A critical pops bigger. Each number drifts a little to one side, so that a horde
// taking hits together does not stack its numbers into one blot. Only the look moves: the number's
// object stays where the game put it.
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "interface/battle/DamageText.h"

namespace rw {

class DamageNumberMotion : public engine::Component {
    RW_COMPONENT(DamageNumberMotion)
public:
    static constexpr float kLifeSeconds = DamageText::kLifeSeconds;
    static constexpr float kPopSeconds = 0.1f;     // from its large start to its resting size
    static constexpr float kPopScale = 1.35f;      // the start, as a share of the resting size
    static constexpr float kCriticalPop = 1.9f;    // a critical's start
    static constexpr float kCriticalScale = 1.15f; // a critical's resting size
    static constexpr float kRiseUnits = 150.0f;    // canvas units it climbs over its life
    static constexpr float kDriftUnits = 150.0f;   // canvas units it may lean to either side
    static constexpr float kDriftAtStart = 0.4f;   // share of its lean it starts with: blows at once start apart
    static constexpr float kFadeFrom = 0.65f;      // share of its life after which it fades out

    DamageNumberMotion() : engine::Component(engine::Ticks::LateUpdate) {}

    engine::Ref<engine::ui::Label> normal;
    engine::Ref<engine::ui::Label> critical;
    engine::Ref<engine::ui::CanvasGroup> fade;

    void OnEnable() override;
    void LateUpdate() override;

    // The look `seconds` into a number's life: its scale, rise in canvas units and opacity.
    struct Pose {
        float scale = 1.0f;
        float rise = 0.0f;
        float alpha = 1.0f;
    };
    static Pose At(float seconds, bool isCritical);

private:
    void Show(engine::ui::Label* label, const Pose& pose) const;

    float clock_ = 0.0f;
    float drift_ = 0.0f;
};

} // namespace rw
