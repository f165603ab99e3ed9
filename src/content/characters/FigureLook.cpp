// Colouring rig parts.
#include "content/characters/FigureLook.h"

#include "content/characters/FigurePart.h"
#include "content/kit/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <memory>

namespace rw {

namespace {
// Turns a FigureLook into coloured meshes on a figure's parts and supplies the figure-wide
// materials. A rig builder calls the dresser from figureDresser for its parts, while figurePiece
// creates extra objects; both record shape, colour and form in a FigurePart and then have AddMesh
// build a mesh from it. The colours are baked into the vertices, so the materials on top can tint
// or flash a figure without losing them.
constexpr glm::vec4 kFlashColor{1.0f, 1.0f, 1.0f, 1.0f};
// A hit reads as a bright blink that keeps the figure's colours: a horde under fire stays a crowd of
// enemies and not a field of white shapes.
constexpr float kFlashEmission = 0.55f;
constexpr glm::vec4 kHeroFlashColor{1.45f, 1.45f, 1.45f, 1.0f}; // brighter in its own colours, nothing added

glm::vec4 ColorOf(const FigureLook& look, const RigPart& part) {
    // A colour given by part name wins over the kind's. Without one, a dog's tail takes the accent
    // colour, and any kind not listed below falls back to the body colour.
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
// Few segments: a horde of figures must stay cheap to draw.
constexpr int kBallSegments = 8;
constexpr int kBallRings = 5;
constexpr int kStickSegments = 6;

PieceShape FormOf(const FigurePart& piece) {
    if (piece.form != PieceShape::Auto) return piece.form;
    switch (piece.shape.kind) {
    case PartKind::Head:
    case PartKind::Eye:
    case PartKind::Hand:
        return PieceShape::Ball;
    case PartKind::Arm:
    case PartKind::Leg:
        return PieceShape::Stick;
    default:
        return PieceShape::Block;
    }
}

// The piece's mesh, filling its box, vertex-coloured; none for a piece without size.
engine::MeshPtr PieceMesh(const FigurePart& piece) {
    const glm::vec3 size = piece.shape.size;
    // A part without volume gets no mesh, and AddMesh then adds no renderer, yet the object and
    // its FigurePart remain, so it can still carry other pieces.
    if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) return nullptr;
    const glm::vec3 at = piece.shape.center;
    content::MeshBuilder builder;
    switch (FormOf(piece)) {
    case PieceShape::Ball:
        builder.Sphere(0.5f, piece.color, content::Place(at, {}, size), kBallSegments, kBallRings);
        break;
    case PieceShape::Stick: {
        // The thinner side sets the radius, and the height is never less than the two round caps
        // need: a size of 0.16 by 0.1 by 0.16 gives a radius of 0.08 and a height of 0.16, in
        // effect a ball.
        float radius = 0.5f * std::min(size.x, size.z);
        builder.Capsule(radius, std::max(size.y, 2.0f * radius), piece.color, content::Place(at), kStickSegments);
        break;
    }
    case PieceShape::Spike:
        builder.Cone(0.5f, 1.0f, piece.color, content::Place(at, {}, size), kStickSegments);
        break;
    default:
        // The rounding follows the smallest side, so it cannot swallow a thin piece: the
        // skeleton's blade, 0.08 m at its thinnest, gets 0.02 m.
        builder.RoundedBox(size, 0.25f * std::min({size.x, size.y, size.z}), piece.color, content::Place(at));
    }
    return builder.Build();
}

void AddMesh(engine::SceneObject& object, const FigurePart& piece) {
    if (engine::MeshPtr mesh = PieceMesh(piece))
        object.AddComponent<engine::MeshRenderer>(std::move(mesh), engine::Material());
}

} // namespace

PartDresser figureDresser(const FigureLook& look) {
    // The look is captured by copy, so the dresser stays valid even after the caller's FigureLook
    // is gone.
    return [look](engine::SceneObject& object, const RigPart& part) {
        // The root gets no piece because its renderer carries the body's material.
        if (part.kind == PartKind::Root) return;
        auto& piece = object.AddComponent<FigurePart>();
        piece.shape = part;
        piece.color = ColorOf(look, part);
        // The form has to be settled before AddMesh, which reads it once to build the mesh.
        if (auto form = look.forms.find(part.name); form != look.forms.end()) piece.form = form->second;
        AddMesh(object, piece);
    };
}

engine::SceneObject& figurePiece(engine::SceneObject& parent, const std::string& name, glm::vec3 at, glm::vec3 size,
                                 glm::vec4 color, PieceShape form, float emission) {
    engine::SceneObject& object = engine::World::Current().CreateObject(name, &parent);
    object.SetLocalPosition(at);
    auto& piece = object.AddComponent<FigurePart>();
    // The centre stays at zero because the offset is already in the object's local position;
    // giving it here too would move the piece twice.
    piece.shape = {name, PartKind::Body, size, glm::vec3(0.0f)};
    piece.color = color;
    piece.form = form;
    piece.emission = emission;
    AddMesh(object, piece);
    return object;
}

CharacterMaterialPtr bodyMaterial(const std::string& name) {
    // A new material on each call, so figures do not share their plain look.
    auto material = std::make_shared<CharacterMaterial>();
    material->name = name;
    return material;
}

CharacterMaterialPtr hitFlashMaterial() {
    // One shared instance for all callers: FigureLookSync recognises a hit by comparing material
    // pointers, so a fresh copy per call would not match. Changing it would change the flash of
    // every figure that uses it.
    static const CharacterMaterialPtr flash = std::make_shared<CharacterMaterial>(
        CharacterMaterial{.name = "HitFlash", .color = kFlashColor, .emission = kFlashEmission});
    return flash;
}

CharacterMaterialPtr heroHitFlashMaterial() {
    static const CharacterMaterialPtr flash =
        std::make_shared<CharacterMaterial>(CharacterMaterial{.name = "HeroHitFlash", .color = kHeroFlashColor});
    return flash;
}

} // namespace rw
