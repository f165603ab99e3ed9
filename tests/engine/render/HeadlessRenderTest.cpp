// Drawing for real in an off-screen GL context: the 3D view against its clear colour, the overlay's
// clipping, and a camera drawing into a render texture that a page shows.
#include "content/kit/MeshBuilder.h"
#include "engine/platform/DesktopApp.h"
#include "engine/platform/Host.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 100;

struct HeadlessRender : ::testing::Test {
    static inline std::unique_ptr<DesktopApp> app;
    Host host;
    std::unique_ptr<World> world;
    Camera* camera = nullptr;

    static void SetUpTestSuite() { app = DesktopApp::OpenHeadless(kWidth, kHeight); }
    static void TearDownTestSuite() { app.reset(); }

    void SetUp() override {
        if (!app) GTEST_SKIP() << "no off-screen GL ES 3 context on this machine";
        world = std::make_unique<World>(host);
        world->RegisterScene("S", [](Scene&) {});
        world->LoadSceneNow("S");
        world->Get<Screen>().SetSize(kWidth, kHeight);
        SceneObject& eye = world->CreateObject("camera");
        eye.SetPosition({0, 0, -6});
        camera = &eye.AddComponent<Camera>();
        camera->clearColor = {0.2f, 0.4f, 0.6f, 1.0f};
    }

    Image Shot() { return app->Screenshot(*world, kWidth, kHeight); }

    static glm::ivec3 At(const Image& image, int x, int y) {
        glm::u8vec4 p = image.At(x, y);
        return {p.r, p.g, p.b};
    }
};

TEST_F(HeadlessRender, BoxShowsItsColourAgainstTheClearColour) {
    SceneObject& box = world->CreateObject("box");
    box.AddComponent<MeshRenderer>(content::MeshBuilder().Box(glm::vec3(2.0f), {1, 0, 0, 1}).Build(),
                                   Material({1, 1, 1, 1}));
    box.SetEulerAngles({20, 30, 0});
    world->Step(1.0f / 60);
    Image image = Shot();
    ASSERT_EQ(image.Width(), kWidth);
    glm::ivec3 middle = At(image, kWidth / 2, kHeight / 2);
    EXPECT_GT(middle.r, 120);
    EXPECT_LT(middle.g, 60);
    EXPECT_LT(middle.b, 60);
    glm::ivec3 corner = At(image, 1, 1);
    EXPECT_NEAR(corner.r, 51, 2);
    EXPECT_NEAR(corner.g, 102, 2);
    EXPECT_NEAR(corner.b, 153, 2);
    EXPECT_EQ(world->Get<RenderSystem>().LastStats().instances, 1);
}

TEST_F(HeadlessRender, BoxToTheRightOfTheCameraAppearsOnTheRight) {
    SceneObject& box = world->CreateObject("box");
    box.AddComponent<MeshRenderer>(content::MeshBuilder().Box(glm::vec3(1.0f), {0, 1, 0, 1}).Build(), Material());
    box.SetPosition({1.5f, 0, 0});
    Image image = Shot();
    glm::vec3 expected = camera->WorldToScreenPoint(box.Position());
    EXPECT_GT(expected.x, kWidth / 2);
    EXPECT_GT(At(image, int(expected.x), int(expected.y)).g, 120);
    EXPECT_LT(At(image, kWidth - int(expected.x), int(expected.y)).g, 110); // the mirrored spot is clear
}

TEST_F(HeadlessRender, InstancesOfOneMeshShareADrawCallAndUnseenOnesAreCulled) {
    engine::MeshPtr cube = content::MeshBuilder().Box(glm::vec3(0.2f), {1, 1, 1, 1}).Build();
    constexpr int kSeen = 40;
    constexpr int kBehind = 5;
    for (int i = 0; i < kSeen + kBehind; ++i) {
        SceneObject& o = world->CreateObject("cube");
        o.SetPosition(i < kSeen ? glm::vec3((i % 8) * 0.3f - 1.0f, (i / 8) * 0.3f - 0.6f, 0.0f)
                                : glm::vec3(0.0f, 0.0f, -20.0f));
        o.AddComponent<MeshRenderer>(cube, Material({0.3f, 0.9f, 0.3f, 1}));
    }
    Shot();
    const RenderStats& stats = world->Get<RenderSystem>().LastStats();
    EXPECT_EQ(stats.instances, kSeen);
    EXPECT_EQ(stats.culled, kBehind);
    EXPECT_EQ(stats.drawCalls, 1);
}

// Solid surfaces are drawn by a program that never cuts pixels away (a software rasteriser then tests
// depth before shading); one that dissolves still loses its pixels, and its solid twin stays whole.
TEST_F(HeadlessRender, ADissolvingBoxIsCutAwayWhileItsSolidTwinStaysWhole) {
    engine::MeshPtr cube = content::MeshBuilder().Box(glm::vec3(1.2f), {1, 0, 0, 1}).Build();
    auto place = [&](float x, float dissolve) {
        SceneObject& box = world->CreateObject("box");
        box.SetPosition({x, 0, 0});
        Material material({1, 1, 1, 1});
        material.SetFloat(Material::kDissolve, dissolve);
        box.AddComponent<MeshRenderer>(cube, material);
        return camera->WorldToScreenPoint(box.Position());
    };
    glm::vec3 solid = place(-0.8f, 0.0f);
    glm::vec3 dissolving = place(0.8f, 0.7f);
    Image image = Shot();
    auto clearPixels = [&](glm::vec3 centre) {
        int clear = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                if (At(image, int(centre.x) + dx, int(centre.y) + dy).b > 120) ++clear;
        return clear;
    };
    EXPECT_EQ(clearPixels(solid), 0);
    EXPECT_GT(clearPixels(dissolving), 10);
}

// Figure parts and props each have a mesh of their own: small ones are drawn together in one call,
// each still with its own place, tint and glow, and of two surfaces in one place the one enabled
// first shows, as it did when each mesh had its own call.
TEST_F(HeadlessRender, SmallMeshesOfTheirOwnShareOneDrawAndKeepTheirLook) {
    struct Part {
        glm::vec3 at;
        glm::vec4 tint;
        glm::vec3 glow;
    };
    const Part parts[] = {{{-1.2f, 1.0f, 0}, {1, 0, 0, 1}, {0, 0, 0}},
                          {{1.2f, 1.0f, 0}, {0, 0, 1, 1}, {0, 0, 0}},
                          {{0, -1.5f, 0}, {0, 0, 0, 1}, {0, 1, 0}},
                          {{0, -1.5f, 0}, {1, 1, 1, 1}, {0, 0, 0}}}; // hidden by the one before it
    for (const Part& part : parts) {
        SceneObject& o = world->CreateObject("part");
        o.SetPosition(part.at);
        Material material(part.tint);
        material.SetColor(Material::kEmission, glm::vec4(part.glow, 1.0f));
        o.AddComponent<MeshRenderer>(content::MeshBuilder().Box(glm::vec3(0.8f), {1, 1, 1, 1}).Build(), material);
    }
    Image image = Shot();
    const RenderStats& stats = world->Get<RenderSystem>().LastStats();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.instances, 4);
    auto seen = [&](int part) {
        glm::vec3 p = camera->WorldToScreenPoint(parts[part].at);
        return At(image, int(p.x), int(p.y));
    };
    EXPECT_GT(seen(0).r, 100);
    EXPECT_LT(seen(0).b, 40);
    EXPECT_GT(seen(1).b, 100);
    EXPECT_LT(seen(1).r, 40);
    EXPECT_GT(seen(2).g, 200);
    EXPECT_LT(seen(2).r, 100) << "the white box in the same place stays behind the glowing one";
}

// Effects are drawn back to front; neighbours in that order that blend alike share one draw, and the
// nearest still lands on top.
TEST_F(HeadlessRender, NeighbouringEffectsThatBlendAlikeShareADrawAndKeepTheirOrder) {
    struct Beam {
        float depth;
        BlendMode blend;
        glm::vec4 colour;
    };
    const Beam beams[] = {{2.0f, BlendMode::Additive, {0.2f, 0, 0, 1}},
                          {1.5f, BlendMode::Additive, {0, 0.2f, 0, 1}},
                          {1.0f, BlendMode::Transparent, {1, 1, 1, 1}}};
    for (const Beam& beam : beams) {
        SceneObject& o = world->CreateObject("beam");
        auto& line = o.AddComponent<LineRenderer>();
        line.positions = {{-2.0f, 0.0f, beam.depth}, {2.0f, 0.0f, beam.depth}};
        line.SetWidth(1.0f);
        line.SetColor(beam.colour);
        line.blend = beam.blend;
    }
    Image image = Shot();
    EXPECT_EQ(world->Get<RenderSystem>().LastStats().drawCalls, 2);
    glm::ivec3 middle = At(image, kWidth / 2, kHeight / 2);
    EXPECT_GT(middle.r, 240); // the near white beam covers the glowing two behind it
    EXPECT_GT(middle.g, 240);
}

// A see-through veil hung in the air over a figure (a rain's cloud) tints the ground seen through
// it, but not the figure standing there, when it is marked as a ground veil; unmarked, it pales both.
TEST_F(HeadlessRender, AGroundVeilTintsTheGroundButNotAFigureUnderIt) {
    SceneObject& eye = camera->Owner();
    eye.SetPosition({0, 6, -6});
    eye.SetEulerAngles({45, 0, 0});
    auto solid = [&](const char* name, glm::vec3 at, glm::vec3 size, glm::vec4 colour) {
        SceneObject& o = world->CreateObject(name);
        o.SetPosition(at);
        o.AddComponent<MeshRenderer>(content::MeshBuilder().Box(size, colour).Build(), Material());
    };
    solid("ground", {0, -0.1f, 0}, {20, 0.2f, 20}, {0.3f, 0.3f, 0.3f, 1});
    solid("figure", {0, 0.75f, 0}, {1, 1.5f, 1}, {0.9f, 0.1f, 0.1f, 1});
    const glm::vec3 figure = camera->WorldToScreenPoint({0, 0.75f, 0});
    const glm::vec3 ground = camera->WorldToScreenPoint({1.5f, 0, 0});
    auto seen = [&](const Image& image) {
        return std::pair{At(image, int(figure.x), int(figure.y)), At(image, int(ground.x), int(ground.y))};
    };
    const auto bare = seen(Shot());

    SceneObject& veil = world->CreateObject("veil");
    veil.SetPosition({0, 3, -2.57f}); // on the way from the eye to the figure
    Material see({1, 1, 1, 0.45f});
    see.SetBlend(BlendMode::Transparent);
    auto& cloud = veil.AddComponent<MeshRenderer>(content::MeshBuilder().Box({4, 0.1f, 4}, {1, 1, 1, 1}).Build(), see);
    const auto plain = seen(Shot());
    EXPECT_GT(plain.first.g, bare.first.g + 30) << "an ordinary veil pales the figure";

    cloud.material.SetFloat(Material::kGroundVeil, 1.0f);
    const auto veiled = seen(Shot());
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(veiled.first[c], bare.first[c], 3) << "the figure keeps its colours";
    EXPECT_GT(veiled.second.g, bare.second.g + 30) << "the ground under the veil still shows it";
}

TEST_F(HeadlessRender, OverlayQuadIsClippedByItsClipRect) {
    world->Get<RenderSystem>().AddOverlaySource([](DrawList2D& list) {
        Quad2D quad;
        quad.corners = {glm::vec2(0, 0), glm::vec2(kWidth, 0), glm::vec2(kWidth, kHeight), glm::vec2(0, kHeight)};
        quad.colour = {1, 1, 0, 1};
        quad.clip = {10, 20, 30, 50};
        list.Add(quad);
    });
    Image image = Shot();
    EXPECT_EQ(At(image, 15, 25), glm::ivec3(255, 255, 0));
    EXPECT_EQ(At(image, 29, 49), glm::ivec3(255, 255, 0));
    EXPECT_NE(At(image, 31, 25), glm::ivec3(255, 255, 0));
    EXPECT_NE(At(image, 15, 51), glm::ivec3(255, 255, 0));
    EXPECT_NE(At(image, 5, 5), glm::ivec3(255, 255, 0));
}

TEST_F(HeadlessRender, InterfaceCanvasDrawsOverTheView) {
    SceneObject& canvas = world->CreateObject("Canvas");
    canvas.AddComponent<ui::RectTransform>();
    canvas.AddComponent<ui::Canvas>();
    SceneObject& panel = world->CreateObject("Panel", &canvas);
    auto& rect = panel.AddComponent<ui::RectTransform>();
    rect.SetAnchors({0.0f, 0.5f}, {1.0f, 1.0f}); // the top half
    rect.sizeDelta = glm::vec2(0.0f);
    panel.AddComponent<ui::Image>().color = {1, 0, 1, 1};
    world->Step(1.0f / 60);
    Image image = Shot();
    EXPECT_EQ(At(image, kWidth / 2, kHeight / 4), glm::ivec3(255, 0, 255));
    EXPECT_NEAR(At(image, kWidth / 2, kHeight * 3 / 4).b, 153, 2);
}

TEST_F(HeadlessRender, RenderTextureCameraFeedsAnOverlayQuad) {
    // A model on its own layer, seen only by a camera that draws into a texture.
    constexpr int kPreviewLayer = 5;
    SceneObject& model = world->CreateObject("model");
    model.layer = kPreviewLayer;
    model.SetPosition({100, 0, 0});
    model.AddComponent<MeshRenderer>(content::MeshBuilder().Box(glm::vec3(4.0f), {0, 0, 1, 1}).Build(), Material());
    camera->cullingMask = ~(1u << kPreviewLayer);
    SceneObject& previewEye = world->CreateObject("preview");
    previewEye.SetPosition({100, 0, -5});
    auto& preview = previewEye.AddComponent<Camera>();
    preview.cullingMask = 1u << kPreviewLayer;
    preview.targetTexture = std::make_shared<RenderTexture>(32, 32);
    int id = preview.targetTexture->Id();
    world->Get<RenderSystem>().AddOverlaySource([id](DrawList2D& list) {
        Quad2D quad;
        quad.corners = {glm::vec2(0, 0), glm::vec2(30, 0), glm::vec2(30, 30), glm::vec2(0, 30)};
        quad.texture.renderTexture = id;
        list.Add(quad);
    });
    EXPECT_EQ(Camera::Main(), camera);
    Image image = Shot();
    glm::ivec3 inside = At(image, 15, 15);
    EXPECT_GT(inside.b, 120);
    EXPECT_LT(inside.r, 60);
    EXPECT_NEAR(At(image, 45, 70).b, 153, 2); // the main view does not see the model
}

} // namespace
