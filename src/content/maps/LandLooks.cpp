// The battlefield's models. Every land has a palette; pieces are looked up by name and fitted to
// their footprint, so the navigation shape and the model always agree. Meshes are built once per
// land and name and shared by every copy.
#include "content/maps/LandLooks.h"

#include "content/kit/MeshBuilder.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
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

constexpr vec4 Rgb(int hex) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1.0f};
}

struct Palette {
    vec4 ground, groundDark, groundLight; // the field and its patches
    vec4 detail;                          // tufts, cracks, pebbles
    vec4 edge, edgeRim;                   // beyond the field, and the band where it meets it
    vec4 rock, rockDark;
    vec4 wood, leaf, leafDark;
    vec4 accent; // flowers, crystals, embers
    vec4 path;   // the worn tracks across the field
    bool glowingEdge = false;
};

const Palette& PaletteOf(rw::MapType land) {
    static const std::map<rw::MapType, Palette> palettes = {
        {rw::MapType::Green,
         {Rgb(0x7cc25a), Rgb(0x69ad4b), Rgb(0x8fd06a), Rgb(0x4f9a3c), Rgb(0x3aa6d8), Rgb(0xf0d99a), Rgb(0x9aa3ad),
          Rgb(0x7a828c), Rgb(0x8a5a34), Rgb(0x4fb548), Rgb(0x3a9440), Rgb(0xff7aa8), Rgb(0xc9a66b)}},
        {rw::MapType::Yellow,
         {Rgb(0xe9c77b), Rgb(0xd9b066), Rgb(0xf3d897), Rgb(0xc09050), Rgb(0xd7a85e), Rgb(0xc8914a), Rgb(0xc98a55),
          Rgb(0xa86c40), Rgb(0x9c7042), Rgb(0x69a64a), Rgb(0x4f8a3a), Rgb(0xf4f0e6), Rgb(0xc99f5c)}},
        {rw::MapType::Blue,
         // Packed snow in a cool middle tone, not white: bright heroes and dark enemies both read on it.
         {Rgb(0xb0bfd3), Rgb(0x93a5bf), Rgb(0xd6e1ec), Rgb(0x6b87a8), Rgb(0x1b5687), Rgb(0xe6eff8), Rgb(0x71839a),
          Rgb(0x4b596d), Rgb(0x6a4a34), Rgb(0x2f7d5e), Rgb(0x1e5a45), Rgb(0x52c2ee), Rgb(0x9aa4b8)}},
        {rw::MapType::Purple,
         {Rgb(0x6f7f4a), Rgb(0x5d6c3e), Rgb(0x7f8f55), Rgb(0x4a5535), Rgb(0x3f4f3a), Rgb(0x55603f), Rgb(0x6d6a73),
          Rgb(0x55525a), Rgb(0x5a4636), Rgb(0x7a6a9a), Rgb(0x5c4f7a), Rgb(0xb36bff), Rgb(0x5a4a34)}},
        {rw::MapType::Red,
         {Rgb(0x4a3a38), Rgb(0x3b2e2d), Rgb(0x5a4642), Rgb(0xc4501e), Rgb(0xff5a14), Rgb(0x2b2222), Rgb(0x3a3036),
          Rgb(0x231c22), Rgb(0x3a2a24), Rgb(0x5a3a2a), Rgb(0x40281e), Rgb(0xffa030), Rgb(0x2e2424), true}},
    };
    return palettes.at(land);
}

vec4 Mix(vec4 a, vec4 b, float t) {
    return a + (b - a) * t;
}

void Show(engine::SceneObject& object, engine::MeshPtr mesh, bool shadow = false, vec3 emission = vec3(0.0f)) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>(std::move(mesh), engine::Material(vec4(1.0f)));
    renderer.blobShadow = shadow;
    if (emission != vec3(0.0f)) renderer.material.SetColor(engine::Material::kEmission, vec4(emission, 1.0f));
}

// --- pieces, each fitted to a footprint s (width, height, depth) standing on y = 0

void Tree(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    float trunk = s.x * 0.18f;
    b.Cylinder(trunk, s.y * 0.45f, p.wood, at * Place({0, s.y * 0.22f, 0}));
    b.Sphere(s.x * 0.75f, p.leaf, at * Place({0, s.y * 0.62f, 0}, {}, {1, 0.9f, 1}), 8, 5);
    b.Sphere(s.x * 0.5f, p.leafDark, at * Place({s.x * 0.35f, s.y * 0.5f, s.x * 0.2f}), 7, 4);
    b.Sphere(s.x * 0.45f, Mix(p.leaf, vec4(1), 0.15f), at * Place({-s.x * 0.3f, s.y * 0.78f, -s.x * 0.1f}), 7, 4);
}

void Pine(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Cylinder(s.x * 0.15f, s.y * 0.3f, p.wood, at * Place({0, s.y * 0.15f, 0}));
    for (int tier = 0; tier < 3; ++tier) {
        float t = static_cast<float>(tier);
        b.Cone(s.x * (0.8f - 0.2f * t), s.y * 0.38f, tier % 2 ? p.leafDark : p.leaf,
               at * Place({0, s.y * (0.38f + 0.2f * t), 0}));
    }
    b.Cone(s.x * 0.35f, s.y * 0.12f, p.groundLight, at * Place({0, s.y * 0.86f, 0})); // a snowy tip
}

void BareTree(MeshBuilder& b, const Palette& p, vec3 s, vec4 bark, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Cylinder(s.x * 0.22f, s.y * 0.7f, bark, at * Place({0, s.y * 0.35f, 0}));
    b.Capsule(s.x * 0.1f, s.y * 0.45f, bark, at * Place({s.x * 0.3f, s.y * 0.7f, 0}, {0, 0, -40}));
    b.Capsule(s.x * 0.09f, s.y * 0.4f, bark, at * Place({-s.x * 0.25f, s.y * 0.75f, s.x * 0.1f}, {20, 0, 35}));
    b.Capsule(s.x * 0.08f, s.y * 0.3f, bark, at * Place({0, s.y * 0.9f, -s.x * 0.2f}, {-35, 0, 0}));
    (void)p;
}

void Willow(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Cylinder(s.x * 0.2f, s.y * 0.6f, p.wood, at * Place({0, s.y * 0.3f, 0}));
    b.Sphere(s.x * 0.8f, p.leaf, at * Place({0, s.y * 0.75f, 0}, {}, {1, 0.6f, 1}), 8, 5);
    for (int i = 0; i < 5; ++i) {
        float a = glm::radians(72.0f * static_cast<float>(i));
        b.Cone(s.x * 0.22f, s.y * 0.45f, p.leafDark,
               at * Place({std::sin(a) * s.x * 0.6f, s.y * 0.5f, std::cos(a) * s.x * 0.6f}, {180, 0, 0}));
    }
}

void Boulder(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Sphere(0.5f, p.rock, at * Place({0, s.y * 0.42f, 0}, {0, 20, 8}, {s.x, s.y * 0.95f, s.z}), 7, 4);
    b.Sphere(0.3f, p.rockDark, at * Place({s.x * 0.3f, s.y * 0.22f, s.z * 0.25f}, {}, {s.x, s.y * 0.7f, s.z}), 6, 3);
}

void Crystal(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.HexPrism(s.x * 0.35f, s.y * 0.7f, p.accent, at * Place({0, s.y * 0.35f, 0}, {0, 0, 6}));
    b.Cone(s.x * 0.35f, s.y * 0.3f, Mix(p.accent, vec4(1), 0.4f), at * Place({0, s.y * 0.85f, 0}));
    b.Cone(s.x * 0.2f, s.y * 0.5f, p.accent, at * Place({s.x * 0.35f, s.y * 0.22f, 0}, {0, 0, -25}));
}

void Spire(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Cone(s.x * 0.55f, s.y, p.rock, at * Place({0, s.y * 0.5f, 0}), 6);
    b.Cone(s.x * 0.25f, s.y * 0.4f, p.accent, at * Place({s.x * 0.3f, s.y * 0.2f, 0}, {0, 0, -20}), 5);
}

void Pool(MeshBuilder& b, const Palette& p, vec3 s, vec4 liquid, vec4 rim, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Disc(0.5f, rim, at * Place({0, 0.03f, 0}, {}, {s.x * 1.1f, 1, s.z * 1.1f}), 14);
    b.Disc(0.5f, liquid, at * Place({0, 0.06f, 0}, {}, {s.x * 0.95f, 1, s.z * 0.95f}), 14);
    for (int i = 0; i < 6; ++i) {
        float a = glm::radians(60.0f * static_cast<float>(i) + 15.0f);
        b.Sphere(0.35f, p.rockDark, at * Place({std::sin(a) * s.x * 0.52f, 0.1f, std::cos(a) * s.z * 0.52f}), 5, 3);
    }
}

void Hedge(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.RoundedBox(s, std::min(s.y, s.z) * 0.35f, p.leafDark, at * Place({0, s.y * 0.5f, 0}));
    for (int i = -1; i <= 1; ++i)
        b.Sphere(s.y * 0.35f, p.leaf, at * Place({s.x * 0.3f * static_cast<float>(i), s.y * 0.95f, 0}), 6, 3);
}

void Bush(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Sphere(s.x * 0.5f, p.leaf, at * Place({0, s.y * 0.45f, 0}, {}, {1, 0.8f, 1}), 7, 4);
    b.Sphere(s.x * 0.3f, p.leafDark, at * Place({s.x * 0.3f, s.y * 0.3f, s.x * 0.2f}), 6, 3);
    b.Sphere(0.12f, p.accent, at * Place({-s.x * 0.2f, s.y * 0.75f, s.x * 0.25f}), 5, 3);
}

void Flowers(MeshBuilder& b, const Palette& p, const glm::mat4& at = glm::mat4(1.0f)) {
    const vec3 spots[] = {{0, 0, 0}, {0.5f, 0, 0.3f}, {-0.4f, 0, 0.4f}, {0.1f, 0, -0.5f}, {-0.5f, 0, -0.2f}};
    int i = 0;
    for (vec3 here : spots) {
        b.Cylinder(0.04f, 0.4f, p.leafDark, at * Place(here + vec3(0, 0.2f, 0)), 4);
        b.Sphere(0.13f, i++ % 2 ? p.accent : Rgb(0xfff27a), at * Place(here + vec3(0, 0.42f, 0)), 6, 3);
    }
}

void Cactus(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    vec4 green = Rgb(0x5aa84a);
    b.Capsule(s.x * 0.35f, s.y, green, at * Place({0, s.y * 0.5f, 0}));
    b.Capsule(s.x * 0.18f, s.y * 0.4f, green, at * Place({s.x * 0.4f, s.y * 0.55f, 0}, {0, 0, -20}));
    b.Capsule(s.x * 0.16f, s.y * 0.35f, green, at * Place({-s.x * 0.4f, s.y * 0.45f, 0}, {0, 0, 25}));
    b.Sphere(0.12f, p.accent, at * Place({0, s.y * 1.0f, 0}), 5, 3);
}

void Bones(MeshBuilder& b, const Palette& p, const glm::mat4& at = glm::mat4(1.0f)) {
    vec4 bone = Rgb(0xf2ecdc);
    b.Capsule(0.09f, 1.0f, bone, at * Place({0, 0.1f, 0}, {90, 30, 0}));
    b.Sphere(0.3f, bone, at * Place({0.55f, 0.22f, 0.2f}, {}, {1, 0.8f, 1.1f}), 7, 4);
    b.Sphere(0.07f, p.rockDark, at * Place({0.68f, 0.28f, 0.42f}), 4, 2);
    b.Capsule(0.07f, 0.7f, bone, at * Place({-0.3f, 0.08f, 0.35f}, {90, -50, 0}));
}

void DryBush(MeshBuilder& b, const Palette& p, const glm::mat4& at = glm::mat4(1.0f)) {
    for (int i = 0; i < 6; ++i) {
        float a = 60.0f * static_cast<float>(i);
        b.Capsule(0.05f, 0.8f, p.wood, at * Place({0, 0.3f, 0}, {35, a, 0}), 4);
    }
}

void Reeds(MeshBuilder& b, const Palette& p, const glm::mat4& at = glm::mat4(1.0f)) {
    for (int i = 0; i < 7; ++i) {
        float a = glm::radians(51.0f * static_cast<float>(i));
        float r = 0.2f + 0.1f * static_cast<float>(i % 3);
        vec3 here(std::sin(a) * r, 0, std::cos(a) * r);
        b.Cylinder(0.04f, 1.3f, p.leaf, at * Place(here + vec3(0, 0.65f, 0), {4.0f * static_cast<float>(i % 3), 0, 5}),
                   4);
        if (i % 2 == 0) b.Capsule(0.07f, 0.3f, p.wood, at * Place(here + vec3(0, 1.25f, 0)), 5);
    }
}

void Mushrooms(MeshBuilder& b, const Palette& p, const glm::mat4& at = glm::mat4(1.0f)) {
    const vec3 spots[] = {{0, 0, 0}, {0.45f, 0, 0.25f}, {-0.35f, 0, 0.3f}};
    float scale = 1.0f;
    for (vec3 here : spots) {
        b.Cylinder(0.08f * scale, 0.4f * scale, Rgb(0xeae0cf), at * Place(here + vec3(0, 0.2f * scale, 0)), 5);
        b.Sphere(0.25f * scale, p.accent, at * Place(here + vec3(0, 0.42f * scale, 0), {}, {1, 0.55f, 1}), 7, 3);
        scale *= 0.75f;
    }
}

void Mesa(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.RoundedBox({s.x, s.y * 0.55f, s.z}, 0.5f, p.rock, at * Place({0, s.y * 0.275f, 0}));
    b.RoundedBox({s.x * 0.8f, s.y * 0.3f, s.z * 0.8f}, 0.4f, p.rockDark, at * Place({0, s.y * 0.7f, 0}));
    b.RoundedBox({s.x * 0.6f, s.y * 0.2f, s.z * 0.6f}, 0.3f, p.rock, at * Place({0, s.y * 0.9f, 0}));
}

void Pillar(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Box({s.x * 1.2f, 0.3f, s.z * 1.2f}, p.rockDark, at * Place({0, 0.15f, 0}));
    b.Cylinder(s.x * 0.4f, s.y * 0.85f, p.rock, at * Place({0, s.y * 0.5f, 0}), 8);
    b.Box({s.x * 1.1f, 0.3f, s.z * 1.1f}, p.rockDark, at * Place({0, s.y * 0.95f, 0}, {0, 0, 6}));
}

void Wall(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Box(s, p.rock, at * Place({0, s.y * 0.5f, 0}));
    for (int i = -1; i <= 1; i += 2)
        b.Box({s.x * 0.2f, s.y * 0.4f, s.z}, p.rockDark,
              at * Place({s.x * 0.3f * static_cast<float>(i), s.y * 1.1f, 0}));
}

void Dune(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Sphere(0.5f, p.groundDark, at * Place({0, 0, 0}, {}, {s.x, s.y * 2.0f, s.z}), 10, 5);
    b.Sphere(0.35f, p.groundLight, at * Place({s.x * 0.15f, s.y * 0.1f, 0}, {}, {s.x, s.y * 2.0f, s.z}), 8, 4);
}

// A block of old blue ice: deep at its foot, clearer above, a cap of snow and icicles on its face.
void IceWall(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    const vec4 deep = Mix(p.accent, p.edge, 0.4f), clear = Mix(p.accent, vec4(1), 0.5f);
    b.RoundedBox({s.x, s.y * 0.45f, s.z}, 0.35f, deep, at * Place({0, s.y * 0.225f, 0}));
    b.RoundedBox({s.x * 0.94f, s.y * 0.5f, s.z * 0.9f}, 0.35f, clear, at * Place({0, s.y * 0.68f, 0}));
    b.RoundedBox({s.x * 0.98f, 0.32f, s.z * 0.96f}, 0.15f, p.edgeRim, at * Place({0, s.y * 0.95f, 0}));
    for (int i = -1; i <= 1; ++i)
        b.Cone(0.16f, s.y * 0.3f, clear,
               at * Place({s.x * 0.3f * static_cast<float>(i), s.y * 0.72f, s.z * 0.47f}, {180, 0, 0}), 5);
}

// A dome of snow blocks: seams ring it at three heights, and a dark doorway faces out of a tunnel.
void Igloo(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    constexpr float kSeams[3] = {0.28f, 0.56f, 0.8f}; // heights, as shares of the dome's
    b.Sphere(0.5f, p.edgeRim, at * Place({0, 0, 0}, {}, {s.x, s.y * 2.0f, s.z}), 12, 6);
    for (float h : kSeams) {
        float r = 0.5f * s.x * std::sqrt(1.0f - h * h);
        b.Torus(r, 0.06f, p.groundDark, at * Place({0, s.y * h, 0}, {}, {1, 1, s.z / s.x}), 16, 3);
    }
    b.Capsule(s.y * 0.32f, s.x * 0.5f, p.groundLight, at * Place({0, s.y * 0.3f, s.z * 0.45f}, {90, 0, 0}));
    b.Disc(s.y * 0.24f, Rgb(0x1c2a3e), at * Place({0, s.y * 0.3f, s.z * 0.71f}, {90, 0, 0}), 10);
}

void Drift(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Sphere(0.5f, p.groundLight, at * Place({0, 0, 0}, {}, {s.x, s.y * 2.0f, s.z}), 8, 4);
}

void SnowPile(MeshBuilder& b, const Palette& p, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Sphere(0.6f, p.groundLight, at * Place({0, 0, 0}, {}, {1, 0.6f, 1}), 8, 4);
    b.Sphere(0.35f, vec4(1), at * Place({0.4f, 0.05f, 0.2f}, {}, {1, 0.7f, 1}), 6, 3);
}

void Stump(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Cylinder(s.x * 0.45f, s.y, p.wood, at * Place({0, s.y * 0.5f, 0}), 8);
    b.Disc(s.x * 0.4f, Mix(p.wood, vec4(1), 0.3f), at * Place({0, s.y + 0.01f, 0}), 8);
}

void Log(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Capsule(s.y * 0.5f, s.x, p.wood, at * Place({0, s.y * 0.5f, 0}, {0, 0, 90}));
    b.Sphere(s.y * 0.25f, p.leaf, at * Place({s.x * 0.2f, s.y * 0.95f, 0}), 5, 3);
}

void Hut(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Box({s.x * 0.8f, s.y * 0.55f, s.z * 0.8f}, p.wood, at * Place({0, s.y * 0.28f, 0}));
    b.Cone(s.x * 0.75f, s.y * 0.5f, p.leafDark, at * Place({0, s.y * 0.75f, 0}), 4);
    b.Box({s.x * 0.2f, s.y * 0.35f, 0.05f}, Rgb(0x2a2018), at * Place({0, s.y * 0.18f, s.z * 0.41f}));
    b.Sphere(0.15f, p.accent, at * Place({s.x * 0.3f, s.y * 0.4f, s.z * 0.41f}), 5, 3);
}

void Fence(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    int posts = 4;
    for (int i = 0; i < posts; ++i) {
        float z = -s.z * 0.45f + s.z * 0.9f * static_cast<float>(i) / static_cast<float>(posts - 1);
        b.Box({0.25f, s.y, 0.25f}, p.wood, at * Place({0, s.y * 0.5f, z}, {0, 0, 4.0f * static_cast<float>(i % 2)}));
    }
    b.Box({0.12f, 0.15f, s.z}, p.wood, at * Place({0, s.y * 0.7f, 0}));
}

void Vent(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.Cone(s.x * 0.55f, s.y, p.rock, at * Place({0, s.y * 0.5f, 0}), 7);
    b.Disc(s.x * 0.22f, p.edge, at * Place({0, s.y + 0.01f, 0}), 8);
    b.Sphere(s.x * 0.12f, p.accent, at * Place({0, s.y + 0.2f, 0}), 5, 3);
}

void Ridge(MeshBuilder& b, const Palette& p, vec3 s, const glm::mat4& at = glm::mat4(1.0f)) {
    b.RoundedBox(s, 0.35f, p.rockDark, at * Place({0, s.y * 0.5f, 0}, {0, 8, 0}));
    b.Box({0.15f, 0.05f, s.z * 0.8f}, p.accent, at * Place({0, s.y + 0.02f, 0}));
}

using Maker = std::function<void(MeshBuilder&, const Palette&, vec3)>;
#define RW_PIECE(f) [](MeshBuilder& b, const Palette& p, vec3 s) { f(b, p, s); }
#define RW_FLAT(f) [](MeshBuilder& b, const Palette& p, vec3) { f(b, p); }

const std::map<std::string, Maker, std::less<>>& Makers() {
    static const std::map<std::string, Maker, std::less<>> makers = {
        {"Oak", RW_PIECE(Tree)},
        {"Tree", RW_PIECE(Tree)},
        {"PineTree", RW_PIECE(Pine)},
        {"DeadTree", [](MeshBuilder& b, const Palette& p, vec3 s) { BareTree(b, p, s, p.wood); }},
        {"BurntTree", [](MeshBuilder& b, const Palette& p, vec3 s) { BareTree(b, p, s, Rgb(0x1e1616)); }},
        {"Willow", RW_PIECE(Willow)},
        {"Boulder", RW_PIECE(Boulder)},
        {"Rock", RW_PIECE(Boulder)},
        {"IceRock",
         [](MeshBuilder& b, const Palette& p, vec3 s) {
             Boulder(b, p, s);
             b.Sphere(0.5f, p.edgeRim,
                      Place({-s.x * 0.05f, s.y * 0.78f, 0}, {0, 20, 0}, {s.x * 0.8f, s.y * 0.3f, s.z * 0.7f}), 7,
                      3); // its cap of snow
             Crystal(b, p, s * 0.5f, Place({s.x * 0.3f, 0, -s.z * 0.2f}));
         }},
        {"EmberRock",
         [](MeshBuilder& b, const Palette& p, vec3 s) {
             Boulder(b, p, s);
             b.Sphere(0.12f, p.accent, Place({0.2f * s.x, s.y * 0.8f, 0.2f * s.z}), 5, 3);
         }},
        {"Obsidian", RW_PIECE(Spire)},
        {"Spire", RW_PIECE(Spire)},
        {"Crystal", RW_PIECE(Crystal)},
        {"Pond", [](MeshBuilder& b, const Palette& p, vec3 s) { Pool(b, p, s, Rgb(0x3aa6d8), p.groundDark); }},
        {"MudPool", [](MeshBuilder& b, const Palette& p, vec3 s) { Pool(b, p, s, Rgb(0x4a3f2a), p.groundDark); }},
        {"Lava", [](MeshBuilder& b, const Palette& p, vec3 s) { Pool(b, p, s, p.edge, p.rockDark); }},
        {"Hedge", RW_PIECE(Hedge)},
        {"Bush", RW_PIECE(Bush)},
        {"Flowers", RW_FLAT(Flowers)},
        {"Cactus", RW_PIECE(Cactus)},
        {"Bones", RW_FLAT(Bones)},
        {"DryBush", RW_FLAT(DryBush)},
        {"Reeds", RW_FLAT(Reeds)},
        {"Mushrooms", RW_FLAT(Mushrooms)},
        {"Mesa", RW_PIECE(Mesa)},
        {"Pillar", RW_PIECE(Pillar)},
        {"Wall", RW_PIECE(Wall)},
        {"Dune", RW_PIECE(Dune)},
        {"IceWall", RW_PIECE(IceWall)},
        {"Igloo", RW_PIECE(Igloo)},
        {"Drift", RW_PIECE(Drift)},
        {"SnowPile", RW_FLAT(SnowPile)},
        {"Stump", RW_PIECE(Stump)},
        {"Log", RW_PIECE(Log)},
        {"Hut", RW_PIECE(Hut)},
        {"Fence", RW_PIECE(Fence)},
        {"Vent", RW_PIECE(Vent)},
        {"Ridge", RW_PIECE(Ridge)},
    };
    return makers;
}

bool Glows(std::string_view name) {
    return name == "Lava" || name == "Vent" || name == "EmberRock";
}

// --- ground detail and edges

constexpr int kGroundCells = 24;          // per side of the ground's grid
constexpr float kShadeWave = 0.085f;      // radians per unit: broad swells of shade, a few per view
constexpr float kPathWidth = 1.2f;        // units, the radius of a path's stepping discs
constexpr float kPathStep = 1.1f;         // units between a path's discs
constexpr float kPathLift = 0.025f;       // over the patches, under the tufts
constexpr int kPathSegments = 14;         // round enough that the track's edge looks soft
constexpr float kPathWander = 3.5f;       // units a path strays from its straight line
constexpr int kGroundTufts = 440;         // detail pieces over the whole field
constexpr int kCrackEvery = 3;            // cracks are long: only every third detail is one
constexpr float kDarkPatchLift = 0.006f;  // units over the field: the darker patches
constexpr float kLightPatchLift = 0.014f; // and the lighter ones above them, both under the paths
// The middles of flat details, each clear of the paths' two heights (kPathLift and 4 mm above).
constexpr float kRippleLift = 0.01f;    // a wind ripple's top lies under the paths
constexpr float kCrackLift = 0.025f;    // a crack's top lies over them
constexpr float kPoolCoreLift = 0.035f; // a bog pool's dark middle, over the paths and under its lily pad

// A smooth shade between -1 and 1 over the field, the same for every build.
float Swell(float x, float z, float seed) {
    return 0.5f * (std::sin(x * kShadeWave + seed) * std::cos(z * kShadeWave * 0.8f - seed * 0.7f) +
                   std::sin((x + z) * kShadeWave * 1.9f + seed * 2.3f) * 0.6f);
}

// The field itself: a grid whose vertex colours swell between the palette's darker and lighter
// ground, so that the land never reads as one flat sheet.
void GroundGrid(MeshBuilder& b, const Palette& p, rw::MapType land, float size) {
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
void Paths(MeshBuilder& b, const Palette& p, rw::MapType land, float size) {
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

constexpr int kToadstoolsEvery = 10;    // of the swamp's ground details: a rare bright spot on the bog
constexpr int kPuddlesEvery = 4;        // of the ice's details: frozen puddles of clear blue
constexpr int kStonesEvery = 5;         // dark stones give the snow some depth
constexpr int kShardsEvery = 11;        // now and then a cluster of ice shards
constexpr int kFrozenGrassEvery = 6;    // straw-coloured grass standing out of the snow
constexpr int kSnowRipplesEvery = 7;    // ridges the wind left
constexpr int kShrubsEvery = 9;         // and low evergreen shrubs under their snow
constexpr float kPuddleLift = 0.02f;    // a puddle's pale rim, over the patches and under the paths
constexpr float kIceCrackLift = 0.045f; // the cracks over a puddle's clear core

// Two dark stones showing through the snow, each with a cap of snow.
void SnowStones(MeshBuilder& b, const Palette& p, vec3 at) {
    vec4 stone = Mix(p.rockDark, vec4(0, 0, 0, 1), 0.35f), lighter = Mix(p.rock, vec4(0, 0, 0, 1), 0.25f);
    b.Sphere(0.5f, stone, Place(at + vec3(0, 0.12f, 0), {0, 25, 0}, {1.3f, 0.6f, 1}), 6, 3);
    b.Sphere(0.32f, lighter, Place(at + vec3(0.6f, 0.08f, 0.25f), {}, {1.2f, 0.55f, 1}), 5, 3);
    b.Sphere(0.36f, p.groundLight, Place(at + vec3(-0.05f, 0.36f, 0), {}, {1.2f, 0.3f, 0.9f}), 5, 2);
}

// A frozen puddle: a pale rim of rime round a core of clear blue ice, crossed by two white cracks.
void FrozenPuddle(MeshBuilder& b, const Palette& p, vec3 at, float radius, float yaw) {
    const vec4 ice = Mix(p.accent, p.edge, 0.3f);
    b.Disc(radius, p.groundLight, Place(at + vec3(0, kPuddleLift, 0), {0, yaw, 0}, {1, 1, 0.7f}), 12);
    b.Disc(radius * 0.8f, ice, Place(at + vec3(0, kPoolCoreLift, 0), {0, yaw, 0}, {1, 1, 0.7f}), 12);
    b.Box({radius * 1.1f, 0.004f, 0.05f}, p.edgeRim, Place(at + vec3(0, kIceCrackLift, 0), {0, yaw + 25.0f, 0}));
    b.Box({radius * 0.6f, 0.004f, 0.04f}, p.edgeRim,
          Place(at + vec3(radius * 0.2f, kIceCrackLift, 0.1f), {0, yaw - 40.0f, 0}));
}

// A tuft of frozen grass standing out of the snow, the field's one warm colour.
void FrozenGrass(MeshBuilder& b, const Palette& p, vec3 at) {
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
void SnowyShrub(MeshBuilder& b, const Palette& p, vec3 at) {
    b.Sphere(0.45f, p.leafDark, Place(at + vec3(0, 0.3f, 0), {}, {1.2f, 0.8f, 1}), 7, 4);
    b.Sphere(0.3f, p.leaf, Place(at + vec3(0.25f, 0.25f, -0.15f), {}, {1, 0.8f, 1}), 6, 3);
    b.Sphere(0.38f, p.edgeRim, Place(at + vec3(-0.05f, 0.55f, 0), {}, {1.2f, 0.4f, 1}), 7, 3);
}

// A soft hump of drifted snow with its shadowed side.
void SnowHump(MeshBuilder& b, const Palette& p, vec3 at, float radius) {
    b.Sphere(radius, p.groundDark, Place(at + vec3(radius * 0.25f, 0, radius * 0.2f), {}, {1.5f, 0.4f, 1.1f}), 9, 3);
    b.Sphere(radius, p.groundLight, Place(at, {}, {1.4f, 0.45f, 1}), 9, 3);
}

// A few leaning shards of clear blue ice.
void IceShards(MeshBuilder& b, const Palette& p, vec3 at) {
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
void BogPool(MeshBuilder& b, const Palette& p, vec3 at, float radius, bool lily) {
    b.Disc(radius, Rgb(0x3c4a3a), Place(at + vec3(0, 0.02f, 0)), 10);
    b.Disc(radius * 0.7f, Rgb(0x34463f), Place(at + vec3(0, kPoolCoreLift, 0)), 10);
    if (!lily) return;
    vec3 pad = at + vec3(radius * 0.25f, 0.04f, -radius * 0.2f);
    b.Disc(0.32f, p.leaf, Place(pad, {0, 35, 0}, {1, 1, 0.85f}), 7);
    b.Sphere(0.08f, Rgb(0xf2d6ff), Place(pad + vec3(0.05f, 0.05f, 0.02f), {}, {1, 0.6f, 1}), 5, 2);
}

// A clump of rushes: thin dark blades and a brown head or two.
void Rushes(MeshBuilder& b, const Palette& p, vec3 at) {
    for (int k = 0; k < 3; ++k) {
        float lean = -12.0f + 12.0f * static_cast<float>(k);
        vec3 foot = at + vec3(0.12f * static_cast<float>(k - 1), 0, 0.05f * static_cast<float>(k % 2));
        b.Cone(0.07f, 0.75f, p.leafDark, Place(foot + vec3(0, 0.36f, 0), {0, 0, lean}), 4);
    }
    b.Capsule(0.06f, 0.22f, p.wood, Place(at + vec3(0.02f, 0.72f, 0), {0, 0, 6}), 5);
}

// Two small toadstools in the swamp's violet: the land's colour at the scale of the ground.
void Toadstools(MeshBuilder& b, const Palette& p, vec3 at) {
    const vec3 spots[2] = {{0, 0, 0}, {0.28f, 0, 0.16f}};
    const float sizes[2] = {1.0f, 0.7f};
    for (int k = 0; k < 2; ++k) {
        vec3 foot = at + spots[k];
        float s = sizes[k];
        b.Cylinder(0.06f * s, 0.3f * s, Rgb(0xe8e0d0), Place(foot + vec3(0, 0.15f * s, 0)), 5);
        b.Sphere(0.17f * s, p.accent, Place(foot + vec3(0, 0.32f * s, 0), {}, {1, 0.55f, 1}), 6, 3);
    }
}

constexpr int kRipplesEvery = 4;      // of the desert's details: pale ripples the wind left
constexpr int kDryGrassEvery = 7;     // and now and then a tuft of dry grass
constexpr int kDesertStonesEvery = 9; // or a few stones
constexpr int kBasaltEvery = 4;       // of the lava land's details: dark lumps of cooled rock
constexpr int kAshEvery = 5;          // soft grey drifts of ash
constexpr int kObsidianEvery = 12;    // and a few black shards
constexpr vec4 kAsh = Rgb(0x6a5e5c);

// Two or three pale curved ridges the wind left in the sand or the snow, side by side.
void WindRipples(MeshBuilder& b, const Palette& p, vec3 at, float yaw) {
    for (int k = 0; k < 3; ++k) {
        float along = 0.35f * static_cast<float>(k);
        for (int piece = -1; piece <= 1; ++piece)
            b.Box({0.7f, 0.02f, 0.09f}, p.groundLight,
                  Place(at + vec3(0.62f * static_cast<float>(piece), kRippleLift, along - 0.06f * std::abs(piece)),
                        {0, yaw - 12.0f * static_cast<float>(piece), 0}));
    }
}

// A tuft of dry, straw-coloured blades.
void DryGrass(MeshBuilder& b, const Palette& p, vec3 at) {
    vec4 straw = Mix(p.detail, p.leaf, 0.3f);
    for (int k = 0; k < 4; ++k) {
        float lean = -24.0f + 16.0f * static_cast<float>(k);
        b.Cone(0.06f, 0.55f, straw,
               Place(at + vec3(0.08f * static_cast<float>(k - 1), 0.24f, 0), {lean * 0.3f, 0, lean}), 4);
    }
}

// A rounded desert stone with a smaller one beside it.
void DesertStones(MeshBuilder& b, const Palette& p, vec3 at) {
    b.Sphere(0.35f, p.rock, Place(at + vec3(0, 0.12f, 0), {0, 30, 0}, {1.3f, 0.65f, 1}), 6, 3);
    b.Sphere(0.2f, p.rockDark, Place(at + vec3(0.45f, 0.07f, 0.2f), {}, {1.2f, 0.6f, 1}), 5, 3);
}

// Two lumps of cooled black rock.
void BasaltLumps(MeshBuilder& b, const Palette& p, vec3 at) {
    b.Sphere(0.4f, p.rockDark, Place(at + vec3(0, 0.12f, 0), {0, 20, 0}, {1.3f, 0.55f, 1}), 6, 3);
    b.Sphere(0.25f, p.rock, Place(at + vec3(0.5f, 0.08f, -0.2f), {}, {1.1f, 0.6f, 1}), 5, 3);
}

// A few leaning black glassy shards.
void ObsidianShards(MeshBuilder& b, const Palette& p, vec3 at) {
    const float leans[3] = {-20.0f, 6.0f, 22.0f};
    for (int k = 0; k < 3; ++k) {
        float h = 0.8f - 0.18f * static_cast<float>(k);
        vec3 foot = at + vec3(0.25f * static_cast<float>(k - 1), 0, 0.12f * static_cast<float>(k % 2));
        b.Cone(0.18f, h, k == 1 ? p.rock : p.rockDark,
               Place(foot + vec3(0, h * 0.45f, 0), {leans[k] * 0.5f, 40.0f * static_cast<float>(k), leans[k]}), 5);
    }
}

void GroundDetail(MeshBuilder& b, const Palette& p, rw::MapType land, float size) {
    engine::Random dice(static_cast<uint64_t>(land) + 11); // the same look every time the land is built
    float half = size * 0.5f - 2.0f;
    auto spot = [&] { return vec3(dice.Range(-half, half), 0.0f, dice.Range(-half, half)); };
    for (int i = 0; i < 36; ++i) { // large soft patches of a second and third shade
        vec3 at = spot();
        float r = dice.Range(2.0f, 6.0f);
        bool dark = i % 2 != 0;
        vec4 shade = Mix(p.ground, dark ? p.groundDark : p.groundLight, 0.7f);
        // Each shade has its own height: where a dark and a light patch overlap, one clearly lies on
        // the other instead of the two flickering in stripes; patches of one shade may overlap freely.
        float lift = dark ? kDarkPatchLift : kLightPatchLift;
        b.Disc(r, shade, Place(at + vec3(0, lift, 0), {0, dice.Range(0.f, 90.f), 0}, {1, 1, dice.Range(0.6f, 1.0f)}),
               18);
    }
    for (int i = 0; i < 60; ++i) { // pebbles everywhere
        vec3 at = spot();
        b.Sphere(dice.Range(0.12f, 0.3f), Mix(p.rock, p.ground, 0.3f), Place(at, {}, {1, 0.5f, 1}), 5, 2);
    }
    for (int i = 0; i < kGroundTufts; ++i) {
        vec3 at = spot();
        switch (land) {
        case rw::MapType::Green: // grass tufts, now and then a flower
            b.Cone(0.16f, 0.5f, p.detail, Place(at + vec3(0, 0.22f, 0)), 4);
            b.Cone(0.12f, 0.4f, p.detail, Place(at + vec3(0.18f, 0.18f, 0.1f), {0, 0, -15}), 4);
            if (i % 9 == 0) b.Sphere(0.12f, i % 2 ? p.accent : Rgb(0xfff27a), Place(at + vec3(0, 0.5f, 0)), 5, 2);
            break;
        case rw::MapType::Yellow: // cracks, wind ripples, dry grass and stones: quiet, but never bare
            if (i % kCrackEvery == 0)
                b.Box({dice.Range(1.0f, 2.5f), 0.02f, 0.12f}, p.detail,
                      Place(at + vec3(0, kCrackLift, 0), {0, dice.Range(0.f, 180.f), 0}));
            else if (i % kRipplesEvery == 1)
                WindRipples(b, p, at, dice.Range(0.f, 30.f));
            else if (i % kDryGrassEvery == 2)
                DryGrass(b, p, at);
            else if (i % kDesertStonesEvery == 4)
                DesertStones(b, p, at);
            break;
        case rw::MapType::Blue: // frozen puddles, dark stones and frozen grass through the snow, humps, shards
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
            break;
        case rw::MapType::Purple: // bog pools with lily pads, rushes, moss and now and then toadstools
            if (i % 3 == 0)
                BogPool(b, p, at, dice.Range(0.5f, 1.4f), i % 2 == 0);
            else if (i % kToadstoolsEvery == 1)
                Toadstools(b, p, at);
            else if (i % 2 == 0)
                Rushes(b, p, at);
            else
                b.Sphere(0.22f, p.detail, Place(at, {}, {1.3f, 0.5f, 1}), 5, 2);
            break;
        case rw::MapType::Red: // glowing cracks, sparse enough not to look like danger, among dark rock and ash
            if (i % kCrackEvery == 0)
                b.Box({dice.Range(1.0f, 3.0f), 0.02f, 0.15f}, p.detail,
                      Place(at + vec3(0, kCrackLift, 0), {0, dice.Range(0.f, 180.f), 0}));
            else if (i % kBasaltEvery == 1)
                BasaltLumps(b, p, at);
            else if (i % kAshEvery == 2)
                b.Sphere(dice.Range(0.4f, 0.8f), kAsh, Place(at, {}, {1.4f, 0.3f, 1}), 7, 3);
            else if (i % kObsidianEvery == 4)
                ObsidianShards(b, p, at);
            break;
        }
    }
}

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
void Shore(MeshBuilder& b, const Palette& p, engine::Random& dice, float half, float outer) {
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
void IceFloes(MeshBuilder& b, const Palette& p, engine::Random& dice, float half, float outer) {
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

void Edge(MeshBuilder& b, const Palette& p, rw::MapType land, float half) {
    constexpr float kReach = 60.0f; // how far beyond the field the edge goes
    float outer = half + kReach;
    // The band where the field meets the edge: a shore, a rim of rock or a lip of ice.
    for (int side = 0; side < 4; ++side) {
        float yaw = 90.0f * static_cast<float>(side);
        glm::mat4 turn = Place({}, {0, yaw, 0});
        b.Box({2 * half + 6, 0.3f, 4.0f}, p.edgeRim, turn * Place({0, -0.1f, half + 1.5f}));
        b.Box({2 * outer, 0.1f, kReach}, p.edge, turn * Place({0, -0.6f, half + kReach * 0.5f + 3.0f}));
        b.Box({2 * half + 6, 0.32f, kFoamWidth}, Mix(p.edge, vec4(1), 0.6f), turn * Place({0, -0.1f, half + 3.5f}));
    }
    engine::Random dice(static_cast<uint64_t>(land) + 101);
    Shore(b, p, dice, half, outer);
    if (land == rw::MapType::Blue) IceFloes(b, p, dice, half, outer);
    for (int i = 0; i < 96; ++i) { // what stands along the edge, just outside the field
        float along = dice.Range(-outer * 0.8f, outer * 0.8f);
        float out = half + dice.Range(0.5f, 3.5f);
        float big = dice.Range(0.8f, 1.6f);
        int side = i % 4;
        glm::mat4 at = Place({}, {0, 90.0f * static_cast<float>(side), 0}) *
                       Place({along, 0, out}, {0, dice.Range(0.f, 360.f), 0}, vec3(big));
        switch (land) {
        case rw::MapType::Green:
            if (i % 2)
                Tree(b, p, {1.6f, 5.0f, 1.6f}, at);
            else
                Boulder(b, p, {1.8f, 1.2f, 1.6f}, at);
            break;
        case rw::MapType::Yellow:
            if (i % 3 == 0)
                Mesa(b, p, {5.0f, 5.0f, 4.0f}, at);
            else
                Dune(b, p, {6.0f, 1.8f, 3.0f}, at);
            break;
        case rw::MapType::Blue:
            if (i % 2)
                Pine(b, p, {1.8f, 5.5f, 1.8f}, at);
            else
                IceWall(b, p, {3.0f, 2.5f, 2.0f}, at);
            break;
        case rw::MapType::Purple:
            if (i % 2)
                Willow(b, p, {2.0f, 4.5f, 2.0f}, at);
            else
                Reeds(b, p, at);
            break;
        case rw::MapType::Red:
            if (i % 2)
                Spire(b, p, {2.0f, 5.0f, 2.0f}, at);
            else
                Boulder(b, p, {2.4f, 1.6f, 2.0f}, at);
            break;
        }
    }
}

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

void DressGround(engine::SceneObject& ground, rw::MapType land, float size) {
    const Palette& p = PaletteOf(land);
    MeshBuilder b;
    GroundGrid(b, p, land, size);
    GroundDetail(b, p, land, size);
    Paths(b, p, land, size);
    Show(ground, b.Build());
}

void DressEdge(engine::SceneObject& edge, rw::MapType land, float halfSize) {
    const Palette& p = PaletteOf(land);
    MeshBuilder b;
    Edge(b, p, land, halfSize);
    Show(edge, b.Build(), false, p.glowingEdge ? vec3(p.edge) * 0.6f : vec3(0.0f));
}

void DressPiece(engine::SceneObject& piece, rw::MapType land, std::string_view name, glm::vec3 size) {
    static std::map<std::string, engine::MeshPtr> cache;
    std::string key = std::string(engine::EnumName(land)) + "/" + std::string(name) + "/" + std::to_string(size.x) +
                      "x" + std::to_string(size.y) + "x" + std::to_string(size.z);
    auto found = cache.find(key);
    if (found == cache.end()) {
        auto maker = Makers().find(name);
        if (maker == Makers().end()) return;
        MeshBuilder b;
        maker->second(b, PaletteOf(land), size);
        found = cache.emplace(key, b.Build()).first;
    }
    vec3 glow = Glows(name) ? vec3(PaletteOf(land).accent) * 0.5f : vec3(0.0f);
    Show(piece, found->second, size.y > 0.5f, glow);
}

void DressPlaza(engine::SceneObject& plaza, float size) {
    MeshBuilder b;
    b.Plane({size * 3.0f, size * 3.0f}, Rgb(0x1c2147), Place({0, -0.5f, 0})); // the void round the plaza
    PlazaFloor(b, size);
    PlazaPillars(b, size);
    Show(plaza, b.Build());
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
    Show(portal, b.Build(), true, vec3(colour) * 0.35f);
}

} // namespace content::maps
