// Colouring rig parts.
#include "content/characters/FigureLook.h"

#include "characters/base/CharacterRenderer.h"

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
        auto material = std::make_shared<CharacterMaterial>();
        material->name = look.name + "/" + part.name;
        material->color = ColorOf(look, part);
        object.AddComponent<CharacterRenderer>().material = std::move(material);
    };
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
