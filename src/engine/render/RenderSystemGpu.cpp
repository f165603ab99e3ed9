// The renderer's GPU resources: its programs and streaming buffers, and the GL copies of meshes,
// images and render targets, made on first sight and kept while their source lives.
#include "engine/render/RenderSystemGpu.h"

#include "engine/render/GlShaders.h"

#include <GLES3/gl3.h>
#include <cstddef>

namespace engine {

namespace {

constexpr uint64_t kEvictAfterFrames = 240; // unused textures are freed after this many frames

} // namespace

bool RenderSystem::Gpu::contextAvailable = false;
uint64_t RenderSystem::Gpu::contextGeneration = 0;

// Colour and alpha blend separately. Additive adds colour times alpha and leaves the target's
// alpha alone: 0.4 at alpha 0.5 over 0.3 gives 0.5. The other modes mix by alpha and accumulate
// coverage: alpha 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
void RenderSystem::Gpu::SetBlend(BlendMode mode) {
    if (mode == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Needs a current GL context. Buffers are mostly created without data here, because a vertex
// layout can refer to a buffer before it has storage.
RenderSystem::Gpu::Gpu() {
    mesh.Build(glsl::kMeshVertex, glsl::kMeshFragment);
    dissolvingMesh.Build(glsl::kMeshVertex, glsl::kMeshFragment, "#define DISSOLVE\n");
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
    // glVertexAttribPointer remembers the buffer bound at the time of the call, so the quad had to
    // be set up before this bind and the instances after it.
    glBindBuffer(GL_ARRAY_BUFFER, shadowInstances);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
    // Attribute 1 moves on once per quad and not once per corner, so all four corners share one
    // centre and radius.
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
        // With a buffer bound, the pointer argument is a byte offset into it, hence the cast from
        // a number.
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
    // The default minifying filter expects mipmaps; with only level 0 present the texture would be
    // incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Must run with the context current for the deletes to happen. A Gpu from an earlier context skips
// them, since its names could now belong to newer objects.
RenderSystem::Gpu::~Gpu() {
    // When the context went first, the driver took everything with it.
    if (!contextAvailable || orphaned || generation != contextGeneration) return;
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
    // A zero size makes PrepareCapture free its framebuffers and stop before making new ones.
    PrepareCapture({0, 0}, 0);
    GLuint buffers[] = {instanceBuffer, shadowQuad,         shadowInstances,  effectBuffer,
                        overlayBuffer,  mergedVertexBuffer, mergedIndexBuffer};
    // The counts 7 and 4 must follow the arrays when an entry is added. Names that are 0 are
    // ignored by GL.
    glDeleteBuffers(7, buffers);
    GLuint vaos[] = {shadowVao, effectVao, overlayVao, mergedVao};
    glDeleteVertexArrays(4, vaos);
    glDeleteTextures(1, &white);
    for (GlProgram* p : {&mesh, &dissolvingMesh, &shadow, &effect, &overlay})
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
    // The index buffer binding is part of the vertex array's state, so this bind has to happen
    // while mergedVao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mergedIndexBuffer);
    constexpr GLsizei stride = sizeof(MergedVertex);
    auto at = [](size_t offset) { return reinterpret_cast<void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MergedVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MergedVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(MergedVertex, color)));
    // Locations 3 to 6 stay disabled, so the program reads their constant values. Locations 7 and
    // 8 advance with each vertex here, while in Upload's layout they advance with each instance.
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MergedVertex, tint)));
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MergedVertex, emission)));
    glBindVertexArray(0);
}

// Returns the stored copy while the version matches. A changed version refills the same GL
// objects, so their names stay valid. The source must not be null.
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
        // Meshes may have fewer normals or colours than positions: with 10 positions and 4
        // normals, vertices 4 to 9 get an upward normal. Missing colours become white.
        vertices[i].normal = i < source->normals.size() ? source->normals[i] : glm::vec3(0, 1, 0);
        glm::vec4 c = i < source->colors.size() ? source->colors[i] : glm::vec4(1.0f);
        for (int k = 0; k < 4; ++k)
            vertices[i].color[k] = gpu::ToByte(c[k]);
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
    // Colours travel as four bytes and are normalised on reading, so 255 arrives in the shader as
    // 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    // Only the stepping is set here: these six attributes advance once per instance. Their
    // pointers into instance data still have to be set before an instanced draw.
    for (GLuint a = 3; a <= 8; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    // Unbound so that a later index buffer bind cannot change this mesh's layout.
    glBindVertexArray(0);
    return m;
}

GLuint RenderSystem::Gpu::ImageTexture(const std::shared_ptr<const Image>& image) {
    // A null or empty image draws with the white pixel, so callers always get a usable texture
    // name.
    if (!image || image->Empty()) return white;
    GpuTexture& t = images[image.get()];
    // Stamped before the early return, so that a cache hit also counts as use and keeps Sweep from
    // evicting the texture.
    t.lastUsed = frame;
    // The map is keyed by address, and a new image can be allocated where a dead one was.
    // Comparing owners in both directions tells the two apart even after the old one has expired,
    // so a stale texture is not returned for the new image.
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

// Rebuilding leaves the framebuffer bound while a cache hit binds nothing, so the caller must bind
// the result itself, as RenderFrame does.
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
    // Allocates without data, so the contents are undefined until a camera clears or draws. A new
    // version reuses the names, and colour and depth are resized together.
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

// Gives 0 for a texture without a target, or one whose source has died but has not yet been swept.
// Using find keeps the lookup from adding an empty entry.
GLuint RenderSystem::Gpu::TargetColor(int id) const {
    auto found = targets.find(id);
    return found != targets.end() && !found->second.source.expired() ? found->second.color : 0;
}

void RenderSystem::Gpu::PrepareCapture(glm::ivec2 size, int samples) {
    // Repeated captures of the same size and sample count reuse everything.
    if (size == capture.size && samples == capture.samples) return;
    if (capture.resolved) {
        GLuint framebuffers[] = {capture.multisampled, capture.resolved};
        glDeleteFramebuffers(2, framebuffers);
        GLuint renderbuffers[] = {capture.msColor, capture.msDepth, capture.resolvedColor};
        glDeleteRenderbuffers(3, renderbuffers);
        // Also resets the stored size and samples, so that after a release the early return above
        // cannot match the old request.
        capture = {};
    }
    if (size.x <= 0 || size.y <= 0) return;
    capture.size = size;
    // Stores the count asked for, not the clamped one. If 8 is requested where the limit is 4, the
    // next request for 8 still matches; storing 4 would rebuild the target on every capture.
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
    // Colour and depth must have the same number of samples, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, capture.multisampled);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, capture.msColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, capture.msDepth);
    glGenFramebuffers(1, &capture.resolved);
    glGenRenderbuffers(1, &capture.resolvedColor);
    glBindRenderbuffer(GL_RENDERBUFFER, capture.resolvedColor);
    // The format matches the multisampled colour, which the resolving blit requires. No depth is
    // attached because only colour is copied.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, capture.resolved);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, capture.resolvedColor);
}

// GL names are deleted before their entry is erased, since the entry holds them. Erasing returns
// the next iterator, so the loops advance by hand only when they keep an entry.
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
        // An image can outlive its texture: one last used in frame 100 survives the sweep at 300,
        // with an age of 200, and goes at 360, with an age of 260. ImageTexture uploads it again
        // when it is next needed.
        if (it->second.source.expired() || frame - it->second.lastUsed > kEvictAfterFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = images.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = targets.begin(); it != targets.end();) {
        // Targets have no age limit, as their picture comes from drawing and could not be uploaded
        // again from the source.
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

} // namespace engine
