/*
 * Numbers each language choice by its list position and initialises it; an empty slot is skipped
 * but still uses up its number.
 */
#include "menus/frame/LanguagePanelView.h"

namespace rw {

void LanguagePanelView::Initialize() {
    for (size_t k = 0; k < languages.size(); ++k) {
        LanguageToggleView* choice = languages[k].Get();
        if (!choice) continue;
        choice->languageNumber = static_cast<int32_t>(k);
        choice->Initialize();
    }
}

} // namespace rw
