// One card slot of the battle tutorial's pick popup: the picture and caption it shows.
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/tutorial/TutorialImageSettings.h"

namespace rw {

class TutorialImageView : public engine::Component {
    RW_COMPONENT(TutorialImageView)
public:
    engine::Ref<engine::ui::Image> Image;
    engine::Ref<engine::ui::Label> Text;

    void Show(const TutorialImageSettings& settings) {
        if (Image) Image->sprite = settings.Image;
        if (Text) Text->SetText(settings.Text);
    }
};

} // namespace rw
