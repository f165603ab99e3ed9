// Colouring rig parts.
#include "content/characters/FigureLook.h"

#include "content/characters/FigurePart.h"
#include "engine/scene/World.h"

#include <memory>

namespace rw {

namespace {
constexpr glm::vec4 kFlashColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kFlashEmission = 0.85f; // a hit reads as a bright white blink

glm::vec4 ColorOf(const FigureLook& look, const RigPart& part) {
    if (auto named = look.parts.find(part.name); named != look.parts.end()) return named->second;
    switch (part.kind) {
    case PartKind::Head:
        return look.head;
    case PartKind::Eye:
        return look.eyes;
    case PartKind::Arm:
    case PartKind::Hand:
    case PartKind::Leg:
        return look.limbs;
    case PartKind::Tail:
    case PartKind::Socket:
        return look.accent;
    default:
        return look.body;
    }
}
} // namespace

PartDresser figureDresser(const FigureLook& look) {
    return [look](engine::SceneObject& object, const RigPart& part) {
        if (part.kind == PartKind::Root) return;
        auto& piece = object.AddComponent<FigurePart>();
        piece.shape = part;
        piece.color = ColorOf(look, part);
    };
}

engine::SceneObject& figurePiece(engine::SceneObject& parent, const std::string& name, glm::vec3 at, glm::vec3 size,
                                 glm::vec4 color, float emission) {
    engine::SceneObject& object = engine::World::Current().CreateObject(name, &parent);
    object.SetLocalPosition(at);
    auto& piece = object.AddComponent<FigurePart>();
    piece.shape = {name, PartKind::Body, size, glm::vec3(0.0f)};
    piece.color = color;
    piece.emission = emission;
    return object;
}

CharacterMaterialPtr bodyMaterial(const std::string& name) {
    auto material = std::make_shared<CharacterMaterial>();
    material->name = name;
    return material;
}

CharacterMaterialPtr hitFlashMaterial() {
    static const CharacterMaterialPtr flash = std::make_shared<CharacterMaterial>(
        CharacterMaterial{.name = "HitFlash", .color = kFlashColor, .emission = kFlashEmission});
    return flash;
}

} // namespace rw
