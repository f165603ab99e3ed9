// The plaza's stone floor and pillars, and each portal's ring, vortex and emblem.
#include "content/maps/PortalLooks.h"

#include "content/kit/Colours.h"
#include "content/kit/MeshBuilder.h"
#include "content/maps/MapPieces.h"

#include <cmath>

namespace content::maps {
namespace {

using glm::vec3;
using glm::vec4;

vec4 PortalColour(rw::MapType type) {
    switch (type) {
    case rw::MapType::Green:
        return Rgb(0x43d05a);
    case rw::MapType::Yellow:
        return Rgb(0xffd23a);
    case rw::MapType::Blue:
        return Rgb(0x3aa0ff);
    case rw::MapType::Purple:
        return Rgb(0xb05aff);
    case rw::MapType::Red:
        return Rgb(0xff4a3a);
    }
    return vec4(1);
}

// The face inside a portal's ring: bands of its colour deepening towards a dark core, so that it
// reads as a way through rather than a lid. Each band lies a hair in front of the one behind it.
void PortalVortex(MeshBuilder& b, vec4 colour, const glm::mat4& at) {
    constexpr float kBandGap = 0.012f; // units between the bands, along the face's normal
    const vec4 bands[4] = {Mix(colour, vec4(1), 0.45f), colour, Mix(colour, Rgb(0x140a2a), 0.45f),
                           Mix(colour, Rgb(0x140a2a), 0.75f)};
    const float radii[4] = {1.35f, 1.05f, 0.72f, 0.38f};
    for (int i = 0; i < 4; ++i)
        b.Disc(radii[i], bands[i],
               at * Place({0, kBandGap * static_cast<float>(i), 0}, {0, 25.0f * static_cast<float>(i), 0}), 18);
}

// The emblem on top of each portal says what it grants: a heart, an hourglass, a wing, a star, a blade.
void Emblem(MeshBuilder& b, rw::MapType type, vec4 colour, glm::mat4 at) {
    vec4 light = Mix(colour, vec4(1), 0.45f);
    switch (type) {
    case rw::MapType::Green:
        b.Sphere(0.3f, light, at * Place({-0.18f, 0.1f, 0}), 7, 4);
        b.Sphere(0.3f, light, at * Place({0.18f, 0.1f, 0}), 7, 4);
        b.Cone(0.42f, 0.55f, light, at * Place({0, -0.2f, 0}, {180, 0, 0}), 8);
        break;
    case rw::MapType::Yellow:
        b.Cone(0.35f, 0.4f, light, at * Place({0, 0.2f, 0}, {180, 0, 0}), 8);
        b.Cone(0.35f, 0.4f, light, at * Place({0, -0.2f, 0}), 8);
        break;
    case rw::MapType::Blue:
        for (int i = 0; i < 3; ++i)
            b.Capsule(0.09f, 0.8f - 0.15f * static_cast<float>(i), light,
                      at * Place({-0.15f * static_cast<float>(i), -0.15f * static_cast<float>(i), 0}, {0, 0, 60}));
        break;
    case rw::MapType::Purple:
        b.Cone(0.3f, 0.8f, light, at, 5);
        b.Cone(0.3f, 0.8f, light, at * Place({}, {180, 0, 0}), 5);
        break;
    case rw::MapType::Red:
        b.Box({0.12f, 0.8f, 0.06f}, light, at * Place({0, 0.1f, 0}));
        b.Box({0.45f, 0.08f, 0.1f}, Rgb(0x5a3a20), at * Place({0, -0.3f, 0}));
        b.Cone(0.09f, 0.2f, light, at * Place({0, 0.6f, 0}), 4);
        break;
    }
}

// --- the portal room

constexpr float kPlazaTop = 0.0f;    // the floor's top is the walkable ground
constexpr float kInlayStep = 0.006f; // units between the floor's stacked inlays, all under the squad ring
constexpr int kPlazaSlabs = 18;      // paving slabs round the outer band
constexpr int kPlazaSpokes = 12;     // seams from the middle out to the gold ring
constexpr vec4 kPlazaStone = Rgb(0x6f7bb0), kPlazaStoneDark = Rgb(0x4a5488), kPlazaStoneLight = Rgb(0x8e9ad0);
constexpr vec4 kPlazaGold = Rgb(0xf0c85a), kPlazaSeam = Rgb(0x3b4374), kPlazaRune = Rgb(0x9fe8ff);

// The floor: a stepped hexagon of blue stone, a ring of paving slabs, seams out from the middle, a
// gold inlaid ring and a star of pale light at the centre, so that the room reads as a built place.
void PlazaFloor(MeshBuilder& b, float size) {
    b.HexPrism(size * 0.56f, 1.2f, kPlazaStoneDark, Place({0, kPlazaTop - 0.75f, 0}));
    b.HexPrism(size * 0.535f, 1.0f, kPlazaGold, Place({0, kPlazaTop - 0.52f, 0})); // a gold lip round the edge
    b.HexPrism(size * 0.52f, 1.0f, kPlazaStone, Place({0, kPlazaTop - 0.5f, 0}));
    const float slabRadius = size * 0.4f;
    for (int i = 0; i < kPlazaSlabs; ++i) {
        float a = 360.0f * static_cast<float>(i) / kPlazaSlabs;
        float r = glm::radians(a);
        vec4 shade = i % 2 ? kPlazaStoneLight : kPlazaStoneDark;
        b.Box({size * 0.11f, 0.02f, size * 0.1f}, shade,
              Place({std::sin(r) * slabRadius, kPlazaTop + kInlayStep, std::cos(r) * slabRadius}, {0, a, 0}));
    }
    b.Disc(size * 0.33f, kPlazaSeam, Place({0, kPlazaTop + kInlayStep, 0}), 36);
    b.Disc(size * 0.32f, kPlazaStone, Place({0, kPlazaTop + 2 * kInlayStep, 0}), 36);
    b.Disc(size * 0.16f, Mix(kPlazaStone, kPlazaStoneLight, 0.5f), Place({0, kPlazaTop + 3 * kInlayStep, 0}), 24);
    for (int i = 0; i < kPlazaSpokes; ++i) {
        float a = 360.0f * static_cast<float>(i) / kPlazaSpokes;
        float r = glm::radians(a);
        float mid = size * 0.24f;
        b.Box({0.12f, 0.01f, size * 0.16f}, kPlazaSeam,
              Place({std::sin(r) * mid, kPlazaTop + 4 * kInlayStep, std::cos(r) * mid}, {0, a, 0}));
    }
    b.Torus(size * 0.33f, 0.16f, kPlazaGold, Place({0, kPlazaTop + 0.02f, 0}), 36, 4);
    // The pad at the middle where the squad arrives: a pale rune ring round a dark stone.
    b.Disc(3.0f, kPlazaRune, Place({0, kPlazaTop + 4 * kInlayStep, 0}), 28);
    b.Disc(2.6f, kPlazaStoneDark, Place({0, kPlazaTop + 5 * kInlayStep, 0}), 28);
    b.HexPrism(1.2f, 0.01f, kPlazaStoneLight, Place({0, kPlazaTop + 5 * kInlayStep, 0}, {0, 30, 0}));
}

// Pillars at the plaza's corners, each with a gold cap and a faint rune light at its foot.
void PlazaPillars(MeshBuilder& b, float size) {
    for (int i = 0; i < 6; ++i) {
        float a = glm::radians(60.0f * static_cast<float>(i) + 30.0f);
        vec3 at(std::sin(a) * size * 0.47f, 0, std::cos(a) * size * 0.47f);
        b.HexPrism(1.0f, 0.5f, kPlazaStoneDark, Place(at + vec3(0, 0.25f, 0)));
        b.Cylinder(0.6f, 3.0f, kPlazaStoneLight, Place(at + vec3(0, 1.5f, 0)), 8);
        b.Cylinder(0.8f, 0.3f, kPlazaStoneDark, Place(at + vec3(0, 3.05f, 0)), 8);
        b.Sphere(0.5f, kPlazaGold, Place(at + vec3(0, 3.55f, 0)), 7, 4);
    }
}

} // namespace

void DressPlaza(engine::SceneObject& plaza, float size) {
    MeshBuilder b;
    b.Plane({size * 3.0f, size * 3.0f}, Rgb(0x1c2147), Place({0, -0.5f, 0})); // the void round the plaza
    PlazaFloor(b, size);
    PlazaPillars(b, size);
    ShowMesh(plaza, b.Build());
}

void DressPortal(engine::SceneObject& portal, rw::MapType type, float scale) {
    vec4 colour = PortalColour(type);
    MeshBuilder b;
    const glm::mat4 grow = Place({}, {}, vec3(scale));
    b.Cylinder(1.8f, 0.4f, Rgb(0x5c6488), grow * Place({0, 0.2f, 0}), 12);
    b.Torus(1.6f, 0.3f, colour, grow * Place({0, 2.0f, 0}, {90, 0, 0}), 20, 6);
    PortalVortex(b, colour, grow * Place({0, 2.0f, 0}, {90, 0, 0}));
    PortalVortex(b, colour, grow * Place({0, 2.0f, 0}, {-90, 0, 0}));
    Emblem(b, type, colour, grow * Place({0, 4.1f, 0}));
    ShowMesh(portal, b.Build(), true, vec3(colour) * 0.35f);
}

} // namespace content::maps
