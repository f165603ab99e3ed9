// How a character figure is coloured: a colour per kind of rig part, with overrides by part name,
// and the dresser that gives every part its coloured piece. The figure's root renderer carries
// the material that the behaviour swaps for hit flashes and tints; the parts' colours sit under it.
#pragma once
#include "characters/base/CharacterMaterial.h"
#include "content/characters/FigurePart.h"
#include "content/kit/rigs/RigPart.h"
#include "engine/scene/SceneObject.h"

#include <glm/vec4.hpp>
#include <map>
#include <string>

namespace rw {

struct FigureLook {
    std::string name;
    glm::vec4 body{1.0f};
    glm::vec4 head{1.0f};
    glm::vec4 limbs{1.0f};
    glm::vec4 eyes{0.1f, 0.1f, 0.12f, 1.0f};
    glm::vec4 accent{1.0f};                  // weapon, tail, wisp
    std::map<std::string, glm::vec4> parts;  // by part name, over the kinds above
    std::map<std::string, PieceShape> forms; // by part name, over the kind's usual shape
};

// Gives each rig part its coloured piece and mesh from `look`.
PartDresser figureDresser(const FigureLook& look);

// An added piece under `parent` (a cap, a spot, a horn) of `size` at `at`, with its mesh.
engine::SceneObject& figurePiece(engine::SceneObject& parent, const std::string& name, glm::vec3 at, glm::vec3 size,
                                 glm::vec4 color, PieceShape form = PieceShape::Ball, float emission = 0.0f);

// The figure-wide materials: its plain look and the flash shown for a moment after a hit.
CharacterMaterialPtr bodyMaterial(const std::string& name);
CharacterMaterialPtr hitFlashMaterial();
// A hero's flash brightens its own colours instead of washing it white: a hero under steady harm (the
// ice rain strikes five times a second) would otherwise show the flash half the time and look pale.
CharacterMaterialPtr heroHitFlashMaterial();

} // namespace rw
