// The GL ES 3 renderer. GPU copies of meshes, images and render targets are made on first sight and
// kept while their source lives; each frame gathers the visible renderers into instance batches.
#include "engine/render/RenderSystem.h"

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlShaders.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

bool gpuAvailable = false;
// Bumped for every new context: GPU objects made under an older one are gone with it.
uint64_t gpuGeneration = 0;

constexpr uint64_t kEvictAfterFrames = 240; // unused textures are freed after this many frames
constexpr float kShadowFootprint = 1.1f;    // shadow radius per unit of the footprint's half-size
// An opaque mesh whose instances add up to at most this many vertices is placed in world space on
// the CPU and drawn with the others in one call: every figure part and prop has a mesh of its own,
// and a draw call costs more than moving a few hundred vertices. Big or much-repeated meshes stay
// instanced.
constexpr size_t kMergedBatchVertices = 1024;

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

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("shader compile failed: {}", log);
    }
    return shader;
}

struct Program {
    GLuint id = 0;
    void Build(const char* vertex, const char* fragment) {
        GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
        GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
        id = glCreateProgram();
        glAttachShader(id, vs);
        glAttachShader(id, fs);
        glLinkProgram(id);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetProgramInfoLog(id, sizeof log, nullptr, log);
            Log::Error("shader link failed: {}", log);
        }
    }
    GLint At(const char* name) const { return glGetUniformLocation(id, name); }
};

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void SetBlend(BlendMode mode) {
    if (mode == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

// ---------------------------------------------------------------- GPU state

struct RenderSystem::Gpu {
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        uint64_t version = 0;
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };
    struct GpuTexture {
        std::weak_ptr<const Image> source; // an address can be reused once the image is gone
        GLuint texture = 0;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
    };
    struct GpuTarget {
        std::weak_ptr<RenderTexture> source;
        uint64_t version = 0;
        GLuint framebuffer = 0, color = 0, depth = 0;
    };
    struct Capture {
        glm::ivec2 size{0};
        int samples = 0;
        GLuint multisampled = 0, msColor = 0, msDepth = 0;
        GLuint resolved = 0, resolvedColor = 0;
    };

    Program mesh, shadow, effect, overlay;
    GLuint instanceBuffer = 0;
    GLuint mergedVao = 0, mergedVertexBuffer = 0, mergedIndexBuffer = 0;
    GLuint shadowQuad = 0, shadowInstances = 0, shadowVao = 0;
    GLuint effectBuffer = 0, effectVao = 0;
    GLuint overlayBuffer = 0, overlayVao = 0;
    GLuint white = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<const Image*, GpuTexture> images;
    std::unordered_map<int, GpuTarget> targets;
    Capture capture;
    uint64_t frame = 0;
    uint64_t generation = gpuGeneration;
    bool orphaned = false;

    Gpu();
    ~Gpu();
    GpuMesh& Upload(const MeshPtr& mesh);
    void MakeMergedLayout();
    GLuint ImageTexture(const std::shared_ptr<const Image>& image);
    GpuTarget& Target(const RenderTexturePtr& texture);
    GLuint TargetColor(int id) const;
    void PrepareCapture(glm::ivec2 size, int samples);
    void Sweep();

    // --- one camera's view
    struct Batch {
        MeshPtr mesh;
        size_t first = 0;
        size_t count = 0;
        BlendMode blend = BlendMode::Opaque;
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
    void DrawMerged(RenderStats& stats);
    void DrawShadows(const glm::mat4& viewProjection, const Lighting& lighting, RenderStats& stats);
    void BuildEffects(const Camera& camera, RenderRegistry& registry);
    void MergeEffects();
    void DrawEffects(const glm::mat4& viewProjection, RenderStats& stats);
    void DrawOverlay(const DrawList2D& list, glm::vec2 viewSize, glm::ivec4 viewGl, RenderStats& stats);
};

RenderSystem::Gpu::Gpu() {
    mesh.Build(glsl::kMeshVertex, glsl::kMeshFragment);
    shadow.Build(glsl::kShadowVertex, glsl::kShadowFragment);
    effect.Build(glsl::kEffectVertex, glsl::kEffectFragment);
    overlay.Build(glsl::kOverlayVertex, glsl::kOverlayFragment);
    glGenBuffers(1, &instanceBuffer);

    // Blob shadows: one unit quad, instanced with (x, y, z, radius).
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    glGenVertexArrays(1, &shadowVao);
    glBindVertexArray(shadowVao);
    glGenBuffers(1, &shadowQuad);
    glBindBuffer(GL_ARRAY_BUFFER, shadowQuad);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glGenBuffers(1, &shadowInstances);
    glBindBuffer(GL_ARRAY_BUFFER, shadowInstances);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
    glVertexAttribDivisor(1, 1);

    auto vertexLayout = [](GLuint& vao, GLuint& buffer, GLint positionSize, GLsizei stride, size_t uvOffset,
                           size_t colorOffset) {
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, positionSize, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(uvOffset));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(colorOffset));
    };
    MakeMergedLayout();
    vertexLayout(effectVao, effectBuffer, 3, sizeof(EffectVertex), offsetof(EffectVertex, uv),
                 offsetof(EffectVertex, color));
    vertexLayout(overlayVao, overlayBuffer, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, uv),
                 offsetof(OverlayVertex, color));
    glBindVertexArray(0);

    const uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

RenderSystem::Gpu::~Gpu() {
    // When the context went first, the driver took everything with it.
    if (!gpuAvailable || orphaned || generation != gpuGeneration) return;
    for (auto& [id, m] : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    for (auto& [id, t] : images)
        glDeleteTextures(1, &t.texture);
    for (auto& [id, t] : targets) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
    PrepareCapture({0, 0}, 0);
    GLuint buffers[] = {instanceBuffer, shadowQuad,         shadowInstances,  effectBuffer,
                        overlayBuffer,  mergedVertexBuffer, mergedIndexBuffer};
    glDeleteBuffers(7, buffers);
    GLuint vaos[] = {shadowVao, effectVao, overlayVao, mergedVao};
    glDeleteVertexArrays(4, vaos);
    glDeleteTextures(1, &white);
    for (Program* p : {&mesh, &shadow, &effect, &overlay})
        glDeleteProgram(p->id);
}

// The merged batch feeds the mesh program per vertex what instances feed it per instance; its
// model matrix is the identity, given as constant attributes while the batch draws.
void RenderSystem::Gpu::MakeMergedLayout() {
    glGenVertexArrays(1, &mergedVao);
    glBindVertexArray(mergedVao);
    glGenBuffers(1, &mergedVertexBuffer);
    glGenBuffers(1, &mergedIndexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mergedVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mergedIndexBuffer);
    constexpr GLsizei stride = sizeof(MergedVertex);
    auto at = [](size_t offset) { return reinterpret_cast<void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MergedVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MergedVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(MergedVertex, color)));
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MergedVertex, tint)));
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MergedVertex, emission)));
    glBindVertexArray(0);
}

RenderSystem::Gpu::GpuMesh& RenderSystem::Gpu::Upload(const MeshPtr& source) {
    GpuMesh& m = meshes[source->Id()];
    if (m.vao && m.version == source->Version()) return m;
    if (!m.vao) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vertices);
        glGenBuffers(1, &m.indices);
    }
    m.source = source;
    m.version = source->Version();
    std::vector<MeshVertex> vertices(source->VertexCount());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = source->positions[i];
        vertices[i].normal = i < source->normals.size() ? source->normals[i] : glm::vec3(0, 1, 0);
        glm::vec4 c = i < source->colors.size() ? source->colors[i] : glm::vec4(1.0f);
        for (int k = 0; k < 4; ++k)
            vertices[i].color[k] = ToByte(c[k]);
    }
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(MeshVertex), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, source->indices.size() * sizeof(uint32_t), source->indices.data(),
                 GL_STATIC_DRAW);
    m.indexCount = static_cast<GLsizei>(source->indices.size());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    for (GLuint a = 3; a <= 8; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    return m;
}

GLuint RenderSystem::Gpu::ImageTexture(const std::shared_ptr<const Image>& image) {
    if (!image || image->Empty()) return white;
    GpuTexture& t = images[image.get()];
    t.lastUsed = frame;
    bool same = !t.source.owner_before(image) && !image.owner_before(t.source);
    if (t.texture && same && t.version == image->Revision()) return t.texture;
    if (!t.texture) glGenTextures(1, &t.texture);
    t.source = image;
    t.version = image->Revision();
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->Width(), image->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->Pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t.texture;
}

RenderSystem::Gpu::GpuTarget& RenderSystem::Gpu::Target(const RenderTexturePtr& texture) {
    GpuTarget& t = targets[texture->Id()];
    t.source = texture;
    if (t.framebuffer && t.version == texture->Version()) return t;
    if (!t.framebuffer) {
        glGenFramebuffers(1, &t.framebuffer);
        glGenTextures(1, &t.color);
        glGenRenderbuffers(1, &t.depth);
    }
    t.version = texture->Version();
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture->Width(), texture->Height());
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    return t;
}

GLuint RenderSystem::Gpu::TargetColor(int id) const {
    auto found = targets.find(id);
    return found != targets.end() && !found->second.source.expired() ? found->second.color : 0;
}

void RenderSystem::Gpu::PrepareCapture(glm::ivec2 size, int samples) {
    if (size == capture.size && samples == capture.samples) return;
    if (capture.resolved) {
        GLuint framebuffers[] = {capture.multisampled, capture.resolved};
        glDeleteFramebuffers(2, framebuffers);
        GLuint renderbuffers[] = {capture.msColor, capture.msDepth, capture.resolvedColor};
        glDeleteRenderbuffers(3, renderbuffers);
        capture = {};
    }
    if (size.x <= 0 || size.y <= 0) return;
    capture.size = size;
    capture.samples = samples;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
    glGenFramebuffers(1, &capture.multisampled);
    glGenRenderbuffers(1, &capture.msColor);
    glGenRenderbuffers(1, &capture.msDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, capture.msColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, capture.msDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, capture.multisampled);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, capture.msColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, capture.msDepth);
    glGenFramebuffers(1, &capture.resolved);
    glGenRenderbuffers(1, &capture.resolvedColor);
    glBindRenderbuffer(GL_RENDERBUFFER, capture.resolvedColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, capture.resolved);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, capture.resolvedColor);
}

void RenderSystem::Gpu::Sweep() {
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (it->second.source.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vertices);
            glDeleteBuffers(1, &it->second.indices);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = images.begin(); it != images.end();) {
        if (it->second.source.expired() || frame - it->second.lastUsed > kEvictAfterFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = images.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = targets.begin(); it != targets.end();) {
        if (it->second.source.expired()) {
            glDeleteFramebuffers(1, &it->second.framebuffer);
            glDeleteTextures(1, &it->second.color);
            glDeleteRenderbuffers(1, &it->second.depth);
            it = targets.erase(it);
        } else {
            ++it;
        }
    }
}

// ---------------------------------------------------------------- a camera's view

void RenderSystem::Gpu::DrawCamera(const Camera& camera, RenderRegistry& registry, const Lighting& lighting,
                                   float aspect, RenderStats& stats) {
    glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
    Frustum frustum(viewProjection);
    glm::vec3 eye = camera.Owner().Position();
    Gather(camera, registry, lighting, frustum, stats);
    DrawBatches(viewProjection, lighting, eye, stats);
    DrawShadows(viewProjection, lighting, stats);
    BuildEffects(camera, registry);
    DrawEffects(viewProjection, stats);
}

void RenderSystem::Gpu::Gather(const Camera& camera, RenderRegistry& registry, const Lighting& lighting,
                               const Frustum& frustum, RenderStats& stats) {
    batches.clear();
    batchOfMesh.clear();
    merging.clear();
    transparent.clear();
    shadows.clear();
    instanceData.clear();
    glm::vec3 eye = camera.Owner().Position();
    glm::vec3 forward = camera.Owner().Forward();
    // Opaque instances are grouped per mesh; the buffer is filled batch by batch below.
    std::vector<std::vector<std::pair<float, Instance>>> grouped;
    for (const MeshRenderer* r : registry.meshes.items) {
        if (!r->mesh || r->mesh->indices.empty()) continue;
        int layer = r->Owner().layer;
        if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1u << layer))) continue;
        Bounds bounds = r->WorldBounds();
        if (!frustum.Intersects(bounds)) {
            ++stats.culled;
            continue;
        }
        if (r->blobShadow) {
            glm::vec3 center = bounds.Center();
            glm::vec3 extents = bounds.Extents();
            float radius = std::max(extents.x, extents.z) * kShadowFootprint * r->shadowScale;
            shadows.emplace_back(center.x, lighting.shadowHeight, center.z, radius);
        }
        if (r->material.IsTransparent()) {
            transparent.push_back({glm::dot(bounds.Center() - eye, forward), r});
            continue;
        }
        auto [slot, fresh] = batchOfMesh.try_emplace(r->mesh->Id(), batches.size());
        if (fresh) {
            batches.push_back({r->mesh, 0, 0, BlendMode::Opaque});
            grouped.emplace_back();
        }
        const Material& m = r->material;
        float depth = glm::dot(bounds.Center() - eye, forward);
        grouped[slot->second].push_back(
            {depth, {r->Owner().LocalToWorld(), m.Color(), glm::vec4(m.Emission(), m.Dissolve())}});
    }
    // Near things first, so that the depth test rejects the hidden pixels behind them before shading.
    std::vector<std::pair<float, size_t>> order;
    for (size_t i = 0; i < grouped.size(); ++i) {
        const Mesh& mesh = *batches[i].mesh;
        if (grouped[i].size() * mesh.VertexCount() <= kMergedBatchVertices) {
            Merge(grouped[i], mesh);
            continue;
        }
        std::sort(grouped[i].begin(), grouped[i].end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        order.emplace_back(grouped[i].front().first, i);
    }
    std::sort(order.begin(), order.end());
    BuildMerged();
    std::vector<Batch> opaque;
    for (auto [nearest, i] : order) {
        opaque.push_back({batches[i].mesh, instanceData.size(), grouped[i].size(), BlendMode::Opaque});
        for (auto& entry : grouped[i])
            instanceData.push_back(entry.second);
    }
    batches.swap(opaque);
    // Transparent ones go back to front; neighbours that share a mesh and blend still share a draw.
    std::sort(transparent.begin(), transparent.end(),
              [](const SortedInstance& a, const SortedInstance& b) { return a.depth > b.depth; });
    for (const SortedInstance& t : transparent) {
        const Material& m = t.renderer->material;
        BlendMode blend = m.Blend() == BlendMode::Additive ? BlendMode::Additive : BlendMode::Transparent;
        if (batches.empty() || batches.back().blend == BlendMode::Opaque || batches.back().mesh != t.renderer->mesh ||
            batches.back().blend != blend)
            batches.push_back({t.renderer->mesh, instanceData.size(), 0, blend});
        instanceData.push_back({t.renderer->Owner().LocalToWorld(), m.Color(), glm::vec4(m.Emission(), m.Dissolve())});
        ++batches.back().count;
    }
}

void RenderSystem::Gpu::Merge(std::vector<std::pair<float, Instance>>& group, const Mesh& mesh) {
    for (auto& [depth, instance] : group)
        merging.push_back({depth, &mesh, instance});
}

// Lays the merged instances out near first, as the instanced batches are, each vertex placed and
// turned by its instance's matrix exactly as the mesh program would. At equal depth the renderer
// enabled first draws first, as its batch did: of two surfaces in one place, the same one shows.
void RenderSystem::Gpu::BuildMerged() {
    mergedVertices.clear();
    mergedIndices.clear();
    std::stable_sort(merging.begin(), merging.end(),
                     [](const MergedInstance& a, const MergedInstance& b) { return a.depth < b.depth; });
    for (const MergedInstance& m : merging) {
        const Mesh& source = *m.mesh;
        const glm::mat4& model = m.instance.model;
        glm::mat3 turn(model);
        auto base = static_cast<uint32_t>(mergedVertices.size());
        for (size_t i = 0; i < source.VertexCount(); ++i) {
            MergedVertex& v = mergedVertices.emplace_back();
            v.position = glm::vec3(model * glm::vec4(source.positions[i], 1.0f));
            v.normal = turn * (i < source.normals.size() ? source.normals[i] : glm::vec3(0, 1, 0));
            glm::vec4 c = i < source.colors.size() ? source.colors[i] : glm::vec4(1.0f);
            for (int k = 0; k < 4; ++k)
                v.color[k] = ToByte(c[k]);
            v.tint = m.instance.tint;
            v.emission = m.instance.emission;
        }
        for (uint32_t index : source.indices)
            mergedIndices.push_back(base + index);
    }
}

void RenderSystem::Gpu::DrawMerged(RenderStats& stats) {
    if (mergedIndices.empty()) return;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(mergedVao);
    glBindBuffer(GL_ARRAY_BUFFER, mergedVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, mergedVertices.size() * sizeof(MergedVertex), mergedVertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mergedIndices.size() * sizeof(uint32_t), mergedIndices.data(),
                 GL_STREAM_DRAW);
    const glm::mat4 identity(1.0f);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttrib4fv(3 + column, &identity[column][0]);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mergedIndices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    ++stats.meshDrawCalls;
    stats.instances += static_cast<int>(merging.size());
    stats.triangles += static_cast<int>(mergedIndices.size() / 3);
}

void RenderSystem::Gpu::DrawBatches(const glm::mat4& viewProjection, const Lighting& lighting, glm::vec3 eye,
                                    RenderStats& stats) {
    if (batches.empty() && mergedIndices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, instanceData.size() * sizeof(Instance), instanceData.data(), GL_STREAM_DRAW);
    glUseProgram(mesh.id);
    glUniformMatrix4fv(mesh.At("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glm::vec3 toLight = -glm::normalize(lighting.keyDirection);
    glUniform3fv(mesh.At("uToLight"), 1, &toLight[0]);
    glUniform3fv(mesh.At("uKeyColor"), 1, &lighting.keyColor[0]);
    glUniform3fv(mesh.At("uSky"), 1, &lighting.skyAmbient[0]);
    glUniform3fv(mesh.At("uGround"), 1, &lighting.groundAmbient[0]);
    glUniform3fv(mesh.At("uRim"), 1, &lighting.rimColor[0]);
    glUniform3fv(mesh.At("uEye"), 1, &eye[0]);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    DrawMerged(stats);
    for (const Batch& b : batches) {
        if (b.blend == BlendMode::Opaque) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        } else {
            glEnable(GL_BLEND);
            SetBlend(b.blend);
            glDepthMask(GL_FALSE);
        }
        GpuMesh& m = Upload(b.mesh);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        size_t base = b.first * sizeof(Instance);
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<void*>(base + column * sizeof(glm::vec4)));
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + offsetof(Instance, tint)));
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + offsetof(Instance, emission)));
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.count));
        ++stats.drawCalls;
        ++stats.meshDrawCalls;
        stats.instances += static_cast<int>(b.count);
        stats.triangles += static_cast<int>(b.count) * m.indexCount / 3;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

void RenderSystem::Gpu::DrawShadows(const glm::mat4& viewProjection, const Lighting& lighting, RenderStats& stats) {
    if (shadows.empty()) return;
    glUseProgram(shadow.id);
    glUniformMatrix4fv(shadow.At("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1f(shadow.At("uOpacity"), lighting.shadowOpacity);
    glBindVertexArray(shadowVao);
    glBindBuffer(GL_ARRAY_BUFFER, shadowInstances);
    glBufferData(GL_ARRAY_BUFFER, shadows.size() * sizeof(glm::vec4), shadows.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    SetBlend(BlendMode::Transparent);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(shadows.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    ++stats.drawCalls;
}

namespace {

// A camera-facing ribbon through `points` with a width and colour per point.
void AppendStrip(std::vector<EffectVertex>& out, const std::vector<glm::vec3>& points, const std::vector<float>& widths,
                 const std::vector<glm::vec4>& colors, glm::vec3 eye) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        EffectVertex corner[2][2];
        for (size_t k = 0; k < 2; ++k) {
            size_t j = i + k;
            glm::vec3 along = points[std::min(j + 1, points.size() - 1)] - points[j > 0 ? j - 1 : 0];
            glm::vec3 side = glm::cross(along, eye - points[j]);
            float length = glm::length(side);
            side = length > 1e-6f ? side / length * (widths[j] * 0.5f) : glm::vec3(0.0f);
            corner[k][0] = {points[j] - side, {float(k), 0.0f}, colors[j]};
            corner[k][1] = {points[j] + side, {float(k), 1.0f}, colors[j]};
        }
        for (const EffectVertex& v :
             {corner[0][0], corner[1][0], corner[1][1], corner[0][0], corner[1][1], corner[0][1]})
            out.push_back(v);
    }
}

} // namespace

void RenderSystem::Gpu::BuildEffects(const Camera& camera, RenderRegistry& registry) {
    effectVertices.clear();
    effects.clear();
    glm::vec3 eye = camera.Owner().Position();
    glm::vec3 forward = camera.Owner().Forward();
    glm::vec3 right = camera.Owner().Right();
    glm::vec3 up = camera.Owner().Up();
    auto seen = [&](const Component& c) {
        int layer = c.Owner().layer;
        return !(layer >= 0 && layer < 32 && !(camera.cullingMask & (1u << layer)));
    };
    auto finish = [&](size_t first, glm::vec3 at, BlendMode blend, bool disc) {
        if (effectVertices.size() > first)
            effects.push_back({glm::dot(at - eye, forward), blend, disc, first, effectVertices.size() - first});
    };
    std::vector<glm::vec3> points;
    std::vector<float> widths;
    std::vector<glm::vec4> colors;
    auto ramp = [&](size_t n, float w0, float w1, glm::vec4 c0, glm::vec4 c1) {
        widths.resize(n);
        colors.resize(n);
        for (size_t i = 0; i < n; ++i) {
            float t = n > 1 ? float(i) / float(n - 1) : 0.0f;
            widths[i] = glm::mix(w0, w1, t);
            colors[i] = glm::mix(c0, c1, t);
        }
    };
    for (const LineRenderer* line : registry.lines.items) {
        if (!seen(*line) || line->positions.size() < 2) continue;
        points = line->WorldPoints();
        ramp(points.size(), line->startWidth, line->endWidth, line->startColor, line->endColor);
        size_t first = effectVertices.size();
        AppendStrip(effectVertices, points, widths, colors, eye);
        finish(first, (points.front() + points.back()) * 0.5f, line->blend, false);
    }
    for (const TrailRenderer* trail : registry.trails.items) {
        if (!seen(*trail) || trail->Points().size() < 2) continue;
        points.clear();
        // Newest first, so that the start width and colour sit at the head.
        for (auto it = trail->Points().rbegin(); it != trail->Points().rend(); ++it)
            points.push_back(it->position);
        ramp(points.size(), trail->startWidth, trail->endWidth, trail->startColor, trail->endColor);
        size_t first = effectVertices.size();
        AppendStrip(effectVertices, points, widths, colors, eye);
        finish(first, points.front(), trail->blend, false);
    }
    for (const ParticleSystem* system : registry.particles.items) {
        if (!seen(*system) || system->Particles().empty()) continue;
        size_t first = effectVertices.size();
        for (const ParticleSystem::Particle& p : system->Particles()) {
            glm::vec3 at = system->WorldPosition(p);
            float half = system->DrawnSize(p) * 0.5f;
            glm::vec4 color = system->DrawnColor(p);
            glm::vec3 r = right * half, u = up * half;
            EffectVertex a{at - r - u, {0, 0}, color}, b{at + r - u, {1, 0}, color};
            EffectVertex c{at + r + u, {1, 1}, color}, d{at - r + u, {0, 1}, color};
            for (const EffectVertex& v : {a, b, c, a, c, d})
                effectVertices.push_back(v);
        }
        finish(first, system->Owner().Position(), system->blend, true);
    }
    std::sort(effects.begin(), effects.end(), [](const Effect& a, const Effect& b) { return a.depth > b.depth; });
    MergeEffects();
}

// Lays the sorted effects' vertices out in drawing order, so that neighbours that blend alike and
// share a mask become one draw: the picture is the same, the horde's many small bursts cost less.
void RenderSystem::Gpu::MergeEffects() {
    if (effects.size() < 2) return;
    sortedEffectVertices.clear();
    std::vector<Effect> merged;
    for (const Effect& e : effects) {
        size_t first = sortedEffectVertices.size();
        sortedEffectVertices.insert(sortedEffectVertices.end(), effectVertices.begin() + static_cast<long>(e.first),
                                    effectVertices.begin() + static_cast<long>(e.first + e.count));
        if (!merged.empty() && merged.back().blend == e.blend && merged.back().disc == e.disc)
            merged.back().count += e.count;
        else
            merged.push_back({e.depth, e.blend, e.disc, first, e.count});
    }
    effectVertices.swap(sortedEffectVertices);
    effects.swap(merged);
}

void RenderSystem::Gpu::DrawEffects(const glm::mat4& viewProjection, RenderStats& stats) {
    if (effects.empty()) return;
    glUseProgram(effect.id);
    glUniformMatrix4fv(effect.At("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    GLint discAt = effect.At("uDisc");
    glBindVertexArray(effectVao);
    glBindBuffer(GL_ARRAY_BUFFER, effectBuffer);
    glBufferData(GL_ARRAY_BUFFER, effectVertices.size() * sizeof(EffectVertex), effectVertices.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const Effect& e : effects) {
        SetBlend(e.blend == BlendMode::Opaque ? BlendMode::Transparent : e.blend);
        glUniform1i(discAt, e.disc ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(e.first), static_cast<GLsizei>(e.count));
        ++stats.drawCalls;
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// ---------------------------------------------------------------- the interface overlay

void RenderSystem::Gpu::DrawOverlay(const DrawList2D& list, glm::vec2 viewSize, glm::ivec4 viewGl, RenderStats& stats) {
    if (list.Size() == 0) return;
    struct Run {
        GLuint texture;
        glm::vec4 clip;
        size_t first, count;
    };
    std::vector<Run> runs;
    overlayVertices.clear();
    for (const Quad2D& q : list.Quads()) {
        if (q.clip.x >= q.clip.z || q.clip.y >= q.clip.w) continue;
        GLuint texture = white;
        std::array<glm::vec2, 4> uvs = q.uvs;
        if (q.texture.renderTexture >= 0) {
            texture = TargetColor(q.texture.renderTexture);
            if (!texture) continue; // its camera has not drawn yet
            for (glm::vec2& uv : uvs)
                uv.y = 1.0f - uv.y; // GL textures keep their bottom row first
        } else if (q.texture.image) {
            texture = ImageTexture(q.texture.image);
        }
        if (runs.empty() || runs.back().texture != texture || runs.back().clip != q.clip)
            runs.push_back({texture, q.clip, overlayVertices.size(), 0});
        for (int i : {0, 1, 2, 0, 2, 3})
            overlayVertices.push_back({q.corners[i], uvs[i], q.colour});
        runs.back().count += 6;
    }
    if (runs.empty()) return;
    glUseProgram(overlay.id);
    glUniform2f(overlay.At("uViewSize"), viewSize.x, viewSize.y);
    glUniform1i(overlay.At("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, overlayBuffer);
    glBufferData(GL_ARRAY_BUFFER, overlayVertices.size() * sizeof(OverlayVertex), overlayVertices.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    SetBlend(BlendMode::Transparent);
    glEnable(GL_SCISSOR_TEST);
    glm::vec2 scale(viewGl.z / viewSize.x, viewGl.w / viewSize.y);
    for (const Run& run : runs) {
        // The clip rectangle in framebuffer pixels (GL counts rows from the bottom), inside the view.
        float x0 = std::max(run.clip.x, 0.0f), x1 = std::min(run.clip.z, viewSize.x);
        float y0 = std::max(run.clip.y, 0.0f), y1 = std::min(run.clip.w, viewSize.y);
        if (x1 <= x0 || y1 <= y0) continue;
        GLint sx = viewGl.x + static_cast<GLint>(std::floor(x0 * scale.x));
        GLint sy = viewGl.y + static_cast<GLint>(std::floor((viewSize.y - y1) * scale.y));
        GLint ex = viewGl.x + static_cast<GLint>(std::ceil(x1 * scale.x));
        GLint ey = viewGl.y + static_cast<GLint>(std::ceil((viewSize.y - y0) * scale.y));
        glScissor(sx, sy, ex - sx, ey - sy);
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++stats.drawCalls;
        ++stats.overlayDrawCalls;
    }
    glScissor(viewGl.x, viewGl.y, viewGl.z, viewGl.w);
}

// ---------------------------------------------------------------- the system

void RenderSystem::SetGpuAvailable(bool available) {
    if (available && !gpuAvailable) ++gpuGeneration;
    gpuAvailable = available;
}

bool RenderSystem::GpuAvailable() {
    return gpuAvailable;
}

RenderSystem::RenderSystem(World& world) : world_(world) {}

RenderSystem::~RenderSystem() = default;

int RenderSystem::AddOverlaySource(OverlaySource source) {
    int id = nextOverlayId_++;
    overlaySources_.emplace_back(id, std::move(source));
    return id;
}

void RenderSystem::RemoveOverlaySource(int id) {
    std::erase_if(overlaySources_, [id](const auto& entry) { return entry.first == id; });
}

void RenderSystem::Tick(FrameStage stage, const FrameTime&) {
    if (stage != FrameStage::Draw || !gpuAvailable || !hasOutput_) return;
    RenderFrame(0, output_.framebufferSize, output_.viewport);
}

void RenderSystem::EnsureGpu() {
    if (gpu_ && gpu_->generation != gpuGeneration) {
        gpu_->orphaned = true;
        gpu_.reset();
    }
    if (!gpu_) gpu_ = std::make_unique<Gpu>();
}

void RenderSystem::RenderFrame(unsigned framebuffer, glm::ivec2 framebufferSize, glm::ivec4 viewport) {
    EnsureGpu();
    Gpu& gpu = *gpu_;
    ++gpu.frame;
    stats_ = {};
    RenderRegistry& registry = world_.Get<RenderRegistry>();
    std::vector<Camera*> cameras = registry.cameras.items;
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

    auto clear = [](const Camera& camera) {
        GLbitfield bits = 0;
        if (camera.clearFlags == ClearFlags::Color) {
            glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
            bits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
        } else if (camera.clearFlags == ClearFlags::DepthOnly) {
            bits = GL_DEPTH_BUFFER_BIT;
        }
        glDepthMask(GL_TRUE);
        if (bits) glClear(bits);
    };

    glDisable(GL_SCISSOR_TEST);
    for (Camera* camera : cameras) {
        if (!camera->targetTexture) continue;
        const RenderTexturePtr& texture = camera->targetTexture;
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.Target(texture).framebuffer);
        glViewport(0, 0, texture->Width(), texture->Height());
        clear(*camera);
        gpu.DrawCamera(*camera, registry, lighting, camera->Aspect(), stats_);
    }

    // The letterbox: black around the view.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glm::ivec4 viewGl(viewport.x, framebufferSize.y - viewport.y - viewport.w, viewport.z, viewport.w);
    glViewport(viewGl.x, viewGl.y, viewGl.z, viewGl.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewGl.x, viewGl.y, viewGl.z, viewGl.w);
    float aspect = static_cast<float>(viewport.z) / static_cast<float>(std::max(1, viewport.w));
    for (Camera* camera : cameras) {
        if (camera->targetTexture) continue;
        clear(*camera);
        gpu.DrawCamera(*camera, registry, lighting, aspect, stats_);
    }

    overlay_.Clear();
    world_.Get<ui::UiSystem>().Build(overlay_);
    for (auto& [id, source] : overlaySources_)
        World::Guard("overlay source", [&] { source(overlay_); });
    glm::vec2 viewSize(viewport.z, viewport.w);
    if (Screen* screen = world_.Find<Screen>()) viewSize = {screen->Width(), screen->Height()};
    gpu.DrawOverlay(overlay_, viewSize, viewGl, stats_);
    glDisable(GL_SCISSOR_TEST);

    constexpr uint64_t kSweepEveryFrames = 60;
    if (gpu.frame % kSweepEveryFrames == 0) gpu.Sweep();
}

Image RenderSystem::Capture(int width, int height) {
    if (!gpuAvailable || width <= 0 || height <= 0) return {};
    EnsureGpu();
    gpu_->PrepareCapture({width, height}, captureSamples);
    RenderFrame(gpu_->capture.multisampled, {width, height}, {0, 0, width, height});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu_->capture.multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu_->capture.resolved);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu_->capture.resolved);
    Image image(width, height);
    std::vector<glm::u8vec4> rows(static_cast<size_t>(width) * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads the bottom row first; images keep the top row first.
    std::vector<glm::u8vec4>& pixels = image.MutablePixels();
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + static_cast<size_t>(height - 1 - y) * width, width,
                    pixels.data() + static_cast<size_t>(y) * width);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

} // namespace engine
