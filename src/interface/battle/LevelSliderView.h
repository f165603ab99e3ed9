// The squad's experience bar: fills with the experience of collected orbs and levels the squad up when
// full. It owns the run's squad level and experience in the save record.
#pragma once
#include "core/events/IntArgs.h"
#include "core/interfaces/ISaveable.h"
#include "interface/views/SliderViewBase.h"

#include <cstdint>

namespace rw {

class LevelSliderView : public SliderViewBase, public ISaveable {
    RW_COMPONENT(LevelSliderView)
public:
    // The bar of a settled run, before the next one starts.
    static constexpr float kIdleMaximum = 20.0f;

    int32_t squadLevel = 0;
    int32_t exp = 0;

    // At every run start, new or continued.
    void GameStart();
    void Load() override;
    void Save() override;
    void Reset() override;

    void EarnExp(EventArgs& payload);
    void OnEnable() override;
    void OnDisable() override;

private:
    void LevelUp();
    // The experience the current level needs; past the table's end the last entry repeats.
    float Threshold() const;
    void SetBar(float maximum, float value);
};

} // namespace rw
