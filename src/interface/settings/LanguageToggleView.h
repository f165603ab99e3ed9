// One language choice of the settings popup: switching it on chooses its language.
#pragma once
#include "interface/views/ToggleViewBase.h"

#include <cstdint>

namespace rw {

class LanguageToggleView : public ToggleViewBase {
    RW_COMPONENT(LanguageToggleView)
public:
    int32_t languageNumber = 0; // 0 English, 1 Turkish

    // On exactly when its language is the current one.
    void Initialize() override;

protected:
    void OnClickToggle(bool isOn) override;
};

} // namespace rw
