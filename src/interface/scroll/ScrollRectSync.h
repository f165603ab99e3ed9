// Sits beside the heroes screen's two carousels; the small cells' select buttons turn both
// themselves, so it only tells whether both are wired.
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Carousel.h"

namespace rw {

class ScrollRectSync : public engine::Component {
    RW_COMPONENT(ScrollRectSync)
public:
    engine::Ref<engine::ui::Carousel> bigScroll;
    engine::Ref<engine::ui::Carousel> smallScroll;
};

} // namespace rw
