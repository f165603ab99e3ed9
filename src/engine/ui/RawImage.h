// Shows a texture as it is: a camera's render texture (hero models inside pages, portraits) or an
// image made at run time.
#pragma once
#include "engine/base/Image.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine::ui {

class RawImage final : public Graphic {
    RW_COMPONENT(RawImage)

public:
    std::shared_ptr<const engine::Image> texture;
    int renderTexture = -1; // the renderer's render texture id; wins over `texture`
    UiRect uvRect{glm::vec2(0.0f), glm::vec2(1.0f)};

    void Populate(DrawList2D& out, const GraphicContext& context) const override;
};

} // namespace engine::ui
