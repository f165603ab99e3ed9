// The settings popup's music volume.
#pragma once
#include "core/save/PreferenceKeys.h"
#include "interface/settings/VolumeSliderView.h"

namespace rw {

// The base does the showing, announcing and storing; this class picks the event and the key.
class SettingsMusicSliderView : public VolumeSliderView {
    RW_COMPONENT(SettingsMusicSliderView)
protected:
    EventTypes ChangeEvent() const override { return EventTypes::ChangeMusicVolume; }
    // Read when the slider is prepared and written on each move, so both must use this one key.
    const char* PreferenceKey() const override { return PreferenceKeys::MUSIC_VOLUME; }
};

} // namespace rw
