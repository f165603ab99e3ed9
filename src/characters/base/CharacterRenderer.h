// The body renderer of a character as its behaviour sees it: the material shown, a per-renderer
// colour property ("_BaseColor") and whether it is shown. The figure's meshes read it to draw.
#pragma once
#include "characters/base/CharacterMaterial.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace rw {

class CharacterRenderer : public engine::Component {
    RW_COMPONENT(CharacterRenderer)
public:
    static constexpr std::string_view kBaseColor = "_BaseColor";

    CharacterMaterialPtr material;

    // The colour property of this renderer's material instance; other names are ignored.
    void SetColor(std::string_view property, const glm::vec4& value) {
        if (property == kBaseColor) baseColor_ = value;
    }
    glm::vec4 GetColor(std::string_view property) const {
        return property == kBaseColor ? baseColor_ : glm::vec4(1.0f);
    }
    // What the figure shows: the material's colour tinted by the instance colour.
    glm::vec4 ShownColor() const { return (material ? material->color : glm::vec4(1.0f)) * baseColor_; }

private:
    glm::vec4 baseColor_{1.0f};
};

} // namespace rw
