// The ground of every land, built the same way each time from the land's own dice.
#include "content/maps/LandGround.h"

#include "content/kit/Colours.h"
#include "content/kit/MeshBuilder.h"
#include "content/maps/GroundDetails.h"
#include "content/maps/LandPalette.h"
#include "content/maps/MapPieces.h"
#include "engine/base/Random.h"

#include <cmath>

namespace content::maps {
namespace {

using glm::vec3;
using glm::vec4;

constexpr int kGroundCells = 24;      // per side of the ground's grid
constexpr float kShadeWave = 0.085f;  // radians per unit: broad swells of shade, a few per view
constexpr float kPathWidth = 1.2f;    // units, the radius of a path's stepping discs
constexpr float kPathStep = 1.1f;     // units between a path's discs
constexpr int kPathSegments = 14;     // round enough that the track's edge looks soft
constexpr float kPathWander = 3.5f;   // units a path strays from its straight line
constexpr int kGroundTufts = 440;     // detail pieces over the whole field
constexpr int kPatches = 36;          // large soft patches of a second and third shade
constexpr int kPebbles = 60;          // everywhere
constexpr float kDetailMargin = 2.0f; // units between the scatter and the field's edge

// A smooth shade between -1 and 1 over the field, the same for every build.
float Swell(float x, float z, float seed) {
    return 0.5f * (std::sin(x * kShadeWave + seed) * std::cos(z * kShadeWave * 0.8f - seed * 0.7f) +
                   std::sin((x + z) * kShadeWave * 1.9f + seed * 2.3f) * 0.6f);
}

// The field itself: a grid whose vertex colours swell between the palette's darker and lighter
// ground, so that the land never reads as one flat sheet.
void GroundGrid(MeshBuilder& b, const LandPalette& p, rw::MapType land, float size) {
    engine::Mesh grid;
    const float seed = 1.3f * static_cast<float>(land);
    const float cell = size / kGroundCells;
    for (int row = 0; row <= kGroundCells; ++row)
        for (int column = 0; column <= kGroundCells; ++column) {
            float x = -size * 0.5f + cell * static_cast<float>(column);
            float z = -size * 0.5f + cell * static_cast<float>(row);
            float shade = Swell(x, z, seed);
            grid.positions.emplace_back(x, 0.0f, z);
            grid.normals.emplace_back(0.0f, 1.0f, 0.0f);
            grid.colors.push_back(shade < 0 ? Mix(p.ground, p.groundDark, -shade)
                                            : Mix(p.ground, p.groundLight, shade));
        }
    const auto at = [](int row, int column) { return static_cast<uint32_t>(row * (kGroundCells + 1) + column); };
    for (int row = 0; row < kGroundCells; ++row)
        for (int column = 0; column < kGroundCells; ++column)
            for (uint32_t index : {at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row, column),
                                   at(row + 1, column + 1), at(row + 1, column)})
                grid.indices.push_back(index);
    grid.Finish();
    b.Append(grid);
}

// Worn tracks from the centre out to the four sides, between the parts' corners,
// each wandering a little; the edges of the discs are softened by a wider, paler underlay.
void Paths(MeshBuilder& b, const LandPalette& p, rw::MapType land, float size) {
    engine::Random dice(static_cast<uint64_t>(land) + 37);
    const float reach = size * 0.5f;
    const vec4 soft = Mix(p.ground, p.path, 0.45f);
    for (int side = 0; side < 4; ++side) {
        const glm::mat4 turn = Place({}, {0, 90.0f * static_cast<float>(side), 0});
        const float phase = dice.Range(0.0f, 6.28f);
        for (float along = 0.0f; along < reach; along += kPathStep) {
            float stray = kPathWander * std::sin(along * 0.12f + phase);
            float width = kPathWidth * dice.Range(0.85f, 1.1f);
            b.Disc(width * 1.3f, soft, turn * Place({stray, kPathLift, along}), kPathSegments);
            b.Disc(width, p.path, turn * Place({stray, kPathLift + 0.004f, along}), kPathSegments);
        }
    }
}

// A spot anywhere on the field within `half` of its middle.
vec3 Spot(engine::Random& dice, float half) {
    return vec3(dice.Range(-half, half), 0.0f, dice.Range(-half, half));
}

// Large soft patches of the darker and the lighter ground.
void Patches(MeshBuilder& b, const LandPalette& p, engine::Random& dice, float half) {
    for (int i = 0; i < kPatches; ++i) {
        vec3 at = Spot(dice, half);
        float r = dice.Range(2.0f, 6.0f);
        bool dark = i % 2 != 0;
        vec4 shade = Mix(p.ground, dark ? p.groundDark : p.groundLight, 0.7f);
        // Each shade has its own height; patches of one shade may overlap freely.
        float lift = dark ? kDarkPatchLift : kLightPatchLift;
        b.Disc(r, shade, Place(at + vec3(0, lift, 0), {0, dice.Range(0.f, 90.f), 0}, {1, 1, dice.Range(0.6f, 1.0f)}),
               18);
    }
}

void Pebbles(MeshBuilder& b, const LandPalette& p, engine::Random& dice, float half) {
    for (int i = 0; i < kPebbles; ++i) {
        vec3 at = Spot(dice, half);
        b.Sphere(dice.Range(0.12f, 0.3f), Mix(p.rock, p.ground, 0.3f), Place(at, {}, {1, 0.5f, 1}), 5, 2);
    }
}

void GroundDetail(MeshBuilder& b, const LandPalette& p, rw::MapType land, float size) {
    engine::Random dice(static_cast<uint64_t>(land) + 11); // the same look every time the land is built
    const float half = size * 0.5f - kDetailMargin;
    Patches(b, p, dice, half);
    Pebbles(b, p, dice, half);
    for (int i = 0; i < kGroundTufts; ++i) {
        vec3 at = Spot(dice, half);
        ScatterDetail(b, p, land, dice, at, i);
    }
}

} // namespace

void DressGround(engine::SceneObject& ground, rw::MapType land, float size) {
    const LandPalette& p = PaletteOf(land);
    MeshBuilder b;
    GroundGrid(b, p, land, size);
    GroundDetail(b, p, land, size);
    Paths(b, p, land, size);
    ShowMesh(ground, b.Build());
}

} // namespace content::maps
