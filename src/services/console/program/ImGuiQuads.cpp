/*
 * Copies the font atlas into an image that the widget library knows by pointer and the quads
 * share, then walks the triangles of each draw command and emits one quad per triangle. The atlas
 * has to be built first, since every quad takes atlas_ as its texture.
 */
#include "services/console/program/ImGuiQuads.h"

#include <imgui.h>

namespace Trelmore {

namespace {

glm::vec4 Colour(ImU32 packed) {
    ImVec4 c = ImGui::ColorConvertU32ToFloat4(packed);
    return {c.x, c.y, c.z, c.w};
}

} // namespace

void ImGuiQuads::BuildFontAtlas() {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    atlas_ = std::make_shared<engine::Image>(width, height);
    auto& out = atlas_->MutablePixels();
    for (int i = 0; i < width * height; ++i)
        out[i] = {pixels[4 * i], pixels[4 * i + 1], pixels[4 * i + 2], pixels[4 * i + 3]};
    // The library keeps a bare pointer, so atlas_ must hold the image for as long as the context
    // may use it.
    io.Fonts->SetTexID(atlas_.get());
}

void ImGuiQuads::Append(const ImDrawData& data, engine::DrawList2D& out) const {
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback) continue; // the console adds no custom drawing
            const glm::vec4 clip{cmd.ClipRect.x, cmd.ClipRect.y, cmd.ClipRect.z, cmd.ClipRect.w};
            for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
                engine::Quad2D quad;
                for (int corner = 0; corner < 3; ++corner) {
                    // Indices count from the command's own VtxOffset: with VtxOffset 100 and index
                    // 5 the corner is vertex 105.
                    const ImDrawVert& v = list.VtxBuffer[cmd.VtxOffset + list.IdxBuffer[cmd.IdxOffset + i + corner]];
                    quad.corners[corner] = {v.pos.x, v.pos.y};
                    quad.uvs[corner] = {v.uv.x, v.uv.y};
                    // Anti-aliasing is off, so the three corners share one colour.
                    if (corner == 0) quad.colour = Colour(v.col);
                }
                // Equal last corners tell QuadRaster::Paint that there is no second triangle to
                // paint.
                quad.corners[3] = quad.corners[2];
                quad.uvs[3] = quad.uvs[2];
                quad.texture.image = atlas_;
                quad.clip = clip;
                out.Add(quad);
            }
        }
    }
}

} // namespace Trelmore
