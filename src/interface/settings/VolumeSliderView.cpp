#include "interface/settings/VolumeSliderView.h"

#include "core/events/EventManager.h"
#include "core/events/FloatArgs.h"
#include "core/save/Preferences.h"

namespace rw {

void VolumeSliderView::Initialize() {
    SliderViewBase::Initialize();
    if (!slider) return;
    // Showing the stored value is no change of the player's; it raises nothing and writes nothing.
    slider->SetValueWithoutNotify(Preferences::Store().GetFloat(PreferenceKey(), kDefaultVolume));
    // The popup prepares its sliders at every opening: one listener, or each move would be
    // announced and written once per opening.
    if (bound) return;
    slider->onValueChanged.AddListener(this, &VolumeSliderView::OnVolumeChanged);
    bound = true;
}

void VolumeSliderView::OnVolumeChanged(float volume) {
    EventManager::InvokeEvent(ChangeEvent(), FloatArgs(volume));
    engine::PreferenceStore& store = Preferences::Store();
    store.SetFloat(PreferenceKey(), volume);
    store.Save();
}

} // namespace rw
