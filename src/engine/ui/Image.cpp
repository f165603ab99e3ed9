// Image drawing: simple, nine-slice and the three fills.
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

namespace engine::ui {

namespace {
constexpr int kRadialSteps = 48; // segments of a full radial fill
} // namespace

// Fits the sprite inside the rectangle around its centre. A 200 x 100 sprite (aspect 2) in a 100 x
// 100 rectangle is limited by the width and becomes 100 x 50.
UiRect Image::AspectRect(const UiRect& r) const {
    if (!preserveAspect || !sprite || sprite->Empty()) return r;
    float aspect = float(sprite->Width()) / float(sprite->Height());
    glm::vec2 size = r.Size();
    glm::vec2 fitted =
        size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y) : glm::vec2(size.x, size.x / aspect);
    glm::vec2 center = r.Center();
    return {center - fitted * 0.5f, center + fitted * 0.5f};
}

void Image::Populate(DrawList2D& out, const GraphicContext& c) const {
    glm::vec4 colour = DrawColour(c, color);
    if (colour.a <= 0.0f) return;
    UiRect r = AspectRect(Rect().Rect());
    // Without a sprite there are no borders to cut, so a sliced image falls through to the single
    // plain quad at the end.
    if (type == ImageType::Sliced && sprite) return PopulateSliced(out, c, r, colour);
    if (type == ImageType::Filled) {
        if (fillMethod == FillMethod::Radial360) return PopulateRadialFill(out, c, r, colour);
        return PopulateLinearFill(out, c, r, colour);
    }
    out.Add(MakeQuad(c, r, {0, 0}, {1, 1}, colour, {sprite}));
}

// Cuts rectangle and sprite at the same borders into 3 x 3 cells, so corners keep their size while
// edges and middle stretch. Populate calls this only with a sprite set, as it is read without a
// check.
void Image::PopulateSliced(DrawList2D& out, const GraphicContext& c, const UiRect& r, glm::vec4 colour) const {
    glm::vec2 texSize(sprite->Width(), sprite->Height());
    // Borders in canvas units, shrunk together when the rectangle is smaller than both borders.
    glm::vec4 b = border * borderScale;
    glm::vec2 size = r.Size();
    // Borders of 20 and 20 in a width of 30 give 0.75, so both become 15 and the middle column has
    // no width. The texture cuts below use the full borders, so a squeezed corner still shows its
    // whole picture.
    float shrinkX = b.x + b.z > size.x && b.x + b.z > 0 ? size.x / (b.x + b.z) : 1.0f;
    float shrinkY = b.y + b.w > size.y && b.y + b.w > 0 ? size.y / (b.y + b.w) : 1.0f;
    float xs[4] = {r.min.x, r.min.x + b.x * shrinkX, r.max.x - b.z * shrinkX, r.max.x};
    float ys[4] = {r.min.y, r.min.y + b.y * shrinkY, r.max.y - b.w * shrinkY, r.max.y};
    float us[4] = {0.0f, border.x / texSize.x, 1.0f - border.z / texSize.x, 1.0f};
    // Texture v runs down from the top, canvas y up from the bottom.
    float vs[4] = {1.0f, 1.0f - border.y / texSize.y, border.w / texSize.y, 0.0f};
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            UiRect cell{{xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}};
            // Skips cells without area, such as those of a border of 0 or a middle squeezed away.
            if (cell.Width() <= 0.0f || cell.Height() <= 0.0f) continue;
            // ys rises while vs falls, so the cell's top edge is at iy + 1 and its v goes into
            // uvMin.
            out.Add(MakeQuad(c, cell, {us[ix], vs[iy + 1]}, {us[ix + 1], vs[iy]}, colour, {sprite}));
        }
}

// Crops instead of squeezing: the sprite is revealed as the amount grows and does not scale with
// it.
void Image::PopulateLinearFill(DrawList2D& out, const GraphicContext& c, const UiRect& r, glm::vec4 colour) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    UiRect part = r;
    glm::vec2 uvMin(0.0f), uvMax(1.0f);
    float length = r.Size()[axis] * amount;
    if (!fillReversed) {
        part.max[axis] = r.min[axis] + length;
    } else {
        part.min[axis] = r.max[axis] - length;
    }
    // Texture coordinates follow the covered part (v runs the other way from y).
    if (axis == 0) {
        uvMin.x = (part.min.x - r.min.x) / r.Width();
        uvMax.x = (part.max.x - r.min.x) / r.Width();
    } else {
        // A vertical fill of 0.25 from the bottom covers v from 0.75 to 1, the lowest quarter of
        // the sprite.
        uvMin.y = 1.0f - (part.max.y - r.min.y) / r.Height();
        uvMax.y = 1.0f - (part.min.y - r.min.y) / r.Height();
    }
    out.Add(MakeQuad(c, part, uvMin, uvMax, colour, {sprite}));
}

// Builds a fan of triangles from the centre to the rectangle's edge, each sampling the sprite
// where it lies, so the wipe uncovers a picture that stays still.
void Image::PopulateRadialFill(DrawList2D& out, const GraphicContext& c, const UiRect& r, glm::vec4 colour) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    glm::vec2 center = r.Center();
    glm::vec2 half = r.Size() * 0.5f;
    // A ray from the centre at `angle` (0 = up, growing clockwise) to the rectangle's edge.
    auto edgePoint = [&](float angle) {
        glm::vec2 dir(std::sin(angle), std::cos(angle));
        if (!fillClockwise) dir.x = -dir.x;
        // Distance along the ray to the vertical sides, and below to the horizontal ones; the
        // nearer is the edge. A ray nearly parallel to a side gets a huge distance, which avoids
        // dividing by zero and loses the min.
        float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e9f;
        float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e9f;
        return center + dir * std::min(tx, ty);
    };
    auto uvOf = [&](glm::vec2 p) {
        return glm::vec2((p.x - r.min.x) / r.Width(), 1.0f - (p.y - r.min.y) / r.Height());
    };
    float sweep = amount * 2.0f * std::numbers::pi_v<float>;
    // Step angles plus the corner angles, so corners stay sharp.
    std::vector<float> angles;
    for (int i = 0; i <= kRadialSteps; ++i)
        angles.push_back(sweep * float(i) / kRadialSteps);
    // Angle from straight up to the top right corner, 45 degrees for a square. The other three
    // follow by symmetry, which also holds when the direction is mirrored for an anticlockwise
    // fill.
    float corner = std::atan2(half.x, half.y);
    for (float a : {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner,
                    2.0f * std::numbers::pi_v<float> - corner})
        if (a < sweep) angles.push_back(a);
    std::ranges::sort(angles);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        // A corner angle may coincide with a step angle; the empty slice between them is dropped.
        if (angles[i + 1] - angles[i] < 1e-6f) continue;
        glm::vec2 a = edgePoint(angles[i]), b = edgePoint(angles[i + 1]);
        Quad2D q;
        // The centre is used twice, which folds the quad into a triangle.
        q.corners = {ToScreen(c, center), ToScreen(c, a), ToScreen(c, b), ToScreen(c, center)};
        q.uvs = {uvOf(center), uvOf(a), uvOf(b), uvOf(center)};
        q.colour = colour;
        q.texture = {sprite};
        q.clip = c.clip;
        out.Add(q);
    }
}

} // namespace engine::ui
