// The engine's own showcase: toy figures fighting on a patch of meadow, with a themed popup over
// them. It shows the shapes kit, the rigs and their clips, the renderer's light and shadows, and the
// interface theme together.
#include "content/kit/MeshBuilder.h"
#include "content/kit/rigs/BipedRig.h"
#include "content/ui/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "playtest/gallery/Gallery.h"

#include <glm/gtc/matrix_transform.hpp>

namespace playtest {

namespace {

using engine::SceneObject;

// One figure's colours: skin goes to the head and hands, body to the torso, limbs to the arms and
// legs.
struct Look {
    glm::vec4 skin, body, limbs;
};

// Called back by bipedRig for the rig's parts. The mesh is offset by p.center within the part and
// carries the colours itself, which is why the material is plain white.
void Dress(SceneObject& part, const rw::RigPart& p, const Look& look) {
    content::MeshBuilder mesh;
    glm::mat4 at = glm::translate(glm::mat4(1.0f), p.center);
    switch (p.kind) {
    case rw::PartKind::Head:
        mesh.Sphere(p.size.x * 0.5f, look.skin, at);
        break;
    case rw::PartKind::Torso:
        mesh.RoundedBox(p.size, p.size.x * 0.2f, look.body, at);
        break;
    case rw::PartKind::Arm:
    case rw::PartKind::Leg:
        mesh.RoundedBox(p.size, p.size.x * 0.4f, look.limbs, at);
        break;
    case rw::PartKind::Hand:
        mesh.Sphere(p.size.x * 0.5f, look.skin, at);
        break;
    // A kind with no shape here returns before AddComponent, so its part gets no renderer.
    default:
        return;
    }
    part.AddComponent<engine::MeshRenderer>(mesh.Build(), engine::Material(glm::vec4(1.0f)));
}

void Figure(engine::World& world, glm::vec3 at, float yaw, const Look& look, const char* state, float phase) {
    SceneObject& figure = world.CreateObject("Figure");
    figure.SetPosition(at);
    figure.SetEulerAngles({0, yaw, 0});
    rw::bipedRig(figure, {}, [&](SceneObject& part, const rw::RigPart& p) { Dress(part, p, look); });
    auto& animator = figure.AddComponent<engine::Animator>(rw::figureController(rw::bipedClips()));
    animator.SetFloat("Speed", 2.0f);
    animator.Play(state, phase);
    // Dress adds the renderers while bipedRig runs, so this loop finds them only once the rig is
    // built.
    for (auto* r : figure.GetComponentsInChildren<engine::MeshRenderer>())
        r->blobShadow = true;
}

void BuildShowcase(Driver& driver);

void Showcase(Driver& driver) {
    // The engine alone, in a scene of its own: the game's boot screen stays out of the picture.
    engine::World& world = driver.World();
    // The builder holds a reference to driver and runs on the load below, so driver must still be
    // alive then.
    world.RegisterScene("SHOWCASE", [&driver](engine::Scene&) { BuildShowcase(driver); });
    world.LoadSceneNow("SHOWCASE");
    // The poses in the picture depend on this time as well as on each figure's phase.
    driver.RunFor(0.8f);
}

void BuildShowcase(Driver& driver) {
    engine::World& world = driver.World();
    SceneObject& camera = world.CreateObject("Camera");
    camera.SetPosition({-9, 13, -9});
    camera.LookAt({0, 0.5f, 0});
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.fieldOfView = 40.0f;

    SceneObject& ground = world.CreateObject("Ground");
    content::MeshBuilder meadow;
    meadow.Disc(9.0f, {0.45f, 0.72f, 0.33f, 1});
    // Half of the 0.6 height is 0.3, so a centre at -0.31 puts the top at -0.01, just under the
    // disc; level with it, the two faces would flicker. The larger radius leaves a rim of 0.2.
    meadow.Cylinder(9.2f, 0.6f, {0.55f, 0.42f, 0.28f, 1}, glm::translate(glm::mat4(1.0f), glm::vec3(0, -0.31f, 0)));
    ground.AddComponent<engine::MeshRenderer>(meadow.Build(), engine::Material(glm::vec4(1.0f)));

    const Look heroes[] = {{{1, 0.82f, 0.66f, 1}, {0.2f, 0.55f, 1, 1}, {0.15f, 0.3f, 0.7f, 1}},
                           {{1, 0.8f, 0.6f, 1}, {1, 0.35f, 0.25f, 1}, {0.6f, 0.15f, 0.1f, 1}},
                           {{0.95f, 0.78f, 0.6f, 1}, {1, 0.8f, 0.15f, 1}, {0.55f, 0.4f, 0.1f, 1}}};
    const Look enemy{{0.45f, 0.6f, 0.35f, 1}, {0.3f, 0.25f, 0.35f, 1}, {0.22f, 0.2f, 0.26f, 1}};
    for (int i = 0; i < 3; ++i)
        Figure(world, {-1.5f + 1.5f * i, 0, -1.0f}, 20.0f, heroes[i], "Attack", 0.2f * i);
    // Yaw 200 turns the enemies half round from the heroes' 20. The i % 2 staggers them in depth:
    // z runs 2.5, 3.5, 2.5, 3.5, 2.5 while x goes from -3 to 3.
    for (int i = 0; i < 5; ++i)
        Figure(world, {-3.0f + 1.5f * i, 0, 2.5f + (i % 2)}, 200.0f, enemy, "Movement", 0.15f * i);

    auto& overlay = rw::kit::canvas("Overlay");
    auto popup = rw::kit::popup(overlay, "LevelUp", "LEVEL UP!", {2100, 1500});
    popup.dim.color.a = 0.35f;
    popup.body.anchoredPosition = {0, -1200};
    auto& hint = rw::kit::label(popup.content, "Hint", "Pick a card: a hero, a skill or an upgrade");
    // Scales the size the kit gave the label, so a change there carries through.
    hint.fontSize *= 1.4f;
}

} // namespace

void RegisterEngineShots(Gallery& gallery) {
    gallery.Add({"engine-showcase", Showcase, {}});
}

} // namespace playtest
