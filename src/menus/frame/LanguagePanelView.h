// The language choices of the settings popup, one per language in language order.
#pragma once
#include "engine/scene/Component.h"
#include "interface/settings/LanguageToggleView.h"

#include <vector>

namespace rw {

class LanguagePanelView : public engine::Component {
    RW_COMPONENT(LanguagePanelView)
public:
    std::vector<engine::Ref<LanguageToggleView>> languages;

    // Numbers each choice by its position and prepares it.
    void Initialize();
};

} // namespace rw
