// The settings popup's sound effects volume.
#pragma once
#include "core/save/PreferenceKeys.h"
#include "interface/settings/VolumeSliderView.h"

namespace rw {

// Differs from the music slider in its event and key alone, so the two volumes are stored apart.
class SettingsSoundSliderView : public VolumeSliderView {
    RW_COMPONENT(SettingsSoundSliderView)
protected:
    EventTypes ChangeEvent() const override { return EventTypes::ChangeSoundVolume; }
    // Until a value is stored under this key, the slider shows kDefaultVolume, 0.5.
    const char* PreferenceKey() const override { return PreferenceKeys::SOUND_VOLUME; }
};

} // namespace rw
