// The edge round every land's field.
#include "content/maps/LandEdge.h"

#include "content/kit/Colours.h"
#include "content/kit/MeshBuilder.h"
#include "content/maps/LandPalette.h"
#include "content/maps/LandPieces.h"
#include "content/maps/MapPieces.h"
#include "engine/base/Random.h"

#include <map>

namespace content::maps {
namespace {

using glm::vec3;
using glm::vec4;

constexpr float kReach = 60.0f;    // how far beyond the field the edge goes
constexpr int kStandIns = 96;      // trees and rocks along the edge, on all four sides
constexpr float kFoamWidth = 0.5f; // units: the bright line where the rim meets what lies beyond
constexpr int kShoreBulges = 22;   // per side: rounded tongues of the rim that break its straight line
constexpr int kBeyondPatches = 18; // per side: lighter and darker swirls on the water, sand or lava
// Heights of what lies beyond over the edge's top at -0.55, in units.
constexpr float kBeyondDarkLift = -0.545f;
constexpr float kBeyondLightLift = -0.54f;
constexpr float kSurfLift = -0.53f;
constexpr int kSurfStreaks = 26;       // per side: thin pale streaks along the shore
constexpr float kSurfThinness = 0.12f; // a streak's width as a share of its length

// The rim's edge made uneven, and what lies beyond given some movement of its own.
void Shore(MeshBuilder& b, const LandPalette& p, engine::Random& dice, float half, float outer) {
    for (int side = 0; side < 4; ++side) {
        const glm::mat4 turn = Place({}, {0, 90.0f * static_cast<float>(side), 0});
        for (int i = 0; i < kShoreBulges; ++i) {
            float along = dice.Range(-half, half);
            float r = dice.Range(1.2f, 3.0f);
            b.Disc(r, p.edgeRim, turn * Place({along, 0.045f, half + 0.4f}, {}, {1.6f, 1, 1}), 12);
        }
        for (int i = 0; i < kBeyondPatches; ++i) {
            float along = dice.Range(-outer * 0.8f, outer * 0.8f);
            float out = half + dice.Range(6.0f, 30.0f);
            bool light = i % 2 != 0;
            vec4 shade = Mix(p.edge, light ? vec4(1) : vec4(0, 0, 0, 1), 0.14f);
            // The lighter swirls lie a little over the darker ones, so that where two cross they do not flicker.
            float lift = light ? kBeyondLightLift : kBeyondDarkLift;
            b.Disc(dice.Range(2.0f, 5.0f), shade, turn * Place({along, lift, out}, {}, {1.8f, 1, 1}), 14);
        }
        // Long pale streaks running with the shore: surf on the water, wind lines on the sand.
        for (int i = 0; i < kSurfStreaks; ++i) {
            float along = dice.Range(-outer * 0.8f, outer * 0.8f);
            float out = half + dice.Range(4.5f, 16.0f);
            b.Disc(dice.Range(1.6f, 3.2f), Mix(p.edge, vec4(1), 0.45f),
                   turn * Place({along, kSurfLift, out}, {}, {1.0f, 1, kSurfThinness}), 10);
        }
    }
}

constexpr int kFloesPerSide = 14;
constexpr float kFloeTop = -0.38f; // units: every floe's top at one height, over the surf

// Floes of snow-covered ice drifting on the dark sea round the ice field, each with a blue flank.
void IceFloes(MeshBuilder& b, const LandPalette& p, engine::Random& dice, float half, float outer) {
    constexpr float kThickness = 0.3f;
    for (int side = 0; side < 4; ++side) {
        const glm::mat4 turn = Place({}, {0, 90.0f * static_cast<float>(side), 0});
        for (int i = 0; i < kFloesPerSide; ++i) {
            vec3 at(dice.Range(-outer * 0.8f, outer * 0.8f), kFloeTop - kThickness * 0.5f,
                    half + dice.Range(6.0f, 26.0f));
            float r = dice.Range(1.0f, 3.2f);
            glm::mat4 floe = turn * Place(at, {0, dice.Range(0.f, 60.f), 0}, {1, 1, dice.Range(0.6f, 1.0f)});
            b.HexPrism(r * 1.06f, kThickness * 0.9f, Mix(p.accent, p.edge, 0.45f), floe * Place({0, -0.04f, 0}));
            b.HexPrism(r, kThickness, p.edgeRim, floe);
        }
    }
}

// The band where the field meets the edge: a shore, a rim of rock or a lip of ice, and the foam line.
void Band(MeshBuilder& b, const LandPalette& p, float half, float outer) {
    for (int side = 0; side < 4; ++side) {
        float yaw = 90.0f * static_cast<float>(side);
        glm::mat4 turn = Place({}, {0, yaw, 0});
        b.Box({2 * half + 6, 0.3f, 4.0f}, p.edgeRim, turn * Place({0, -0.1f, half + 1.5f}));
        b.Box({2 * outer, 0.1f, kReach}, p.edge, turn * Place({0, -0.6f, half + kReach * 0.5f + 3.0f}));
        b.Box({2 * half + 6, 0.32f, kFoamWidth}, Mix(p.edge, vec4(1), 0.6f), turn * Place({0, -0.1f, half + 3.5f}));
    }
}

// What stands along a land's edge, just outside the field: one piece at every `every`-th place,
// counting from `from`, and the other piece between.
struct StandIns {
    const char* one;
    vec3 oneSize;
    const char* other;
    vec3 otherSize; // zero for a flat prop
    int every;
    int from;
};

const StandIns& StandInsOf(rw::MapType land) {
    static const std::map<rw::MapType, StandIns> standIns = {
        {rw::MapType::Green, {"Tree", {1.6f, 5.0f, 1.6f}, "Boulder", {1.8f, 1.2f, 1.6f}, 2, 1}},
        {rw::MapType::Yellow, {"Mesa", {5.0f, 5.0f, 4.0f}, "Dune", {6.0f, 1.8f, 3.0f}, 3, 0}},
        {rw::MapType::Blue, {"PineTree", {1.8f, 5.5f, 1.8f}, "IceWall", {3.0f, 2.5f, 2.0f}, 2, 1}},
        {rw::MapType::Purple, {"Willow", {2.0f, 4.5f, 2.0f}, "Reeds", {}, 2, 1}},
        {rw::MapType::Red, {"Spire", {2.0f, 5.0f, 2.0f}, "Boulder", {2.4f, 1.6f, 2.0f}, 2, 1}},
    };
    return standIns.at(land);
}

// The `i`-th of the land's pieces along its edge.
void StandIn(MeshBuilder& b, const LandPalette& p, rw::MapType land, int i, const glm::mat4& at) {
    const StandIns& pieces = StandInsOf(land);
    if (i % pieces.every == pieces.from)
        AppendPiece(b, p, pieces.one, pieces.oneSize, at);
    else
        AppendPiece(b, p, pieces.other, pieces.otherSize, at);
}

void Edge(MeshBuilder& b, const LandPalette& p, rw::MapType land, float half) {
    const float outer = half + kReach;
    Band(b, p, half, outer);
    engine::Random dice(static_cast<uint64_t>(land) + 101);
    Shore(b, p, dice, half, outer);
    if (land == rw::MapType::Blue) IceFloes(b, p, dice, half, outer);
    for (int i = 0; i < kStandIns; ++i) {
        float along = dice.Range(-outer * 0.8f, outer * 0.8f);
        float out = half + dice.Range(0.5f, 3.5f);
        float big = dice.Range(0.8f, 1.6f);
        int side = i % 4;
        glm::mat4 at = Place({}, {0, 90.0f * static_cast<float>(side), 0}) *
                       Place({along, 0, out}, {0, dice.Range(0.f, 360.f), 0}, vec3(big));
        StandIn(b, p, land, i, at);
    }
}

} // namespace

void DressEdge(engine::SceneObject& edge, rw::MapType land, float halfSize) {
    const LandPalette& p = PaletteOf(land);
    MeshBuilder b;
    Edge(b, p, land, halfSize);
    ShowMesh(edge, b.Build(), false, p.glowingEdge ? vec3(p.edge) * 0.6f : vec3(0.0f));
}

} // namespace content::maps
