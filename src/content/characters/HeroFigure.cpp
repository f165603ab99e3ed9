// The shared hero figure, its skins and second costumes, and the pool entries of a kind's forms.
#include "content/characters/HeroFigure.h"

#include "characters/base/CharacterRenderer.h"
#include "characters/heroes/PlayerVariables.h"
#include "content/characters/CharacterParts.h"
#include "content/characters/CharacterTuning.h"
#include "content/characters/HeroPieces.h"
#include "engine/data/Reflect.h"
#include "engine/scene/World.h"

namespace rw {

namespace {
// Builds a hero in steps that must run in order. heroFigure makes an inactive root with its rig,
// animator, agent, data holder and body renderer, and returns pointers into it; the caller then
// adds strike points, head pieces and skins, and finishHeroFigure closes the figure by reading the
// first skin. A costume hangs its tunic and sleeves on rig parts found by name and returns them as
// a skin's parts. addHeroPoolEntries runs a kind's builder twice, for the small and the big form.
constexpr int kHeroAvoidancePriority = 40; // heroes hold their ground against enemies
constexpr float kFootHalfWidth = 0.45f;    // metres
constexpr float kFootHalfDepth = 0.4f;
constexpr glm::vec3 kStrikePoint{0.0f, 0.7f, 0.9f};
// Local to the figure's root, so the root's scale moves it: at a scale of 1.35 the hand sits at
// (0.135, 1.215, 0.675).
constexpr glm::vec3 kHandPoint{0.1f, 0.9f, 0.5f};
constexpr int32_t kSmallHeroes = 3; // three of a kind merge, so at least three wait
constexpr int32_t kBigHeroes = 1;
constexpr float kTunicOver = 1.08f;  // the tunic stands just outside the torso it covers
constexpr float kSleeveOver = 1.2f;  // sleeves just outside the arm
constexpr float kSleeveShare = 0.6f; // of the arm, from the shoulder down

// Scales the colour but leaves alpha alone, and nothing is clamped. A tunic of (0.72, 0.88, 1.0)
// by 0.7 gives a hem of (0.504, 0.616, 0.7); the cape's clasp uses 1.2, which can pass 1.
glm::vec4 Shade(glm::vec4 colour, float by) {
    return {glm::vec3(colour) * by, colour.a};
}

// The tunic's origin is the middle of the torso, half its height up, so whatever hangs on it
// measures up and down from there. The hem is centred at -0.44 of the height and is 0.14 tall, so
// its lower edge at -0.51 meets the tunic's own.
engine::SceneObject& Tunic(engine::SceneObject& torso, const BipedProportions& body, glm::vec4 colour) {
    engine::SceneObject& tunic =
        figurePiece(torso, "Tunic", {0.0f, body.torsoHeight * 0.5f, 0.0f},
                    {body.torsoWidth * kTunicOver, body.torsoHeight * 1.02f, body.torsoDepth * kTunicOver}, colour,
                    PieceShape::Block);
    // A darker hem along the bottom reads as cloth, not paint.
    figurePiece(tunic, "Hem", {0.0f, -body.torsoHeight * 0.44f, 0.0f},
                {body.torsoWidth * kTunicOver * 1.04f, body.torsoHeight * 0.14f, body.torsoDepth * kTunicOver * 1.06f},
                Shade(colour, 0.7f), PieceShape::Block);
    return tunic;
}

// The stick is centred half its length below the arm's origin, so its top stays at the shoulder.
// An arm of 0.38 gets a sleeve of 0.228 centred at -0.114.
engine::SceneObject& Sleeve(engine::SceneObject& arm, const BipedProportions& body, glm::vec4 colour) {
    const float length = body.armLength * kSleeveShare;
    return figurePiece(arm, "Sleeve", {0.0f, -length * 0.5f, 0.0f},
                       {body.armThickness * kSleeveOver, length, body.armThickness * kSleeveOver}, colour,
                       PieceShape::Stick);
}

// The piece on the tunic: each kind sits where a player sees it from the battle camera.
engine::SceneObject& Piece(engine::SceneObject& tunic, const BipedProportions& body, const Costume& costume) {
    // Width and depth are the tunic's, height is the bare torso's. The cloth's front and back
    // therefore lie at plus and minus half of `d`, and the offsets below are chosen against those
    // faces.
    const float w = body.torsoWidth * kTunicOver, h = body.torsoHeight, d = body.torsoDepth * kTunicOver;
    const glm::vec4 colour = costume.piece;
    switch (costume.kind) {
    case CostumePiece::Cape: {
        // Runs from 0.625 of the height above the tunic's middle to 0.825 below it, well past the
        // hem at 0.51.
        engine::SceneObject& cape = figurePiece(tunic, "Cape", {0.0f, -h * 0.1f, -d * 0.56f},
                                                {w * 1.05f, h * 1.45f, 0.08f}, colour, PieceShape::Block);
        cape.SetLocalEulerAngles({-8.0f, 0.0f, 0.0f}); // it hangs away from the legs
        figurePiece(tunic, "Clasp", {0.0f, h * 0.42f, d * 0.5f}, glm::vec3(0.14f), Shade(colour, 1.2f),
                    PieceShape::Ball);
        return cape;
    }
    case CostumePiece::Scarf: {
        engine::SceneObject& scarf = figurePiece(tunic, "Scarf", {0.0f, h * 0.45f, 0.0f},
                                                 {w * 1.1f, h * 0.2f, d * 1.2f}, colour, PieceShape::Block);
        // A child of the scarf, so its offset starts at the neck: -0.6 of the depth is exactly the
        // scarf's back face, where the end hangs down.
        figurePiece(scarf, "ScarfEnd", {w * 0.28f, -h * 0.3f, -d * 0.6f}, {w * 0.22f, h * 0.55f, 0.07f}, colour,
                    PieceShape::Block);
        return scarf;
    }
    case CostumePiece::Pack: {
        // Reaches from 0.47 to 0.97 of the depth behind the middle, so its front sinks a little
        // into the tunic's back at 0.5 and leaves no gap.
        engine::SceneObject& pack = figurePiece(tunic, "Pack", {0.0f, 0.0f, -d * 0.72f},
                                                {w * 0.72f, h * 0.8f, d * 0.5f}, colour, PieceShape::Block);
        figurePiece(pack, "Flap", {0.0f, h * 0.32f, 0.0f}, {w * 0.76f, h * 0.18f, d * 0.56f}, Shade(colour, 0.75f),
                    PieceShape::Block);
        return pack;
    }
    case CostumePiece::Sash: {
        engine::SceneObject& sash = figurePiece(tunic, "Sash", {0.0f, 0.0f, 0.0f}, {w * 0.22f, h * 1.25f, d * 1.08f},
                                                colour, PieceShape::Block);
        sash.SetLocalEulerAngles({0.0f, 0.0f, 38.0f}); // from the shoulder across to the hip
        return sash;
    }
    case CostumePiece::Pauldrons: {
        // An empty holder, so that the pair can be returned as one object like the other pieces.
        engine::SceneObject& pauldrons = engine::World::Current().CreateObject("Pauldrons", &tunic);
        for (float side : {-1.0f, 1.0f})
            figurePiece(pauldrons, "Pauldron", {side * w * 0.52f, h * 0.42f, 0.0f}, {0.34f, 0.22f, 0.36f}, colour,
                        PieceShape::Ball);
        return pauldrons;
    }
    case CostumePiece::Belt:
        break;
    }
    // The belt is built after the switch so that every path returns an object; a kind without a
    // case of its own would end up here too.
    engine::SceneObject& belt = figurePiece(tunic, "Belt", {0.0f, -h * 0.22f, 0.0f}, {w * 1.06f, h * 0.16f, d * 1.08f},
                                            colour, PieceShape::Block);
    figurePiece(belt, "Buckle", {0.0f, 0.0f, d * 0.55f}, {0.16f, 0.12f, 0.05f}, {1.0f, 0.8f, 0.2f, 1.0f},
                PieceShape::Block);
    return belt;
}

} // namespace

// Needs `root` to be set, so it is for figures that came from heroFigure. The result is never a
// copy: pieces added to it hang on the figure itself.
engine::SceneObject& HeroFigure::Holder() const {
    engine::SceneObject* weapon = rig.Part("Weapon");
    return weapon ? *weapon : *root;
}

HeroFigure heroFigure(engine::SceneObject& parent, const HeroFigureOrder& order, const PlayeerSettings& settings) {
    engine::World& world = engine::World::Current();
    // Names both the root and the body material, "Mushroom" becoming "MushroomBig". Only the name
    // is derived here: the caller must already have put the matching kind in the order.
    const std::string name = order.look.name + (order.big ? "Big" : "");
    HeroFigure f;
    f.root = &world.CreateObject(name, &parent);
    engine::SceneObject& figure = *f.root;
    // Switched off before any component is added, so the rest of the template is put together on
    // an inactive object.
    figure.SetActive(false);
    // The scale sits on the root alone and carries to everything below it, so sizes in the order
    // stay those of the small form.
    if (order.big) figure.SetLocalScale(order.bigScale);
    f.rig = bipedRig(figure, order.body, figureDresser(order.look));
    auto& animator = characterAnimator(figure, bipedClips(order.body, order.events));
    auto& agent = characterAgent(figure, order.agentRadius, kHeroAvoidancePriority);
    auto& variables = figure.AddComponent<PlayerVariables>();
    variables.ObjectType = order.kind;
    variables.PlayerSettings = settings;
    variables.Animator = animator;
    variables.NavigationAgent = agent;
    auto& renderer = figure.AddComponent<CharacterRenderer>();
    renderer.material = bodyMaterial(name);
    variables.MeshRenderer = renderer;
    variables.HitColor = heroHitFlashMaterial();
    footprint(figure, variables, kFootHalfWidth, kFootHalfDepth);
    heroEffects(variables, figure);
    heroBars(variables, figure);
    f.variables = &variables;
    f.renderer = &renderer;
    // Null if the rig has no such part; builders that put a cap or a face on the head dereference
    // it directly.
    f.head = f.rig.Part("Head");
    return f;
}

// Appends to the list, so each call gives the hero one more point.
void heroStrikePoint(HeroFigure& figure) {
    figure.variables->AttackPositions.emplace_back(attackPoint(*figure.root, kStrikePoint));
}

engine::SceneObject& heroHand(HeroFigure& figure) {
    engine::SceneObject& hand = engine::World::Current().CreateObject("Hand", figure.root);
    hand.SetLocalPosition(kHandPoint);
    return hand;
}

// Every skin shares the figure's one body renderer and differs in its parts and ultimate effect.
// The returned reference points into the list, so don't hold it across another call, which may
// move the elements.
CharacterSkins& addHeroSkin(HeroFigure& figure, std::vector<engine::Ref<engine::SceneObject>> parts,
                            CharacterEffect* ulti) {
    auto& skins = figure.variables->CharacterSkins;
    CharacterSkins skin;
    skin.Skin = std::move(parts);
    skin.MeshRenderer = *figure.renderer;
    skin.UltiParticle = ulti;
    // Read before the push below, while the list is still empty for the first skin; after it, no
    // skin would be selected.
    skin.Selected = skins.empty();
    skins.push_back(std::move(skin));
    return skins.back();
}

// Needs at least one skin, because front() of an empty list is undefined. Call it last, when all
// pieces exist.
void finishHeroFigure(HeroFigure& figure) {
    figure.variables->UltiParticle = figure.variables->CharacterSkins.front().UltiParticle;
    bodyLook(*figure.root, *figure.renderer, biped::kTorso, heroHitFlashMaterial());
}

// The rig must have a "Torso"; a missing arm just goes without its sleeve. With both arms the list
// holds three objects: the tunic and two sleeves.
std::vector<engine::Ref<engine::SceneObject>> heroCostume(HeroFigure& figure, const BipedProportions& body,
                                                          const Costume& costume) {
    engine::SceneObject& tunic = Tunic(*figure.rig.Part("Torso"), body, costume.tunic);
    // The result is dropped because the piece is a child of the tunic and is shown and hidden with
    // it.
    Piece(tunic, body, costume);
    std::vector<engine::Ref<engine::SceneObject>> parts{tunic};
    for (const char* arm : {"ArmL", "ArmR"})
        if (engine::SceneObject* part = figure.rig.Part(arm)) parts.emplace_back(Sleeve(*part, body, costume.tunic));
    // The sleeves hang on the arms, not on the tunic, so each object in the list has to be
    // switched off by itself.
    for (auto& part : parts)
        part->SetActive(false);
    return parts;
}

void addHeroPoolEntries(std::vector<ObjectPool::Pool>& entries, ObjectType kind, const CharacterTuning& tuning,
                        engine::SceneObject& templates, const HeroBuild& build) {
    const std::string name(engine::EnumName(kind));
    // The big kind is found by name, Mushroom leading to MushroomBig. A kind passed in must have
    // such a partner in the enum, since the result is dereferenced unchecked.
    const ObjectType big = *engine::EnumFromName<ObjectType>(name + "Big");
    // Both forms look up their tuning with at(), so the table needs an entry under the plain name
    // and one under the name with "Big".
    entries.push_back({kind, build(templates, false, tuning.heroes.at(name)), kSmallHeroes, 0});
    entries.push_back({big, build(templates, true, tuning.heroes.at(name + "Big")), kBigHeroes, 0});
}

} // namespace rw
