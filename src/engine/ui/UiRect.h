// An axis-aligned rectangle given by its two corners, in whatever units its user works in
// (canvas units, y up, inside the toolkit; screen pixels, y down, in queries).
#pragma once
#include <algorithm>
#include <glm/glm.hpp>

namespace engine::ui {

struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const UiRect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    UiRect Intersect(const UiRect& o) const {
        UiRect r{glm::max(min, o.min), glm::min(max, o.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
    static UiRect Everything() { return {glm::vec2(-1e9f), glm::vec2(1e9f)}; }
};

} // namespace engine::ui
