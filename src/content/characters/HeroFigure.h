// The figure every hero template is built on: its rig dressed in the kind's look, the clips with
// the kind's events, the navigation agent, the data holder, the body renderer, footprint, standard
// effects and bars; the hand where a prepared shot waits; its skins; and the costume that sets a
// hero's second skin apart at a glance: a tunic and sleeves of another colour with a piece of its own.
#pragma once
#include "characters/heroes/CharacterSkins.h"
#include "content/characters/FigureLook.h"
#include "content/kit/rigs/BipedRig.h"
#include "core/pool/ObjectPool.h"
#include "core/tuning/PlayeerSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace rw {

class PlayerVariables;
struct CharacterTuning;

inline constexpr float kHeroBigScale = 1.35f; // the merged form stands a head taller
inline constexpr float kHeroAgentRadius = 0.45f;
inline constexpr glm::vec4 kHeroSkinTone{1.0f, 0.84f, 0.7f, 1.0f}; // faces and hands of every hero kind

struct HeroFigure {
    engine::SceneObject* root = nullptr;
    Rig rig;
    PlayerVariables* variables = nullptr;
    CharacterRenderer* renderer = nullptr;
    engine::SceneObject* head = nullptr;

    // What the right hand holds things by: the weapon socket, or the figure itself.
    engine::SceneObject& Holder() const;
};

struct HeroFigureOrder {
    FigureLook look; // its name is the small form's
    BipedProportions body;
    FigureEvents events;
    ObjectType kind; // the pool kind of the form built
    bool big = false;
    float bigScale = kHeroBigScale;
    float agentRadius = kHeroAgentRadius;
};

HeroFigure heroFigure(engine::SceneObject& parent, const HeroFigureOrder& order, const PlayeerSettings& settings);

// The point in front of the figure from which its melee hit looks for victims.
void heroStrikePoint(HeroFigure& figure);

// Where a prepared shot waits: near the middle, since shots fly parallel to the line from the hero
// to its target and a wide hand would pass them beside a narrow enemy.
engine::SceneObject& heroHand(HeroFigure& figure);

// One more skin of the figure made of `parts`, with its ultimate effect; the first is worn.
CharacterSkins& addHeroSkin(HeroFigure& figure, std::vector<engine::Ref<engine::SceneObject>> parts,
                            CharacterEffect* ulti);

// Closes the figure: the first skin's ultimate effect, and the body look over every piece made so far.
void finishHeroFigure(HeroFigure& figure);

// The piece a second costume adds to the figure, each on its own part of the body.
enum class CostumePiece { Cape, Scarf, Pack, Sash, Pauldrons, Belt };

struct Costume {
    glm::vec4 tunic; // the torso and upper arms
    glm::vec4 piece;
    CostumePiece kind;
};

// The costume's objects under the figure's torso and arms, hidden until its skin is worn.
std::vector<engine::Ref<engine::SceneObject>> heroCostume(HeroFigure& figure, const BipedProportions& body,
                                                          const Costume& costume);

// The pool entries of a kind's two forms, small then "Big", each with its own tuning.
using HeroBuild = std::function<engine::SceneObject&(engine::SceneObject&, bool big, const PlayeerSettings&)>;
void addHeroPoolEntries(std::vector<ObjectPool::Pool>& entries, ObjectType kind, const CharacterTuning& tuning,
                        engine::SceneObject& templates, const HeroBuild& build);

} // namespace rw
