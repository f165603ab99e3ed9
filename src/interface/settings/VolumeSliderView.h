// What the music and sound sliders share: the slider shows the stored volume, and each real move
// announces the new volume and stores it at once.
#pragma once
#include "core/enums/EventTypes.h"
#include "interface/views/SliderViewBase.h"

namespace rw {

class VolumeSliderView : public SliderViewBase {
public:
    using SliderViewBase::SliderViewBase;
    static constexpr float kDefaultVolume = 0.5f;

    // Shows the stored volume without announcing it; the move listener is bound once.
    void Initialize() override;
    void OnVolumeChanged(float volume);

protected:
    virtual EventTypes ChangeEvent() const = 0;
    virtual const char* PreferenceKey() const = 0;

private:
    bool bound = false;
};

} // namespace rw
