// The renderer's lit meshes for one camera: the visible renderers gathered into instanced batches
// (the small opaque ones placed in world space on the CPU and drawn together in one call), the
// transparent ones back to front, and the blob shadows under them.
#include "engine/render/RenderSystemGpu.h"

#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <GLES3/gl3.h>
#include <cstddef>
#include <tuple>

namespace engine {

namespace {

constexpr float kShadowFootprint = 1.1f; // shadow radius per unit of the footprint's half-size
// An opaque mesh whose instances add up to at most this many vertices is placed in world space on
// the CPU and drawn with the others in one call: every figure part and prop has a mesh of its own,
// and a draw call costs more than moving a few hundred vertices. Big or much-repeated meshes stay
// instanced.
constexpr size_t kMergedBatchVertices = 1024;

} // namespace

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
    for (const MeshRenderer* r : registry.meshes.Items()) {
        if (!r || !r->mesh || r->mesh->indices.empty()) continue;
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
        const Material& m = r->material;
        float dissolve = m.Dissolve();
        bool dissolving = dissolve > 0.0f;
        // Dissolving surfaces get batches of their own, drawn with the program that discards.
        uint64_t key = r->mesh->Id() * 2 + (dissolving ? 1 : 0);
        auto [slot, fresh] = batchOfMesh.try_emplace(key, batches.size());
        if (fresh) {
            batches.push_back({r->mesh, 0, 0, BlendMode::Opaque, dissolving});
            grouped.emplace_back();
        }
        float depth = glm::dot(bounds.Center() - eye, forward);
        grouped[slot->second].push_back(
            {depth, {r->Owner().LocalToWorld(), m.Color(), glm::vec4(m.Emission(), dissolve)}});
    }
    // Near things first, so that the depth test rejects the hidden pixels behind them before shading;
    // the dissolving ones after all the others, so that the program changes once.
    std::vector<std::tuple<bool, float, size_t>> order;
    for (size_t i = 0; i < grouped.size(); ++i) {
        const Mesh& mesh = *batches[i].mesh;
        if (!batches[i].dissolving && grouped[i].size() * mesh.VertexCount() <= kMergedBatchVertices) {
            Merge(grouped[i], mesh);
            continue;
        }
        std::sort(grouped[i].begin(), grouped[i].end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        order.emplace_back(batches[i].dissolving, grouped[i].front().first, i);
    }
    std::sort(order.begin(), order.end());
    BuildMerged();
    std::vector<Batch> opaque;
    for (auto [dissolving, nearest, i] : order) {
        opaque.push_back({batches[i].mesh, instanceData.size(), grouped[i].size(), BlendMode::Opaque, dissolving});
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
        bool veil = m.IsGroundVeil();
        if (batches.empty() || batches.back().blend == BlendMode::Opaque || batches.back().mesh != t.renderer->mesh ||
            batches.back().blend != blend || batches.back().groundVeil != veil)
            batches.push_back({t.renderer->mesh, instanceData.size(), 0, blend, false, veil});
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
                v.color[k] = gpu::ToByte(c[k]);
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
    const GlProgram* current = &mesh;
    bool veiling = false;
    UseMeshProgram(mesh, viewProjection, lighting, eye);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    DrawMerged(stats);
    for (const Batch& b : batches) {
        const GlProgram& wanted = b.dissolving || b.blend != BlendMode::Opaque ? dissolvingMesh : mesh;
        if (&wanted != current) {
            current = &wanted;
            UseMeshProgram(wanted, viewProjection, lighting, eye);
            veiling = false;
        }
        if (b.groundVeil != veiling) {
            veiling = b.groundVeil;
            SetGroundVeil(wanted, veiling);
        }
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

void RenderSystem::Gpu::UseMeshProgram(const GlProgram& program, const glm::mat4& viewProjection,
                                       const Lighting& lighting, glm::vec3 eye) {
    glUseProgram(program.id);
    glUniformMatrix4fv(program.At("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glm::vec3 toLight = -glm::normalize(lighting.keyDirection);
    glUniform3fv(program.At("uToLight"), 1, &toLight[0]);
    glUniform3fv(program.At("uKeyColor"), 1, &lighting.keyColor[0]);
    glUniform3fv(program.At("uSky"), 1, &lighting.skyAmbient[0]);
    glUniform3fv(program.At("uGround"), 1, &lighting.groundAmbient[0]);
    glUniform3fv(program.At("uRim"), 1, &lighting.rimColor[0]);
    glUniform3fv(program.At("uEye"), 1, &eye[0]);
    glUniform3fv(program.At("uVeilEye"), 1, &eye[0]);
    glUniform1f(program.At("uVeilGround"), lighting.shadowHeight);
    SetGroundVeil(program, false);
}

void RenderSystem::Gpu::SetGroundVeil(const GlProgram& program, bool on) {
    glUniform1f(program.At("uVeil"), on ? 1.0f : 0.0f);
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

} // namespace engine
