// The top bar's energy and the countdown to its next unit. While it is enabled it steps the run
// manager's energy regeneration once a frame, so energy grows while the menu shows.
#pragma once
#include "interface/labels/MenuLabel.h"

#include <cstdint>

namespace rw {

struct EventArgs;

class EnergyTextView : public MenuLabel {
    RW_COMPONENT(EnergyTextView)
public:
    static constexpr int32_t kEnergyCap = 30;
    static constexpr int32_t kUnitSeconds = 600;

    engine::Ref<engine::ui::Label> timerText;

    void UpdateVisual() override;
    // UpdateEnergyTimer (IntArgs): whole seconds counted toward the next unit.
    void UpdateTimer(EventArgs& args);
    // The countdown shown for `elapsedSeconds` at `energy`.
    static std::string Countdown(int32_t energy, int32_t elapsedSeconds);

    void OnEnable() override;
    void OnDisable() override;

protected:
    EventTypes VisualEvent() const override { return EventTypes::UpdateEnergyVisual; }

private:
    void UpdateEnergy();
};

} // namespace rw
