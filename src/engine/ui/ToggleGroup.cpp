// Toggle groups: one on at a time.
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

void ToggleGroup::Register(Toggle& toggle) {
    if (std::ranges::find(toggles_, Ref<Toggle>(toggle)) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles_, Ref<Toggle>(toggle));
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    std::vector<Ref<Toggle>> others = toggles_;
    for (Ref<Toggle>& t : others)
        if (t && t.Get() != &toggle && t->IsOn()) {
            // Bypass the stay-on rule: another toggle of the group is on now.
            bool keep = allowSwitchOff;
            allowSwitchOff = true;
            t->SetIsOn(false);
            allowSwitchOff = keep;
        }
}

Toggle* ToggleGroup::FirstOn() const {
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->IsOn()) return t.Get();
    return nullptr;
}

} // namespace engine::ui
