// The renderer's effects for one camera: lines, trails and particles as camera-facing vertices,
// sorted back to front and drawn with their blending.
#include "engine/render/RenderSystemGpu.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

using gpu::EffectVertex;

// A camera-facing ribbon through `points` with a width and colour per point.
void AppendStrip(std::vector<EffectVertex>& out, const std::vector<glm::vec3>& points, const std::vector<float>& widths,
                 const std::vector<glm::vec4>& colors, glm::vec3 eye) {
    // Each pair of neighbouring points gives two triangles, so n points add (n - 1) * 6 vertices.
    // Writing the test as i + 1 keeps an empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        EffectVertex corner[2][2];
        for (size_t k = 0; k < 2; ++k) {
            size_t j = i + k;
            // The direction at a point runs from its previous to its next neighbour, clamped at
            // the ends. With three points, point 1 uses points[2] - points[0] in both segments
            // that meet there, so their edges coincide and the ribbon has no gap.
            glm::vec3 along = points[std::min(j + 1, points.size() - 1)] - points[j > 0 ? j - 1 : 0];
            glm::vec3 side = glm::cross(along, eye - points[j]);
            float length = glm::length(side);
            // The cross product vanishes when the ribbon points straight at the eye or its
            // neighbours coincide. The width then shrinks to nothing instead of dividing by almost
            // zero.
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
        // Layers outside 0 to 31 have no bit in the mask and count as seen; the range test also
        // keeps the shift valid.
        return !(layer >= 0 && layer < 32 && !(camera.cullingMask & (1u << layer)));
    };
    // Records the vertices appended since `first` as one effect, with its depth measured along the
    // view direction. If the list grew from 6 to 18 vertices, the effect starts at 6 and counts
    // 12; if it did not grow, nothing is recorded.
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
            // Three points from width 1 to 0 get t = 0, 0.5, 1 and widths 1, 0.5, 0. A single
            // point takes the start values, which avoids a division by zero.
            float t = n > 1 ? float(i) / float(n - 1) : 0.0f;
            widths[i] = glm::mix(w0, w1, t);
            colors[i] = glm::mix(c0, c1, t);
        }
    };
    for (const LineRenderer* line : registry.lines.Items()) {
        if (!line || !seen(*line) || line->positions.size() < 2) continue;
        points = line->WorldPoints();
        ramp(points.size(), line->startWidth, line->endWidth, line->startColor, line->endColor);
        size_t first = effectVertices.size();
        AppendStrip(effectVertices, points, widths, colors, eye);
        // A line has one depth for sorting, taken halfway between its two ends, whatever its path
        // between them.
        finish(first, (points.front() + points.back()) * 0.5f, line->blend, false);
    }
    for (const TrailRenderer* trail : registry.trails.Items()) {
        if (!trail || !seen(*trail) || trail->Points().size() < 2) continue;
        points.clear();
        // Newest first, so that the start width and colour sit at the head.
        for (auto it = trail->Points().rbegin(); it != trail->Points().rend(); ++it)
            points.push_back(it->position);
        ramp(points.size(), trail->startWidth, trail->endWidth, trail->startColor, trail->endColor);
        size_t first = effectVertices.size();
        AppendStrip(effectVertices, points, widths, colors, eye);
        // A trail sorts by its head, the newest point, which the reversal above put at the front.
        finish(first, points.front(), trail->blend, false);
    }
    for (const ParticleSystem* system : registry.particles.Items()) {
        if (!system || !seen(*system) || system->Particles().empty()) continue;
        size_t first = effectVertices.size();
        for (const ParticleSystem::Particle& p : system->Particles()) {
            glm::vec3 at = system->WorldPosition(p);
            float half = system->DrawnSize(p) * 0.5f;
            glm::vec4 color = system->DrawnColor(p);
            // The camera's own right and up axes span the quad, so it lies parallel to the view
            // plane. A drawn size of 2 reaches 1 to each side of the centre.
            glm::vec3 r = right * half, u = up * half;
            EffectVertex a{at - r - u, {0, 0}, color}, b{at + r - u, {1, 0}, color};
            EffectVertex c{at + r + u, {1, 1}, color}, d{at - r + u, {0, 1}, color};
            for (const EffectVertex& v : {a, b, c, a, c, d})
                effectVertices.push_back(v);
        }
        // The whole system sorts as one effect at its owner's position; its particles keep their
        // list order among themselves.
        finish(first, system->Owner().Position(), system->blend, true);
    }
    // Farthest first, because blending needs what lies behind to be drawn already. MergeEffects
    // relies on this order and joins only neighbours.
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
        // Two transparent effects of 6 and 12 vertices followed by an additive one of 6 become the
        // ranges (0, 18) and (18, 6). An effect with another blend or mask in between prevents a
        // merge, as joining across it would change the drawing order.
        if (!merged.empty() && merged.back().blend == e.blend && merged.back().disc == e.disc)
            merged.back().count += e.count;
        else
            merged.push_back({e.depth, e.blend, e.disc, first, e.count});
    }
    // The swap leaves the old array as scratch space, so its storage serves the next merge.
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
    // Effects are tested against the depth already drawn but write none, so solid things hide them
    // while they do not cut holes into each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const Effect& e : effects) {
        // An effect has no opaque pass here, so Opaque is drawn with ordinary alpha blending.
        SetBlend(e.blend == BlendMode::Opaque ? BlendMode::Transparent : e.blend);
        glUniform1i(discAt, e.disc ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(e.first), static_cast<GLsizei>(e.count));
        ++stats.drawCalls;
    }
    // Restored for later passes that expect to write depth.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace engine
