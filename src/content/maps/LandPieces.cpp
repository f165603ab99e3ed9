// The lands' obstacles and props, each fitted to its footprint s (width, height, depth) standing on
// y = 0, so that the navigation shape and the model always agree. Pieces are grouped by the land
// they stand on; a few are shared. Meshes are built once per land, name and size and shared by
// every copy.
#include "content/maps/LandPieces.h"

#include "content/kit/Colours.h"
#include "content/maps/MapPieces.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace content::maps {
namespace {

using glm::vec3;
using glm::vec4;

// --- shared by several lands

void Boulder(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    // The unit-wide ball (radius 0.5) is stretched to the footprint by the scale. Its centre at
    // 0.42 and half-height of 0.475 of s.y sink the underside a little: before the tilt, a boulder
    // 2 high spans about -0.11 to 1.79, so no gap shows at the ground.
    b.Sphere(0.5f, p.rock, at * Place({0, s.y * 0.42f, 0}, {0, 20, 8}, {s.x, s.y * 0.95f, s.z}), 7, 4);
    b.Sphere(0.3f, p.rockDark, at * Place({s.x * 0.3f, s.y * 0.22f, s.z * 0.25f}, {}, {s.x, s.y * 0.7f, s.z}), 6, 3);
}

// Shared by Pond, MudPool and LavaPool, which differ only in the two colours they pass. The height
// s.y is not read, so a pool lies flat whatever size it is given.
void Pool(MeshBuilder& b, const LandPalette& p, vec3 s, vec4 liquid, vec4 rim, const glm::mat4& at) {
    // The rim lies 0.03 below the liquid, which keeps the two discs from fighting for the same
    // depth. The rim is also wider, so it shows as a band: at 4 units it is 4.4 across against 3.8
    // of liquid, leaving 0.3 on each side.
    b.Disc(0.5f, rim, at * Place({0, 0.03f, 0}, {}, {s.x * 1.1f, 1, s.z * 1.1f}), 14);
    b.Disc(0.5f, liquid, at * Place({0, 0.06f, 0}, {}, {s.x * 0.95f, 1, s.z * 0.95f}), 14);
    // Six stones stand at 15, 75 and so on to 315 degrees. The factor 0.52 puts them between the
    // liquid's edge at 0.475 and the rim's at 0.55 of the size. Their own radius is fixed and does
    // not grow with the pool.
    for (int i = 0; i < 6; ++i) {
        float a = glm::radians(60.0f * static_cast<float>(i) + 15.0f);
        b.Sphere(0.35f, p.rockDark, at * Place({std::sin(a) * s.x * 0.52f, 0.1f, std::cos(a) * s.z * 0.52f}), 5, 3);
    }
}

// The bark colour comes from the caller, so that DeadTree and BurntTree can share one shape; the
// palette is taken but not used. Limbs are placed by s.x along both ground axes, so s.z has no
// effect.
void BareTree(MeshBuilder& b, const LandPalette& p, vec3 s, vec4 bark, const glm::mat4& at) {
    b.Cylinder(s.x * 0.22f, s.y * 0.7f, bark, at * Place({0, s.y * 0.35f, 0}));
    b.Capsule(s.x * 0.1f, s.y * 0.45f, bark, at * Place({s.x * 0.3f, s.y * 0.7f, 0}, {0, 0, -40}));
    b.Capsule(s.x * 0.09f, s.y * 0.4f, bark, at * Place({-s.x * 0.25f, s.y * 0.75f, s.x * 0.1f}, {20, 0, 35}));
    b.Capsule(s.x * 0.08f, s.y * 0.3f, bark, at * Place({0, s.y * 0.9f, -s.x * 0.2f}, {-35, 0, 0}));
    (void)p;
}

// Takes no size: the clump always has the same measures and is registered through RW_FLAT.
void Reeds(MeshBuilder& b, const LandPalette& p, const glm::mat4& at) {
    for (int i = 0; i < 7; ++i) {
        // Seven steps of 51 degrees end at 306, which leaves 54 to close the circle, so the ring
        // looks even. The radius runs through 0.2, 0.3 and 0.4 to break up the outline.
        float a = glm::radians(51.0f * static_cast<float>(i));
        float r = 0.2f + 0.1f * static_cast<float>(i % 3);
        vec3 here(std::sin(a) * r, 0, std::cos(a) * r);
        // Cylinders are centred on their placement, so each stalk 1.3 tall is lifted by half of
        // that, 0.65, to stand on the ground. A change to the height needs the same change to the
        // lift.
        b.Cylinder(0.04f, 1.3f, p.leaf, at * Place(here + vec3(0, 0.65f, 0), {4.0f * static_cast<float>(i % 3), 0, 5}),
                   4);
        // Even stalks, i = 0, 2, 4 and 6, carry a head near the top at 1.25.
        if (i % 2 == 0) b.Capsule(0.07f, 0.3f, p.wood, at * Place(here + vec3(0, 1.25f, 0)), 5);
    }
}

// --- the meadow island

void Tree(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    // Trunk and crown both take their width from s.x, and s.z is not read. The main crown's radius
    // of 0.75 s.x makes it one and a half footprints wide, so the leaves overhang the ground the
    // tree stands on.
    float trunk = s.x * 0.18f;
    b.Cylinder(trunk, s.y * 0.45f, p.wood, at * Place({0, s.y * 0.22f, 0}));
    b.Sphere(s.x * 0.75f, p.leaf, at * Place({0, s.y * 0.62f, 0}, {}, {1, 0.9f, 1}), 8, 5);
    b.Sphere(s.x * 0.5f, p.leafDark, at * Place({s.x * 0.35f, s.y * 0.5f, s.x * 0.2f}), 7, 4);
    b.Sphere(s.x * 0.45f, Mix(p.leaf, vec4(1), 0.15f), at * Place({-s.x * 0.3f, s.y * 0.78f, -s.x * 0.1f}), 7, 4);
}

void Hedge(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    // The rounding follows the smaller of height and depth. At 0.35 it stays under half of that
    // side, so opposite corners cannot meet: 1.5 high and 1 deep gives 0.35. The width is left
    // out, as a hedge is expected to run along x.
    b.RoundedBox(s, std::min(s.y, s.z) * 0.35f, p.leafDark, at * Place({0, s.y * 0.5f, 0}));
    for (int i = -1; i <= 1; ++i)
        b.Sphere(s.y * 0.35f, p.leaf, at * Place({s.x * 0.3f * static_cast<float>(i), s.y * 0.95f, 0}), 6, 3);
}

void Bush(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    b.Sphere(s.x * 0.5f, p.leaf, at * Place({0, s.y * 0.45f, 0}, {}, {1, 0.8f, 1}), 7, 4);
    b.Sphere(s.x * 0.3f, p.leafDark, at * Place({s.x * 0.3f, s.y * 0.3f, s.x * 0.2f}), 6, 3);
    // The berry has a fixed radius of 0.12, while its position scales with the bush.
    b.Sphere(0.12f, p.accent, at * Place({-s.x * 0.2f, s.y * 0.75f, s.x * 0.25f}), 5, 3);
}

void Flowers(MeshBuilder& b, const LandPalette& p, const glm::mat4& at) {
    const vec3 spots[] = {{0, 0, 0}, {0.5f, 0, 0.3f}, {-0.4f, 0, 0.4f}, {0.1f, 0, -0.5f}, {-0.5f, 0, -0.2f}};
    int i = 0;
    for (vec3 here : spots) {
        b.Cylinder(0.04f, 0.4f, p.leafDark, at * Place(here + vec3(0, 0.2f, 0)), 4);
        // The counter steps inside the test, so spots 0, 2 and 4 are yellow and spots 1 and 3 take
        // the land's accent.
        b.Sphere(0.13f, i++ % 2 ? p.accent : Rgb(0xfff27a), at * Place(here + vec3(0, 0.42f, 0)), 6, 3);
    }
}

void Log(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    // A quarter turn about z lays the capsule along x. The height s.y is then the log's thickness,
    // and lifting it by half of that rests it on the ground; s.z is not read.
    b.Capsule(s.y * 0.5f, s.x, p.wood, at * Place({0, s.y * 0.5f, 0}, {0, 0, 90}));
    b.Sphere(s.y * 0.25f, p.leaf, at * Place({s.x * 0.2f, s.y * 0.95f, 0}), 5, 3);
}

void Pond(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    // The water is a fixed blue, equal to the meadow's edge colour, so it does not change with the
    // palette as the rim does.
    Pool(b, p, s, Rgb(0x3aa6d8), p.groundDark, at);
}

// --- the desert

void Mesa(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    // The three tiers share out the height: 0 to 0.55, 0.55 to 0.85 and 0.8 to 1.0 of s.y. A mesa
    // 4 high thus has its steps at 2.2 and 3.4 and ends exactly at 4.
    b.RoundedBox({s.x, s.y * 0.55f, s.z}, 0.5f, p.rock, at * Place({0, s.y * 0.275f, 0}));
    b.RoundedBox({s.x * 0.8f, s.y * 0.3f, s.z * 0.8f}, 0.4f, p.rockDark, at * Place({0, s.y * 0.7f, 0}));
    b.RoundedBox({s.x * 0.6f, s.y * 0.2f, s.z * 0.6f}, 0.3f, p.rock, at * Place({0, s.y * 0.9f, 0}));
}

void Pillar(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    // The slabs are 0.3 thick at any height, while the shaft runs from 0.075 to 0.925 of s.y. The
    // base hides the shaft's foot as long as s.y stays below 4: at 3 the shaft starts at 0.225,
    // inside the slab.
    b.Box({s.x * 1.2f, 0.3f, s.z * 1.2f}, p.rockDark, at * Place({0, 0.15f, 0}));
    b.Cylinder(s.x * 0.4f, s.y * 0.85f, p.rock, at * Place({0, s.y * 0.5f, 0}), 8);
    b.Box({s.x * 1.1f, 0.3f, s.z * 1.1f}, p.rockDark, at * Place({0, s.y * 0.95f, 0}, {0, 0, 6}));
}

void Wall(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    b.Box(s, p.rock, at * Place({0, s.y * 0.5f, 0}));
    // The step of 2 skips the middle and gives one block at each side. They reach from 0.9 to 1.3
    // of s.y: the lowest tenth sinks into the wall so no seam opens, and the rest rises above the
    // given height.
    for (int i = -1; i <= 1; i += 2)
        b.Box({s.x * 0.2f, s.y * 0.4f, s.z}, p.rockDark,
              at * Place({s.x * 0.3f * static_cast<float>(i), s.y * 1.1f, 0}));
}

void Dune(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    // The ball is centred on the ground, so half of it is buried. Doubling s.y in the scale makes
    // the visible half exactly s.y tall; Drift and the dome of Igloo rely on the same trick.
    b.Sphere(0.5f, p.groundDark, at * Place({0, 0, 0}, {}, {s.x, s.y * 2.0f, s.z}), 10, 5);
    b.Sphere(0.35f, p.groundLight, at * Place({s.x * 0.15f, s.y * 0.1f, 0}, {}, {s.x, s.y * 2.0f, s.z}), 8, 4);
}

void Cactus(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    // A fixed green rather than the palette's leaf colour, so a cactus looks the same in whichever
    // land it is placed.
    vec4 green = Rgb(0x5aa84a);
    b.Capsule(s.x * 0.35f, s.y, green, at * Place({0, s.y * 0.5f, 0}));
    b.Capsule(s.x * 0.18f, s.y * 0.4f, green, at * Place({s.x * 0.4f, s.y * 0.55f, 0}, {0, 0, -20}));
    b.Capsule(s.x * 0.16f, s.y * 0.35f, green, at * Place({-s.x * 0.4f, s.y * 0.45f, 0}, {0, 0, 25}));
    b.Sphere(0.12f, p.accent, at * Place({0, s.y * 1.0f, 0}), 5, 3);
}

void Bones(MeshBuilder& b, const LandPalette& p, const glm::mat4& at) {
    vec4 bone = Rgb(0xf2ecdc);
    b.Capsule(0.09f, 1.0f, bone, at * Place({0, 0.1f, 0}, {90, 30, 0}));
    b.Sphere(0.3f, bone, at * Place({0.55f, 0.22f, 0.2f}, {}, {1, 0.8f, 1.1f}), 7, 4);
    // This dark spot only just breaks the surface of the larger ball, by about 0.02. Moving it
    // inward or making it smaller would hide it.
    b.Sphere(0.07f, p.rockDark, at * Place({0.68f, 0.28f, 0.42f}), 4, 2);
    b.Capsule(0.07f, 0.7f, bone, at * Place({-0.3f, 0.08f, 0.35f}, {90, -50, 0}));
}

void DryBush(MeshBuilder& b, const LandPalette& p, const glm::mat4& at) {
    for (int i = 0; i < 6; ++i) {
        // The angle stays in degrees because it goes straight to Place; the loops that call sin
        // and cos convert to radians first.
        float a = 60.0f * static_cast<float>(i);
        b.Capsule(0.05f, 0.8f, p.wood, at * Place({0, 0.3f, 0}, {35, a, 0}), 4);
    }
}

// --- the ice land

void Pine(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    b.Cylinder(s.x * 0.15f, s.y * 0.3f, p.wood, at * Place({0, s.y * 0.15f, 0}));
    for (int tier = 0; tier < 3; ++tier) {
        float t = static_cast<float>(tier);
        // Tiers narrow from 0.8 to 0.6 to 0.4 of s.x and span 0.19 to 0.57, 0.39 to 0.77 and 0.59
        // to 0.97 of the height. Each overlaps the one below by 0.18, so no trunk shows between
        // them.
        b.Cone(s.x * (0.8f - 0.2f * t), s.y * 0.38f, tier % 2 ? p.leafDark : p.leaf,
               at * Place({0, s.y * (0.38f + 0.2f * t), 0}));
    }
    // At the foot of this cone, 0.80 of the height, the top tier is only about 0.18 s.x in radius,
    // so a cone of 0.35 stands clear of the green.
    b.Cone(s.x * 0.35f, s.y * 0.12f, p.groundLight, at * Place({0, s.y * 0.86f, 0})); // a snowy tip
}

void Crystal(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    b.HexPrism(s.x * 0.35f, s.y * 0.7f, p.accent, at * Place({0, s.y * 0.35f, 0}, {0, 0, 6}));
    // The prism ends at 0.7 of the height and the point fills 0.7 to 1.0 with the same radius, so
    // the two meet. Their heights must be changed together.
    b.Cone(s.x * 0.35f, s.y * 0.3f, Mix(p.accent, vec4(1), 0.4f), at * Place({0, s.y * 0.85f, 0}));
    b.Cone(s.x * 0.2f, s.y * 0.5f, p.accent, at * Place({s.x * 0.35f, s.y * 0.22f, 0}, {0, 0, -25}));
}

// A block of old blue ice: deep at its foot, clearer above, a cap of snow and icicles on its face.
void IceWall(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    const vec4 deep = Mix(p.accent, p.edge, 0.4f), clear = Mix(p.accent, vec4(1), 0.5f);
    // The lower block ends at 0.45 of the height and the upper one starts at 0.43, so they overlap
    // a little and no slit opens between them.
    b.RoundedBox({s.x, s.y * 0.45f, s.z}, 0.35f, deep, at * Place({0, s.y * 0.225f, 0}));
    b.RoundedBox({s.x * 0.94f, s.y * 0.5f, s.z * 0.9f}, 0.35f, clear, at * Place({0, s.y * 0.68f, 0}));
    b.RoundedBox({s.x * 0.98f, 0.32f, s.z * 0.96f}, 0.15f, p.edgeRim, at * Place({0, s.y * 0.95f, 0}));
    // Half a turn about x points the cones downwards. Their axes lie at 0.47 of the depth, just
    // outside the upper block's face at 0.45, so the front half of each icicle shows.
    for (int i = -1; i <= 1; ++i)
        b.Cone(0.16f, s.y * 0.3f, clear,
               at * Place({s.x * 0.3f * static_cast<float>(i), s.y * 0.72f, s.z * 0.47f}, {180, 0, 0}), 5);
}

// A dome of snow blocks: seams ring it at three heights, and a dark doorway faces out of a tunnel.
void Igloo(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    constexpr float kSeams[3] = {0.28f, 0.56f, 0.8f}; // heights, as shares of the dome's
    b.Sphere(0.5f, p.edgeRim, at * Place({0, 0, 0}, {}, {s.x, s.y * 2.0f, s.z}), 12, 6);
    for (float h : kSeams) {
        // The radius of a round dome cut at share h of its height: at h = 0.8 the root is 0.6,
        // giving 0.3 s.x. The shares must stay below 1. Stretching by s.z / s.x fits the ring to
        // an oval footprint, so s.x must not be zero.
        float r = 0.5f * s.x * std::sqrt(1.0f - h * h);
        b.Torus(r, 0.06f, p.groundDark, at * Place({0, s.y * h, 0}, {}, {1, 1, s.z / s.x}), 16, 3);
    }
    // The tunnel's length comes from s.x but its place from s.z, so a change to the igloo's
    // proportions shifts its mouth against the dark disc set at 0.71 of the depth.
    b.Capsule(s.y * 0.32f, s.x * 0.5f, p.groundLight, at * Place({0, s.y * 0.3f, s.z * 0.45f}, {90, 0, 0}));
    b.Disc(s.y * 0.24f, Rgb(0x1c2a3e), at * Place({0, s.y * 0.3f, s.z * 0.71f}, {90, 0, 0}), 10);
}

void Drift(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    b.Sphere(0.5f, p.groundLight, at * Place({0, 0, 0}, {}, {s.x, s.y * 2.0f, s.z}), 8, 4);
}

void SnowPile(MeshBuilder& b, const LandPalette& p, const glm::mat4& at) {
    b.Sphere(0.6f, p.groundLight, at * Place({0, 0, 0}, {}, {1, 0.6f, 1}), 8, 4);
    b.Sphere(0.35f, vec4(1), at * Place({0.4f, 0.05f, 0.2f}, {}, {1, 0.7f, 1}), 6, 3);
}

// A boulder under a cap of snow, with a crystal growing at its side.
void IceRock(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    Boulder(b, p, s, at);
    // The turn of 20 degrees matches the one Boulder gives its large ball, so the stretched cap
    // lies along the same axes. It covers 0.63 to 0.93 of the height, around the boulder's top.
    b.Sphere(0.5f, p.edgeRim,
             at * Place({-s.x * 0.05f, s.y * 0.78f, 0}, {0, 20, 0}, {s.x * 0.8f, s.y * 0.3f, s.z * 0.7f}), 7, 3);
    // The crystal is built at half the rock's size in every direction. Its offset is multiplied
    // after at, so it follows wherever the rock is placed or turned.
    Crystal(b, p, s * 0.5f, at * Place({s.x * 0.3f, 0, -s.z * 0.2f}));
}

// --- the swamp

void Willow(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    b.Cylinder(s.x * 0.2f, s.y * 0.6f, p.wood, at * Place({0, s.y * 0.3f, 0}));
    b.Sphere(s.x * 0.8f, p.leaf, at * Place({0, s.y * 0.75f, 0}, {}, {1, 0.6f, 1}), 8, 5);
    for (int i = 0; i < 5; ++i) {
        float a = glm::radians(72.0f * static_cast<float>(i));
        // Turned upside down, the cones keep their wide ends up in the crown and taper towards the
        // ground, from 0.725 down to 0.275 of the height. Five steps of 72 degrees close the ring
        // evenly.
        b.Cone(s.x * 0.22f, s.y * 0.45f, p.leafDark,
               at * Place({std::sin(a) * s.x * 0.6f, s.y * 0.5f, std::cos(a) * s.x * 0.6f}, {180, 0, 0}));
    }
}

void Stump(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    b.Cylinder(s.x * 0.45f, s.y, p.wood, at * Place({0, s.y * 0.5f, 0}), 8);
    // Raised by 0.01 so that the cut face does not flicker against the top of the cylinder.
    b.Disc(s.x * 0.4f, Mix(p.wood, vec4(1), 0.3f), at * Place({0, s.y + 0.01f, 0}), 8);
}

void Hut(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    b.Box({s.x * 0.8f, s.y * 0.55f, s.z * 0.8f}, p.wood, at * Place({0, s.y * 0.28f, 0}));
    b.Cone(s.x * 0.75f, s.y * 0.5f, p.leafDark, at * Place({0, s.y * 0.75f, 0}), 4);
    // The wall's face lies at 0.4 of the depth; the door is centred at 0.41 so that it stands out
    // from the wood instead of vanishing in it.
    b.Box({s.x * 0.2f, s.y * 0.35f, 0.05f}, Rgb(0x2a2018), at * Place({0, s.y * 0.18f, s.z * 0.41f}));
    b.Sphere(0.15f, p.accent, at * Place({s.x * 0.3f, s.y * 0.4f, s.z * 0.41f}), 5, 3);
}

void Fence(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    int posts = 4;
    for (int i = 0; i < posts; ++i) {
        // Spreads the posts evenly from -0.45 to 0.45 of the depth: a fence 6 long has them at
        // -2.7, -0.9, 0.9 and 2.7. It runs along z, unlike the wall and hedge, and needs at least
        // two posts, or the division is by zero.
        float z = -s.z * 0.45f + s.z * 0.9f * static_cast<float>(i) / static_cast<float>(posts - 1);
        b.Box({0.25f, s.y, 0.25f}, p.wood, at * Place({0, s.y * 0.5f, z}, {0, 0, 4.0f * static_cast<float>(i % 2)}));
    }
    b.Box({0.12f, 0.15f, s.z}, p.wood, at * Place({0, s.y * 0.7f, 0}));
}

void Mushrooms(MeshBuilder& b, const LandPalette& p, const glm::mat4& at) {
    const vec3 spots[] = {{0, 0, 0}, {0.45f, 0, 0.25f}, {-0.35f, 0, 0.3f}};
    float scale = 1.0f;
    for (vec3 here : spots) {
        // The lift shrinks with the stem, so smaller mushrooms still stand on the ground: the
        // scales are 1, 0.75 and 0.5625, and the last stem is 0.225 tall.
        b.Cylinder(0.08f * scale, 0.4f * scale, Rgb(0xeae0cf), at * Place(here + vec3(0, 0.2f * scale, 0)), 5);
        b.Sphere(0.25f * scale, p.accent, at * Place(here + vec3(0, 0.42f * scale, 0), {}, {1, 0.55f, 1}), 7, 3);
        scale *= 0.75f;
    }
}

void DeadTree(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    BareTree(b, p, s, p.wood, at);
}

void MudPool(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    Pool(b, p, s, Rgb(0x4a3f2a), p.groundDark, at);
}

// --- the lava land

void Spire(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    b.Cone(s.x * 0.55f, s.y, p.rock, at * Place({0, s.y * 0.5f, 0}), 6);
    b.Cone(s.x * 0.25f, s.y * 0.4f, p.accent, at * Place({s.x * 0.3f, s.y * 0.2f, 0}, {0, 0, -20}), 5);
}

void Vent(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    b.Cone(s.x * 0.55f, s.y, p.rock, at * Place({0, s.y * 0.5f, 0}), 7);
    // The disc lies just over the cone's point and covers it from above, so the tip reads as an
    // open mouth filled with the edge colour.
    b.Disc(s.x * 0.22f, p.edge, at * Place({0, s.y + 0.01f, 0}), 8);
    b.Sphere(s.x * 0.12f, p.accent, at * Place({0, s.y + 0.2f, 0}), 5, 3);
}

void Ridge(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    b.RoundedBox(s, 0.35f, p.rockDark, at * Place({0, s.y * 0.5f, 0}, {0, 8, 0}));
    // The strip is 0.05 thick and centred 0.02 above the block, so its underside sinks 0.005 into
    // the top and leaves no gap.
    b.Box({0.15f, 0.05f, s.z * 0.8f}, p.accent, at * Place({0, s.y + 0.02f, 0}));
}

void BurntTree(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    BareTree(b, p, s, Rgb(0x1e1616), at);
}

// A boulder with an ember glowing in a crack near its top.
void EmberRock(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    Boulder(b, p, s, at);
    b.Sphere(0.12f, p.accent, at * Place({0.2f * s.x, s.y * 0.8f, 0.2f * s.z}), 5, 3);
}

// A pool of lava in a rim of dark rock.
void LavaPool(MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) {
    // The liquid takes the land's edge colour, so the pool matches what lies beyond the field.
    Pool(b, p, s, p.edge, p.rockDark, at);
}

// --- the pieces by name

using Maker = std::function<void(MeshBuilder&, const LandPalette&, vec3, const glm::mat4&)>;
// Gives each builder the one signature that Maker stores. RW_FLAT drops the size, for builders
// with fixed measures.
#define RW_PIECE(f) [](MeshBuilder& b, const LandPalette& p, vec3 s, const glm::mat4& at) { f(b, p, s, at); }
#define RW_FLAT(f) [](MeshBuilder& b, const LandPalette& p, vec3, const glm::mat4& at) { f(b, p, at); }

// The transparent std::less<> lets AppendPiece search with a string_view without making a string.
// Some names share a builder, such as Oak and Tree, and no name is tied to a land: the palette
// passed in decides the colours.
const std::map<std::string, Maker, std::less<>>& Makers() {
    static const std::map<std::string, Maker, std::less<>> makers = {
        // shared
        {"Boulder", RW_PIECE(Boulder)},
        {"Rock", RW_PIECE(Boulder)},
        {"Reeds", RW_FLAT(Reeds)},
        // the meadow island
        {"Oak", RW_PIECE(Tree)},
        {"Tree", RW_PIECE(Tree)},
        {"Hedge", RW_PIECE(Hedge)},
        {"Bush", RW_PIECE(Bush)},
        {"Flowers", RW_FLAT(Flowers)},
        {"Log", RW_PIECE(Log)},
        {"Pond", RW_PIECE(Pond)},
        // the desert
        {"Mesa", RW_PIECE(Mesa)},
        {"Pillar", RW_PIECE(Pillar)},
        {"Wall", RW_PIECE(Wall)},
        {"Dune", RW_PIECE(Dune)},
        {"Cactus", RW_PIECE(Cactus)},
        {"Bones", RW_FLAT(Bones)},
        {"DryBush", RW_FLAT(DryBush)},
        // the ice land
        {"PineTree", RW_PIECE(Pine)},
        {"Crystal", RW_PIECE(Crystal)},
        {"IceWall", RW_PIECE(IceWall)},
        {"Igloo", RW_PIECE(Igloo)},
        {"Drift", RW_PIECE(Drift)},
        {"SnowPile", RW_FLAT(SnowPile)},
        {"IceRock", RW_PIECE(IceRock)},
        // the swamp
        {"Willow", RW_PIECE(Willow)},
        {"Stump", RW_PIECE(Stump)},
        {"Hut", RW_PIECE(Hut)},
        {"Fence", RW_PIECE(Fence)},
        {"Mushrooms", RW_FLAT(Mushrooms)},
        {"DeadTree", RW_PIECE(DeadTree)},
        {"MudPool", RW_PIECE(MudPool)},
        // the lava land
        {"Obsidian", RW_PIECE(Spire)},
        {"Spire", RW_PIECE(Spire)},
        {"Vent", RW_PIECE(Vent)},
        {"Ridge", RW_PIECE(Ridge)},
        {"BurntTree", RW_PIECE(BurntTree)},
        {"EmberRock", RW_PIECE(EmberRock)},
        {"Lava", RW_PIECE(LavaPool)},
    };
    return makers;
}

#undef RW_PIECE
#undef RW_FLAT

// Matches the same exact names as the table in Makers, so a renamed piece must be changed in both
// places or it loses its glow.
bool Glows(std::string_view name) {
    return name == "Lava" || name == "Vent" || name == "EmberRock";
}

} // namespace

// Adds a piece to a mesh the caller is still building, so several can be joined into one. An
// unknown name returns false and leaves the builder as it was.
bool AppendPiece(MeshBuilder& b, const LandPalette& palette, std::string_view name, vec3 size, const glm::mat4& at) {
    auto maker = Makers().find(name);
    if (maker == Makers().end()) return false;
    maker->second(b, palette, size, at);
    return true;
}

void DressPiece(engine::SceneObject& piece, rw::MapType land, std::string_view name, glm::vec3 size) {
    // Entries are never removed, so every new size keeps its mesh until the program ends. The map
    // has no lock, so calls must come from one thread.
    static std::map<std::string, engine::MeshPtr> cache;
    // The land is part of the key because its colours are built into the mesh. Sizes are written
    // with six decimals, as in Lava/3.000000x0.000000x3.000000, so sizes that agree that far share
    // a mesh.
    std::string key = std::string(engine::EnumName(land)) + "/" + std::string(name) + "/" + std::to_string(size.x) +
                      "x" + std::to_string(size.y) + "x" + std::to_string(size.z);
    auto found = cache.find(key);
    if (found == cache.end()) {
        MeshBuilder b;
        // An unknown name leaves before anything is stored, so the object gets no mesh and no
        // empty entry enters the cache.
        if (!AppendPiece(b, PaletteOf(land), name, size)) return;
        found = cache.emplace(key, b.Build()).first;
    }
    // The glow is handed over beside the mesh, not built into it: half the accent's colour without
    // its alpha, or black for pieces that do not glow.
    vec3 glow = Glows(name) ? vec3(PaletteOf(land).accent) * 0.5f : vec3(0.0f);
    // The flag is true only above half a unit of height, so flat props, which come with zero
    // height, pass false.
    ShowMesh(piece, found->second, size.y > 0.5f, glow);
}

} // namespace content::maps
