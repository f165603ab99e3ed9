// The ground details of the five lands, and each land's mix of them.
#include "content/maps/GroundDetails.h"

#include "content/kit/Colours.h"

#include <cmath>

namespace content::maps {
namespace {

using glm::vec3;
using glm::vec4;

constexpr int kCrackEvery = 3; // cracks are long: only every third detail is one
// The middles of flat details, each clear of the paths' two heights (kPathLift and 4 mm above).
constexpr float kRippleLift = 0.01f;    // a wind ripple's top lies under the paths
constexpr float kCrackLift = 0.025f;    // a crack's top lies over them
constexpr float kPoolCoreLift = 0.035f; // a bog pool's dark middle, over the paths and under its lily pad
constexpr float kPuddleLift = 0.02f;    // a puddle's pale rim, over the patches and under the paths
constexpr float kIceCrackLift = 0.045f; // the cracks over a puddle's clear core

// Of the desert's details:
constexpr int kRipplesEvery = 4;      // pale ripples the wind left
constexpr int kDryGrassEvery = 7;     // and now and then a tuft of dry grass
constexpr int kDesertStonesEvery = 9; // or a few stones
// Of the ice's details:
constexpr int kPuddlesEvery = 4;     // frozen puddles of clear blue
constexpr int kStonesEvery = 5;      // dark stones give the snow some depth
constexpr int kShardsEvery = 11;     // now and then a cluster of ice shards
constexpr int kFrozenGrassEvery = 6; // straw-coloured grass standing out of the snow
constexpr int kSnowRipplesEvery = 7; // ridges the wind left
constexpr int kShrubsEvery = 9;      // and low evergreen shrubs under their snow
// Of the swamp's details:
constexpr int kToadstoolsEvery = 10; // a rare bright spot on the bog
// Of the lava land's details:
constexpr int kBasaltEvery = 4;    // dark lumps of cooled rock
constexpr int kAshEvery = 5;       // soft grey drifts of ash
constexpr int kObsidianEvery = 12; // and a few black shards
constexpr vec4 kAsh = Rgb(0x6a5e5c);

// A long thin crack in the ground, over the paths, at any angle.
void Crack(MeshBuilder& b, const LandPalette& p, engine::Random& dice, vec3 at, float longest, float width) {
    b.Box({dice.Range(1.0f, longest), 0.02f, width}, p.detail,
          Place(at + vec3(0, kCrackLift, 0), {0, dice.Range(0.f, 180.f), 0}));
}

// Two dark stones showing through the snow, each with a cap of snow.
void SnowStones(MeshBuilder& b, const LandPalette& p, vec3 at) {
    vec4 stone = Mix(p.rockDark, vec4(0, 0, 0, 1), 0.35f), lighter = Mix(p.rock, vec4(0, 0, 0, 1), 0.25f);
    b.Sphere(0.5f, stone, Place(at + vec3(0, 0.12f, 0), {0, 25, 0}, {1.3f, 0.6f, 1}), 6, 3);
    b.Sphere(0.32f, lighter, Place(at + vec3(0.6f, 0.08f, 0.25f), {}, {1.2f, 0.55f, 1}), 5, 3);
    b.Sphere(0.36f, p.groundLight, Place(at + vec3(-0.05f, 0.36f, 0), {}, {1.2f, 0.3f, 0.9f}), 5, 2);
}

// A frozen puddle: a pale rim of rime round a core of clear blue ice, crossed by two white cracks.
void FrozenPuddle(MeshBuilder& b, const LandPalette& p, vec3 at, float radius, float yaw) {
    const vec4 ice = Mix(p.accent, p.edge, 0.3f);
    b.Disc(radius, p.groundLight, Place(at + vec3(0, kPuddleLift, 0), {0, yaw, 0}, {1, 1, 0.7f}), 12);
    b.Disc(radius * 0.8f, ice, Place(at + vec3(0, kPoolCoreLift, 0), {0, yaw, 0}, {1, 1, 0.7f}), 12);
    b.Box({radius * 1.1f, 0.004f, 0.05f}, p.edgeRim, Place(at + vec3(0, kIceCrackLift, 0), {0, yaw + 25.0f, 0}));
    b.Box({radius * 0.6f, 0.004f, 0.04f}, p.edgeRim,
          Place(at + vec3(radius * 0.2f, kIceCrackLift, 0.1f), {0, yaw - 40.0f, 0}));
}

// A tuft of frozen grass standing out of the snow, the field's one warm colour.
void FrozenGrass(MeshBuilder& b, const LandPalette& p, vec3 at) {
    const vec4 straw = Rgb(0xb8914e);
    for (int k = 0; k < 5; ++k) {
        float lean = -28.0f + 14.0f * static_cast<float>(k);
        b.Cone(0.07f, 0.75f, k % 2 ? straw : Mix(straw, p.wood, 0.45f),
               Place(at + vec3(0.08f * static_cast<float>(k - 2), 0.33f, 0.04f * static_cast<float>(k % 2)),
                     {lean * 0.3f, 0, lean}),
               4);
    }
}

// A low evergreen shrub under a cap of snow.
void SnowyShrub(MeshBuilder& b, const LandPalette& p, vec3 at) {
    b.Sphere(0.45f, p.leafDark, Place(at + vec3(0, 0.3f, 0), {}, {1.2f, 0.8f, 1}), 7, 4);
    b.Sphere(0.3f, p.leaf, Place(at + vec3(0.25f, 0.25f, -0.15f), {}, {1, 0.8f, 1}), 6, 3);
    b.Sphere(0.38f, p.edgeRim, Place(at + vec3(-0.05f, 0.55f, 0), {}, {1.2f, 0.4f, 1}), 7, 3);
}

// A soft hump of drifted snow with its shadowed side.
void SnowHump(MeshBuilder& b, const LandPalette& p, vec3 at, float radius) {
    b.Sphere(radius, p.groundDark, Place(at + vec3(radius * 0.25f, 0, radius * 0.2f), {}, {1.5f, 0.4f, 1.1f}), 9, 3);
    b.Sphere(radius, p.groundLight, Place(at, {}, {1.4f, 0.45f, 1}), 9, 3);
}

// A few leaning shards of clear blue ice.
void IceShards(MeshBuilder& b, const LandPalette& p, vec3 at) {
    const float leans[3] = {-18.0f, 8.0f, 24.0f};
    vec4 deep = Mix(p.accent, Rgb(0x2e6f9e), 0.45f);
    for (int k = 0; k < 3; ++k) {
        float h = 1.0f - 0.22f * static_cast<float>(k);
        vec3 foot = at + vec3(0.28f * static_cast<float>(k - 1), 0, 0.14f * static_cast<float>(k % 2));
        b.Cone(0.2f, h, k == 1 ? p.accent : deep,
               Place(foot + vec3(0, h * 0.45f, 0), {leans[k] * 0.5f, 30.0f * static_cast<float>(k), leans[k]}), 5);
    }
}

// A dark bog pool, sometimes carrying a lily pad with its notch and a pale flower.
void BogPool(MeshBuilder& b, const LandPalette& p, vec3 at, float radius, bool lily) {
    b.Disc(radius, Rgb(0x3c4a3a), Place(at + vec3(0, 0.02f, 0)), 10);
    b.Disc(radius * 0.7f, Rgb(0x34463f), Place(at + vec3(0, kPoolCoreLift, 0)), 10);
    if (!lily) return;
    vec3 pad = at + vec3(radius * 0.25f, 0.04f, -radius * 0.2f);
    b.Disc(0.32f, p.leaf, Place(pad, {0, 35, 0}, {1, 1, 0.85f}), 7);
    b.Sphere(0.08f, Rgb(0xf2d6ff), Place(pad + vec3(0.05f, 0.05f, 0.02f), {}, {1, 0.6f, 1}), 5, 2);
}

// A clump of rushes: thin dark blades and a brown head or two.
void Rushes(MeshBuilder& b, const LandPalette& p, vec3 at) {
    for (int k = 0; k < 3; ++k) {
        float lean = -12.0f + 12.0f * static_cast<float>(k);
        vec3 foot = at + vec3(0.12f * static_cast<float>(k - 1), 0, 0.05f * static_cast<float>(k % 2));
        b.Cone(0.07f, 0.75f, p.leafDark, Place(foot + vec3(0, 0.36f, 0), {0, 0, lean}), 4);
    }
    b.Capsule(0.06f, 0.22f, p.wood, Place(at + vec3(0.02f, 0.72f, 0), {0, 0, 6}), 5);
}

// Two small toadstools in the swamp's violet: the land's colour at the scale of the ground.
void Toadstools(MeshBuilder& b, const LandPalette& p, vec3 at) {
    const vec3 spots[2] = {{0, 0, 0}, {0.28f, 0, 0.16f}};
    const float sizes[2] = {1.0f, 0.7f};
    for (int k = 0; k < 2; ++k) {
        vec3 foot = at + spots[k];
        float s = sizes[k];
        b.Cylinder(0.06f * s, 0.3f * s, Rgb(0xe8e0d0), Place(foot + vec3(0, 0.15f * s, 0)), 5);
        b.Sphere(0.17f * s, p.accent, Place(foot + vec3(0, 0.32f * s, 0), {}, {1, 0.55f, 1}), 6, 3);
    }
}

// Two or three pale curved ridges the wind left in the sand or the snow, side by side.
void WindRipples(MeshBuilder& b, const LandPalette& p, vec3 at, float yaw) {
    for (int k = 0; k < 3; ++k) {
        float along = 0.35f * static_cast<float>(k);
        for (int piece = -1; piece <= 1; ++piece)
            b.Box({0.7f, 0.02f, 0.09f}, p.groundLight,
                  Place(at + vec3(0.62f * static_cast<float>(piece), kRippleLift, along - 0.06f * std::abs(piece)),
                        {0, yaw - 12.0f * static_cast<float>(piece), 0}));
    }
}

// A tuft of dry, straw-coloured blades.
void DryGrass(MeshBuilder& b, const LandPalette& p, vec3 at) {
    vec4 straw = Mix(p.detail, p.leaf, 0.3f);
    for (int k = 0; k < 4; ++k) {
        float lean = -24.0f + 16.0f * static_cast<float>(k);
        b.Cone(0.06f, 0.55f, straw,
               Place(at + vec3(0.08f * static_cast<float>(k - 1), 0.24f, 0), {lean * 0.3f, 0, lean}), 4);
    }
}

// A rounded desert stone with a smaller one beside it.
void DesertStones(MeshBuilder& b, const LandPalette& p, vec3 at) {
    b.Sphere(0.35f, p.rock, Place(at + vec3(0, 0.12f, 0), {0, 30, 0}, {1.3f, 0.65f, 1}), 6, 3);
    b.Sphere(0.2f, p.rockDark, Place(at + vec3(0.45f, 0.07f, 0.2f), {}, {1.2f, 0.6f, 1}), 5, 3);
}

// Two lumps of cooled black rock.
void BasaltLumps(MeshBuilder& b, const LandPalette& p, vec3 at) {
    b.Sphere(0.4f, p.rockDark, Place(at + vec3(0, 0.12f, 0), {0, 20, 0}, {1.3f, 0.55f, 1}), 6, 3);
    b.Sphere(0.25f, p.rock, Place(at + vec3(0.5f, 0.08f, -0.2f), {}, {1.1f, 0.6f, 1}), 5, 3);
}

// A few leaning black glassy shards.
void ObsidianShards(MeshBuilder& b, const LandPalette& p, vec3 at) {
    const float leans[3] = {-20.0f, 6.0f, 22.0f};
    for (int k = 0; k < 3; ++k) {
        float h = 0.8f - 0.18f * static_cast<float>(k);
        vec3 foot = at + vec3(0.25f * static_cast<float>(k - 1), 0, 0.12f * static_cast<float>(k % 2));
        b.Cone(0.18f, h, k == 1 ? p.rock : p.rockDark,
               Place(foot + vec3(0, h * 0.45f, 0), {leans[k] * 0.5f, 40.0f * static_cast<float>(k), leans[k]}), 5);
    }
}

// Grass tufts, now and then a flower.
void MeadowDetail(MeshBuilder& b, const LandPalette& p, vec3 at, int i) {
    b.Cone(0.16f, 0.5f, p.detail, Place(at + vec3(0, 0.22f, 0)), 4);
    b.Cone(0.12f, 0.4f, p.detail, Place(at + vec3(0.18f, 0.18f, 0.1f), {0, 0, -15}), 4);
    if (i % 9 == 0) b.Sphere(0.12f, i % 2 ? p.accent : Rgb(0xfff27a), Place(at + vec3(0, 0.5f, 0)), 5, 2);
}

// Cracks, wind ripples, dry grass and stones: quiet, but never bare.
void DesertDetail(MeshBuilder& b, const LandPalette& p, engine::Random& dice, vec3 at, int i) {
    if (i % kCrackEvery == 0)
        Crack(b, p, dice, at, 2.5f, 0.12f);
    else if (i % kRipplesEvery == 1)
        WindRipples(b, p, at, dice.Range(0.f, 30.f));
    else if (i % kDryGrassEvery == 2)
        DryGrass(b, p, at);
    else if (i % kDesertStonesEvery == 4)
        DesertStones(b, p, at);
}

// Frozen puddles, dark stones and frozen grass through the snow, humps, shards.
void IceDetail(MeshBuilder& b, const LandPalette& p, engine::Random& dice, vec3 at, int i) {
    if (i % kPuddlesEvery == 0)
        FrozenPuddle(b, p, at, dice.Range(0.6f, 1.4f), dice.Range(0.f, 180.f));
    else if (i % kStonesEvery == 1)
        SnowStones(b, p, at);
    else if (i % kShardsEvery == 2)
        IceShards(b, p, at);
    else if (i % kFrozenGrassEvery == 3)
        FrozenGrass(b, p, at);
    else if (i % kSnowRipplesEvery == 4)
        WindRipples(b, p, at, dice.Range(0.f, 30.f));
    else if (i % kShrubsEvery == 5)
        SnowyShrub(b, p, at);
    else
        SnowHump(b, p, at, dice.Range(0.25f, 0.55f));
}

// Bog pools with lily pads, rushes, moss and now and then toadstools.
void SwampDetail(MeshBuilder& b, const LandPalette& p, engine::Random& dice, vec3 at, int i) {
    if (i % 3 == 0)
        BogPool(b, p, at, dice.Range(0.5f, 1.4f), i % 2 == 0);
    else if (i % kToadstoolsEvery == 1)
        Toadstools(b, p, at);
    else if (i % 2 == 0)
        Rushes(b, p, at);
    else
        b.Sphere(0.22f, p.detail, Place(at, {}, {1.3f, 0.5f, 1}), 5, 2);
}

// Glowing cracks, sparse enough not to look like danger, among dark rock and ash.
void LavaDetail(MeshBuilder& b, const LandPalette& p, engine::Random& dice, vec3 at, int i) {
    if (i % kCrackEvery == 0)
        Crack(b, p, dice, at, 3.0f, 0.15f);
    else if (i % kBasaltEvery == 1)
        BasaltLumps(b, p, at);
    else if (i % kAshEvery == 2)
        b.Sphere(dice.Range(0.4f, 0.8f), kAsh, Place(at, {}, {1.4f, 0.3f, 1}), 7, 3);
    else if (i % kObsidianEvery == 4)
        ObsidianShards(b, p, at);
}

} // namespace

void ScatterDetail(MeshBuilder& b, const LandPalette& p, rw::MapType land, engine::Random& dice, vec3 at, int index) {
    switch (land) {
    case rw::MapType::Green:
        MeadowDetail(b, p, at, index);
        break;
    case rw::MapType::Yellow:
        DesertDetail(b, p, dice, at, index);
        break;
    case rw::MapType::Blue:
        IceDetail(b, p, dice, at, index);
        break;
    case rw::MapType::Purple:
        SwampDetail(b, p, dice, at, index);
        break;
    case rw::MapType::Red:
        LavaDetail(b, p, dice, at, index);
        break;
    }
}

} // namespace content::maps
