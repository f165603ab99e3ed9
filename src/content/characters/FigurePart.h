// One coloured piece of a character figure: the rig part's shape (or an added piece such as a cap
// or a spot) with its colour, from which the figure's mesh is built. The figure-wide look that
// the behaviour swaps (hit flash, tints, hiding) is the root's CharacterRenderer, over all parts.
#pragma once
#include "content/kit/rigs/RigPart.h"
#include "engine/scene/Component.h"

#include <glm/vec4.hpp>

namespace rw {

// The mesh shape of a piece: Auto follows the rig part's kind.
enum class PieceShape { Auto, Ball, Block, Stick, Spike };

class FigurePart : public engine::Component {
    RW_COMPONENT(FigurePart)
public:
    RigPart shape;
    PieceShape form = PieceShape::Auto;
    glm::vec4 color{1.0f};
    float emission = 0.0f; // 0 to 1: glows regardless of the light
};

} // namespace rw
