// A character's surface look: what a hit flash, a slow or burn tint and a skin swap exchange on
// the body renderer. Shared read-only between renderers; each renderer tints its own copy.
#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace rw {

struct CharacterMaterial {
    std::string name;
    glm::vec4 color{1.0f}; // the material's own colour, multiplied by the renderer's "_BaseColor"
    float emission = 0.0f; // 0 to 1: how much the colour glows regardless of the light
};

using CharacterMaterialPtr = std::shared_ptr<const CharacterMaterial>;

} // namespace rw
