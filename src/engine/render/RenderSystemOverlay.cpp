// The renderer's interface pass: the flat quads of the overlay, grouped into runs that share a
// texture and a clip rectangle, drawn over the view.
#include "engine/render/RenderSystemGpu.h"

#include <GLES3/gl3.h>
#include <array>
#include <cmath>

namespace engine {

// Works in two passes: the quads first become vertices and runs on the CPU, then one upload serves
// a draw call per run. Depth testing is off, so list order alone decides what covers what.
// Blending and the scissor test are still on when it returns.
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
        // Dropped before grouping, so an empty clip rectangle can't split a run in two.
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
        // Only neighbours join a run. Textures A, B, A give three runs, since pulling the two A
        // quads together would change which quad lies on top.
        if (runs.empty() || runs.back().texture != texture || runs.back().clip != q.clip)
            runs.push_back({texture, q.clip, overlayVertices.size(), 0});
        // Two triangles sharing the diagonal from corner 0 to corner 2. Each quad adds six
        // vertices, and a run's first and count are in vertices, not quads.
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
        // A clip wholly outside the view would give glScissor a negative size, which GL rejects,
        // leaving the previous run's box in force.
        if (x1 <= x0 || y1 <= y0) continue;
        GLint sx = viewGl.x + static_cast<GLint>(std::floor(x0 * scale.x));
        // Rounds outwards to keep partly covered pixels. With a view 600 high on 900 pixels, a
        // clip from y 101 to 201 spans rows 598.5 to 748.5, so the box runs from 598 to 749.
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

} // namespace engine
