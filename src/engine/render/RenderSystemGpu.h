// The renderer's GPU side, private to its implementation: the GL objects kept for meshes, images
// and render targets, and the per-camera lists a frame is gathered into before it is drawn. Its
// passes live in files of their own: resources (RenderSystemGpu.cpp), opaque meshes and shadows
// (RenderSystemMeshes.cpp), effects (RenderSystemEffects.cpp) and the interface (RenderSystemOverlay.cpp).
#pragma once
#include "engine/render/Camera.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Frustum;

namespace gpu {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    uint8_t color[4];
};

struct Instance {
    glm::mat4 model;
    glm::vec4 tint;
    glm::vec4 emission; // rgb added light, a dissolve
};

// A vertex of the merged batch: already in world space, with its instance's tint and emission.
struct MergedVertex {
    glm::vec3 position;
    glm::vec3 normal;
    uint8_t color[4];
    glm::vec4 tint;
    glm::vec4 emission;
};

struct EffectVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

struct OverlayVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
};

inline uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace gpu

struct RenderSystem::Gpu {
    using MeshVertex = gpu::MeshVertex;
    using Instance = gpu::Instance;
    using MergedVertex = gpu::MergedVertex;
    using EffectVertex = gpu::EffectVertex;
    using OverlayVertex = gpu::OverlayVertex;

    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        uint64_t version = 0;
        unsigned vao = 0, vertices = 0, indices = 0;
        int indexCount = 0;
    };
    struct GpuTexture {
        std::weak_ptr<const Image> source; // an address can be reused once the image is gone
        unsigned texture = 0;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
    };
    struct GpuTarget {
        std::weak_ptr<RenderTexture> source;
        uint64_t version = 0;
        unsigned framebuffer = 0, color = 0, depth = 0;
    };
    struct Capture {
        glm::ivec2 size{0};
        int samples = 0;
        unsigned multisampled = 0, msColor = 0, msDepth = 0;
        unsigned resolved = 0, resolvedColor = 0;
    };

    // The mesh program in two variants: `mesh` never discards; `dissolvingMesh` cuts pixels away for
    // the surfaces that dissolve, and draws the transparent ones as it always has.
    GlProgram mesh, dissolvingMesh, shadow, effect, overlay;
    unsigned instanceBuffer = 0;
    unsigned mergedVao = 0, mergedVertexBuffer = 0, mergedIndexBuffer = 0;
    unsigned shadowQuad = 0, shadowInstances = 0, shadowVao = 0;
    unsigned effectBuffer = 0, effectVao = 0;
    unsigned overlayBuffer = 0, overlayVao = 0;
    unsigned white = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<const Image*, GpuTexture> images;
    std::unordered_map<int, GpuTarget> targets;
    Capture capture;
    uint64_t frame = 0;
    uint64_t generation = contextGeneration;
    bool orphaned = false;

    // Whether a GL ES 3 context is current, and a count of the contexts made so far: GPU objects made
    // under an older one are gone with it.
    static bool contextAvailable;
    static uint64_t contextGeneration;

    Gpu();
    ~Gpu();
    GpuMesh& Upload(const MeshPtr& mesh);
    void MakeMergedLayout();
    unsigned ImageTexture(const std::shared_ptr<const Image>& image);
    GpuTarget& Target(const RenderTexturePtr& texture);
    unsigned TargetColor(int id) const;
    void PrepareCapture(glm::ivec2 size, int samples);
    void Sweep();
    static void SetBlend(BlendMode mode);

    // --- one camera's view
    struct Batch {
        MeshPtr mesh;
        size_t first = 0;
        size_t count = 0;
        BlendMode blend = BlendMode::Opaque;
        bool dissolving = false; // opaque, with a dissolve under way
        bool groundVeil = false; // transparent, depth-tested as the ground behind it (Material::kGroundVeil)
    };
    struct SortedInstance {
        float depth;
        const MeshRenderer* renderer;
    };
    struct Effect {
        float depth;
        BlendMode blend;
        bool disc;
        size_t first, count; // vertices
    };
    struct MergedInstance {
        float depth;
        const Mesh* mesh;
        Instance instance;
    };
    std::vector<Instance> instanceData;
    std::vector<Batch> batches;
    std::vector<MergedInstance> merging;
    std::vector<MergedVertex> mergedVertices;
    std::vector<uint32_t> mergedIndices;
    std::unordered_map<uint64_t, size_t> batchOfMesh;
    std::vector<SortedInstance> transparent;
    std::vector<glm::vec4> shadows;
    std::vector<EffectVertex> effectVertices;
    std::vector<EffectVertex> sortedEffectVertices;
    std::vector<Effect> effects;
    std::vector<OverlayVertex> overlayVertices;

    void DrawCamera(const Camera& camera, RenderRegistry& registry, const Lighting& lighting, float aspect,
                    RenderStats& stats);
    void Gather(const Camera& camera, RenderRegistry& registry, const Lighting& lighting, const Frustum& frustum,
                RenderStats& stats);
    void Merge(std::vector<std::pair<float, Instance>>& group, const Mesh& mesh);
    void BuildMerged();
    void DrawBatches(const glm::mat4& viewProjection, const Lighting& lighting, glm::vec3 eye, RenderStats& stats);
    void UseMeshProgram(const GlProgram& program, const glm::mat4& viewProjection, const Lighting& lighting,
                        glm::vec3 eye);
    static void SetGroundVeil(const GlProgram& program, bool on);
    void DrawMerged(RenderStats& stats);
    void DrawShadows(const glm::mat4& viewProjection, const Lighting& lighting, RenderStats& stats);
    void BuildEffects(const Camera& camera, RenderRegistry& registry);
    void MergeEffects();
    void DrawEffects(const glm::mat4& viewProjection, RenderStats& stats);
    void DrawOverlay(const DrawList2D& list, glm::vec2 viewSize, glm::ivec4 viewGl, RenderStats& stats);
};

} // namespace engine
