// The base of text labels: shows the entry of `names` for the chosen language, and while enabled
// follows a change of language at once.
#pragma once
#include "core/interfaces/ITextable.h"
#include "engine/ui/Label.h"
#include "interface/views/ViewBase.h"

#include <string>
#include <vector>

namespace rw {

class TextViewBase : public ViewBase, public ITextable {
    RW_COMPONENT(TextViewBase)
public:
    // The languages by their numbers in the settings and the save record.
    static constexpr int kEnglish = 0;
    static constexpr int kTurkish = 1;

    engine::Ref<engine::ui::Label> textLabel;
    // One text per language (0 English, 1 Turkish); empty when a subclass writes the text itself.
    std::vector<std::string> names;

    void Initialize() override;
    void SetTextLanguage() final;

    // The language chosen in the settings, from the interface manager or else the save record.
    static int CurrentLanguage();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rw
