// The boss: the biped's parts plus its extra sockets, and the biped's clips at the boss's heft.
#include "content/kit/rigs/BossRig.h"

#include "engine/scene/World.h"

namespace rw {

// Builds a biped first, then adds a left-hand and a back socket to its finished part list; the
// clips are the biped's, keyed to the boss's body proportions.
Rig bossRig(engine::SceneObject& figure, const BossProportions& p, const PartDresser& dress) {
    Rig rig = bipedRig(figure, p.body, dress);
    auto addSocket = [&](const char* parentName, const char* name, glm::vec3 pivot) {
        engine::SceneObject* parent = rig.Part(parentName);
        // Without its parent part the socket is left out.
        if (!parent) return;
        engine::SceneObject& socket = engine::World::Current().CreateObject(name, parent);
        socket.SetLocalPosition(pivot);
        RigPart part{name, PartKind::Socket, glm::vec3(0.0f)};
        if (dress) dress(socket, part);
        // `part` is moved away here, so dressing has to come before.
        rig.parts.emplace_back(&socket, std::move(part));
    };
    addSocket("HandL", "WeaponL", {0, 0, p.body.handSize * 0.3f});
    addSocket("Torso", "Back", {0, p.body.torsoHeight * 0.6f, -p.body.torsoDepth * 0.5f});
    return rig;
}

FigureClips bossClips(const BossProportions& p, const FigureEvents& events) {
    return bipedClips(p.body, events);
}

} // namespace rw
