// Shows a mesh with the renderer's own material where its object stands. Optionally casts a blob
// shadow: a soft dark disc on the ground under it, sized from the mesh's footprint.
#pragma once
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
    RW_COMPONENT(MeshRenderer)
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, Material material) : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    Material material; // this renderer's own copy
    bool blobShadow = false;
    float shadowScale = 1.0f; // the disc's radius as a share of the footprint's half-diagonal

    // The mesh's box in world space (empty at the object's position without a mesh).
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
