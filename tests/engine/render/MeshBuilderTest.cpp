// The kit's shapes: closed convex shapes face outward, and placed parts land where they are put.
#include "content/kit/MeshBuilder.h"

#include <gtest/gtest.h>

using content::MeshBuilder;
using content::Place;

namespace {

// Builds shapes with MeshBuilder and inspects the finished meshes: winding, bounds, vertex colours
// and triangle counts. Shapes are appended to a builder, each with an optional Place, and Build
// turns them into one mesh. No world or renderer is involved.
constexpr glm::vec4 kWhite{1.0f};

TEST(MeshBuilder, ConvexShapesWindEveryTriangleOutward) {
    struct Case {
        const char* name;
        engine::MeshPtr mesh;
    };
    const Case cases[] = {
        {"box", MeshBuilder().Box({1, 2, 3}, kWhite).Build()},
        {"rounded box", MeshBuilder().RoundedBox({1, 2, 1}, 0.2f, kWhite).Build()},
        {"sphere", MeshBuilder().Sphere(1.0f, kWhite).Build()},
        {"capsule", MeshBuilder().Capsule(0.5f, 2.0f, kWhite).Build()},
        {"cylinder", MeshBuilder().Cylinder(0.5f, 1.0f, kWhite).Build()},
        {"cone", MeshBuilder().Cone(0.5f, 1.0f, kWhite).Build()},
        {"hex prism", MeshBuilder().HexPrism(1.0f, 0.5f, kWhite).Build()},
        {"turned box", MeshBuilder().Box({1, 1, 1}, kWhite, Place({0, 0, 0}, {30, 40, 0}, {2, 1, 1})).Build()},
    };
    for (const Case& c : cases) {
        const engine::Mesh& m = *c.mesh;
        // An empty mesh would pass the winding loop without testing anything.
        ASSERT_GT(m.TriangleCount(), 0u) << c.name;
        glm::vec3 centre = m.GetBounds().Center();
        int inward = 0;
        // In a convex shape the centre of the bounds used here lies inside, so the line from it to
        // a triangle's middle points outward and the sign of the dot product tells the winding. A
        // hollow shape would break this reasoning. A triangle with no area has a zero cross
        // product and is not counted.
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                      d = m.positions[m.indices[i + 2]];
            // Front faces in the engine's left-handed view have their cross product pointing inward.
            glm::vec3 cross = glm::cross(b - a, d - a);
            if (glm::dot(cross, (a + b + d) / 3.0f - centre) > 0.0f) ++inward;
        }
        EXPECT_EQ(inward, 0) << c.name;
    }
}

TEST(MeshBuilder, PartsAppendIntoOneMeshAtTheirPlaces) {
    MeshBuilder builder;
    builder.Sphere(0.5f, {1, 0, 0, 1}, Place({0, 1, 0}));
    size_t afterHead = builder.TriangleCount();
    // The sphere reaches y = 1 + 0.5 and the box y = -1 - 0.5; the x scale of 2 widens the box's
    // half-width from 0.5 to 1. A box adds six faces of two triangles, hence the 12.
    builder.Box({1, 1, 1}, {0, 0, 1, 1}, Place({0, -1, 0}, {}, {2, 1, 1}));
    engine::MeshPtr mesh = builder.Build();
    EXPECT_EQ(mesh->TriangleCount(), afterHead + 12);
    EXPECT_NEAR(mesh->GetBounds().max.y, 1.5f, 1e-4f);
    EXPECT_NEAR(mesh->GetBounds().min.y, -1.5f, 1e-4f);
    EXPECT_NEAR(mesh->GetBounds().max.x, 1.0f, 1e-4f);
    EXPECT_EQ(mesh->colors.front(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(mesh->colors.back(), glm::vec4(0, 0, 1, 1));
    // Build leaves the builder empty.
    EXPECT_EQ(builder.TriangleCount(), 0u);
}

TEST(MeshBuilder, AnOrdinaryFigureStaysNearItsTriangleBudget) {
    engine::MeshPtr figure = MeshBuilder()
                                 .Capsule(0.35f, 1.0f, kWhite, Place({0, 0.6f, 0}))
                                 .Sphere(0.45f, kWhite, Place({0, 1.4f, 0}))
                                 .Cone(0.3f, 0.4f, kWhite, Place({0, 1.9f, 0}))
                                 .Build();
    // No detail settings are passed, so finer defaults in any of the three shapes count against
    // this limit.
    EXPECT_LT(figure->TriangleCount(), 360u);
}

} // namespace
