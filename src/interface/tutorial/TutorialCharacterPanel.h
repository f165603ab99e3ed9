// The battle tutorial's pick popup: a decoy card on each side of the mushroom card, drawn anew
// at each opening, and one pick button that brings the mushroom into the squad.
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "interface/tutorial/TutorialImageSettings.h"
#include "interface/tutorial/TutorialImageView.h"

#include <array>
#include <vector>

namespace rw {

class TutorialManager;

class TutorialCharacterPanel : public engine::Component {
    RW_COMPONENT(TutorialCharacterPanel)
public:
    static constexpr float kFade = 0.392f;
    static constexpr float kSeconds = 0.5f;

    engine::Ref<::rw::TutorialManager> TutorialManager;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    std::array<engine::Ref<TutorialImageView>, 3> Views;
    std::vector<TutorialImageSettings> Settings; // entry 0: the mushroom; the rest are decoys
    engine::Ref<engine::ui::Button> Button;

    void OpenPanel();
    void CreateCards();
    void ClosePanel();
    void SelectMushroom();
    // The closing animation after a pick; the button stays dead until the next opening.
    void Close();
    int Openings() const { return openings; }

private:
    int openings = 0;
    void TakeParts();
    void TakeDecoyInto(size_t view);
};

} // namespace rw
