// Signed-distance painting of rounded, bevelled sprites.
#include "content/ui/RoundedSprite.h"

#include <algorithm>
#include <cmath>

namespace rw::kit {

namespace {

// Distance from `p` to a rounded box centred at the origin (negative inside).
float RoundedBoxDistance(glm::vec2 p, glm::vec2 half, float radius) {
    glm::vec2 q = glm::abs(p) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

glm::vec4 Over(glm::vec4 under, glm::vec4 over) {
    float a = over.a + under.a * (1.0f - over.a);
    if (a <= 0.0f) return glm::vec4(0.0f);
    glm::vec3 rgb = (glm::vec3(over) * over.a + glm::vec3(under) * under.a * (1.0f - over.a)) / a;
    return {rgb, a};
}

} // namespace

float SliceBorder(const RoundedShape& shape) {
    return shape.radius + shape.lipHeight + 2.0f;
}

std::shared_ptr<const engine::Image> PaintRounded(const RoundedShape& s, const BevelColours& c) {
    auto image = std::make_shared<engine::Image>(s.size, s.size);
    glm::vec2 half(s.size * 0.5f);
    // Image rows go down: positive y is toward the bottom of the sprite.
    glm::vec2 faceHalf = half - s.rimWidth - glm::vec2(0.0f, s.lipHeight * 0.5f);
    glm::vec2 faceCentre(0.0f, -s.lipHeight * 0.5f);
    float innerRadius = std::max(1.0f, s.radius - s.rimWidth);
    for (int y = 0; y < s.size; ++y)
        for (int x = 0; x < s.size; ++x) {
            glm::vec2 p = glm::vec2(x + 0.5f, y + 0.5f) - half;
            float outer = RoundedBoxDistance(p, half - 0.5f, s.radius);
            glm::vec4 colour = glm::vec4(glm::vec3(c.rim), Coverage(outer) * c.rim.a);
            // The lip: the face shape moved down shows a shaded edge below the face.
            float lip = RoundedBoxDistance(p - faceCentre - glm::vec2(0, s.lipHeight), faceHalf, innerRadius);
            colour = Over(colour, glm::vec4(glm::vec3(c.lip), Coverage(lip) * c.lip.a));
            float face = RoundedBoxDistance(p - faceCentre, faceHalf, innerRadius);
            float t = std::clamp((p.y - faceCentre.y + faceHalf.y) / (2.0f * faceHalf.y), 0.0f, 1.0f);
            glm::vec4 faceColour = glm::mix(c.top, c.bottom, t);
            colour = Over(colour, glm::vec4(glm::vec3(faceColour), Coverage(face) * faceColour.a));
            // A soft lit band across the upper part of the face.
            float band =
                RoundedBoxDistance(p - faceCentre - glm::vec2(0, -faceHalf.y * 0.55f),
                                   glm::vec2(faceHalf.x - innerRadius * 0.5f, faceHalf.y * 0.28f), innerRadius * 0.6f);
            colour = Over(colour, glm::vec4(1.0f, 1.0f, 1.0f, Coverage(band + 2.0f) * s.shine * Coverage(face)));
            image->Set(x, y, glm::u8vec4(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f));
        }
    return image;
}

} // namespace rw::kit
