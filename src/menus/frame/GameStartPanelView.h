// The start overlay: covers the menu while it builds and fades away once the map tab is first shown.
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/views/PanelViewBase.h"

#include <vector>

namespace rw {

class GameStartPanelView : public PanelViewBase {
    RW_COMPONENT(GameStartPanelView)
public:
    static constexpr float kFadeSeconds = 0.25f;

    std::vector<engine::Ref<engine::ui::Image>> allImagesToFade;
    engine::Ref<engine::ui::Label> loadingTextToFade;

    void Initialize() override {}
    // OnGameStartFirstTime: the images fade; when one starts, the text fades and then the overlay goes.
    void FadeAllElements();

    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeText();
};

} // namespace rw
