// An image on the interface: a sprite (or plain colour) that can keep its aspect, stretch as a
// nine-slice (rounded panels and buttons keep their corners at any size), or fill part of itself
// horizontally, vertically or radially (bars, cool-down wipes).
#pragma once
#include "engine/base/Image.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
    RW_COMPONENT(Image)

public:
    std::shared_ptr<const engine::Image> sprite; // none: a plain colour
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    // Nine-slice borders in sprite pixels: left, bottom, right, top.
    glm::vec4 border{0.0f};
    // Canvas units per sprite pixel of the borders (a sprite drawn for a small button can stand a big one).
    float borderScale = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    // Horizontal: fills from the left unless reversed; vertical: from the bottom; radial: from the top.
    bool fillReversed = false;
    bool fillClockwise = true;

    void Populate(DrawList2D& out, const GraphicContext& context) const override;

private:
    UiRect AspectRect(const UiRect& r) const;
    void PopulateSliced(DrawList2D& out, const GraphicContext& c, const UiRect& r, glm::vec4 colour) const;
    void PopulateLinearFill(DrawList2D& out, const GraphicContext& c, const UiRect& r, glm::vec4 colour) const;
    void PopulateRadialFill(DrawList2D& out, const GraphicContext& c, const UiRect& r, glm::vec4 colour) const;
};

} // namespace engine::ui
