// What stands on each land: the obstacle layouts of its map parts and the footprints of its props.
// Parts are laid out round their anchor within kPartReach, so that any quarter turn fits the field
// and keeps clear of the squad's start at the centre.
#include "content/maps/Lands.h"

#include "content/maps/LandEdge.h"
#include "content/maps/LandGround.h"
#include "content/maps/LandLight.h"
#include "content/maps/LandPieces.h"
#include "content/maps/MapPieces.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace content::maps {
namespace {

// Turns a fixed table of layouts into scene objects. BuildLand makes the ground and edge on an
// inactive land object, looks up the table entry for the colour, then builds one template on the
// shelf per part and per prop the settings ask for. Solid pieces get a navigation box from
// Obstacle and their look from DressPiece, both from the same name and size, so shape and picture
// agree.
constexpr float kPartReach = 10.0f; // units from a part's anchor to its farthest obstacle edge

// The name serves twice, as the scene object's name and as the key DressPiece picks the look by,
// so renaming a block here changes what is drawn.
struct Block {
    const char* name;
    glm::vec3 at;   // from the part's anchor
    glm::vec3 size; // width, height, depth
};

struct PartPlan {
    const char* name;
    std::vector<Block> blocks;
};

// A prop's solid footprint; a size of zero is walked through (flowers, bones, reeds).
struct PropPlan {
    const char* name;
    glm::vec3 size;
};

struct LandPlan {
    rw::MapType type;
    std::vector<PartPlan> parts;
    std::vector<PropPlan> props;
};

// Built once on the first call and kept for the whole run, so the pointers PlanOf hands out stay
// valid.
const std::vector<LandPlan>& Plans() {
    // An empty {} size becomes a zero vector, which makes a prop walk-through. That holds for
    // props alone: the Reeds block of the green Pond part has a real size and is solid, while the
    // purple land's Reeds prop is not.
    static const std::vector<LandPlan> plans = {
        {rw::MapType::Green,
         {{"Grove",
           {{"Oak", {-4.8f, 0, -3.6f}, {3.12f, 6.5f, 3.12f}},
            {"Oak", {3.6f, 0, 4.8f}, {3.12f, 6.5f, 3.12f}},
            {"Hedge", {4.8f, 0, -4.8f}, {5.85f, 1.56f, 1.82f}}}},
          {"Boulders",
           {{"Boulder", {-3.6f, 0, 2.4f}, {4.55f, 3.25f, 3.9f}},
            {"Boulder", {4.8f, 0, -2.4f}, {3.25f, 2.6f, 3.25f}},
            {"Log", {0, 0, -7.2f}, {6.5f, 1.3f, 1.56f}}}},
          {"Pond", {{"Pond", {0, 0, 0}, {9.1f, 0.78f, 6.5f}}, {"Reeds", {6, 0, 4.8f}, {1.95f, 1.95f, 1.95f}}}}},
         {{"Tree", {1.8f, 5, 1.8f}}, {"Bush", {1.6f, 1.3f, 1.6f}}, {"Rock", {1.8f, 1.3f, 1.8f}}, {"Flowers", {}}}},
        {rw::MapType::Yellow,
         {{"Mesa", {{"Mesa", {0, 0, 0}, {9.1f, 4.55f, 6.5f}}, {"Boulder", {-5.5f, 0, 5}, {2.6f, 1.95f, 2.6f}}}},
          {"Ruins",
           {{"Pillar", {-4.8f, 0, -4.8f}, {1.82f, 5.2f, 1.82f}},
            {"Pillar", {4.8f, 0, -4.8f}, {1.82f, 3.25f, 1.82f}},
            {"Pillar", {-4.8f, 0, 4.8f}, {1.82f, 3.9f, 1.82f}},
            {"Wall", {3.6f, 0, 4.8f}, {6.5f, 1.95f, 1.3f}}}},
          {"Dune", {{"Dune", {0, 0, -2.4f}, {11.7f, 1.95f, 3.9f}}, {"Dune", {-2.4f, 0, 6}, {6.5f, 1.3f, 3.25f}}}}},
         {{"Cactus", {1.1f, 3, 1.1f}}, {"Rock", {1.8f, 1.3f, 1.8f}}, {"Bones", {}}, {"DryBush", {}}}},
        {rw::MapType::Blue,
         {{"Shards",
           {{"Crystal", {-3.6f, 0, -2.4f}, {2.6f, 5.2f, 2.6f}},
            {"Crystal", {2.4f, 0, 3.6f}, {2.08f, 3.9f, 2.08f}},
            {"Crystal", {6, 0, -4.8f}, {1.56f, 2.6f, 1.56f}}}},
          {"Glacier",
           {{"IceWall", {0, 0, 0}, {11.7f, 3.25f, 2.6f}}, {"IceWall", {-4.8f, 0, 4.8f}, {2.6f, 2.6f, 5.2f}}}},
          {"Igloo", {{"Igloo", {0, 0, 0}, {5.85f, 3.25f, 5.85f}}, {"Drift", {4.8f, 0, 6}, {3.9f, 1.04f, 2.6f}}}}},
         {{"PineTree", {1.7f, 5, 1.7f}}, {"IceRock", {1.8f, 1.5f, 1.8f}}, {"SnowPile", {}}}},
        {rw::MapType::Purple,
         {{"Bog", {{"MudPool", {-2.4f, 0, -1.2f}, {7.8f, 0.52f, 5.2f}}, {"MudPool", {4, 0, 5}, {3.9f, 0.52f, 3.9f}}}},
          {"DeadGrove",
           {{"Willow", {-3.6f, 0, 3.6f}, {2.6f, 5.85f, 2.6f}},
            {"Willow", {4.8f, 0, -3.6f}, {2.6f, 5.2f, 2.6f}},
            {"Stump", {0, 0, -7.2f}, {1.95f, 1.3f, 1.95f}}}},
          {"Hut", {{"Hut", {0, 0, 0}, {5.2f, 3.9f, 5.2f}}, {"Fence", {-6, 0, 2.4f}, {1.3f, 1.3f, 6.5f}}}}},
         {{"DeadTree", {1.5f, 4.5f, 1.5f}}, {"Mushrooms", {}}, {"Reeds", {}}}},
        {rw::MapType::Red,
         {{"LavaPool", {{"Lava", {0, 0, 0}, {9.1f, 0.39f, 7.8f}}, {"Obsidian", {-5, 0, 5}, {2.6f, 3.9f, 2.6f}}}},
          {"Spires",
           {{"Spire", {-3.6f, 0, -3.6f}, {2.34f, 6.5f, 2.34f}},
            {"Spire", {3.6f, 0, 2.4f}, {1.95f, 5.2f, 1.95f}},
            {"Spire", {-1.2f, 0, 6}, {1.56f, 3.9f, 1.56f}}}},
          {"Vent", {{"Vent", {0, 0, 0}, {5.2f, 2.6f, 5.2f}}, {"Ridge", {5, 0, -3}, {2.6f, 1.56f, 6.5f}}}}},
         {{"Obsidian", {1.8f, 2.8f, 1.8f}}, {"BurntTree", {1.5f, 4, 1.5f}}, {"EmberRock", {1.7f, 1.3f, 1.7f}}}},
    };
    return plans;
}

// Null for a type without a plan; the caller must check before using parts or props.
const LandPlan* PlanOf(rw::MapType type) {
    for (const LandPlan& plan : Plans())
        if (plan.type == type) return &plan;
    return nullptr;
}

// Whether the block stays within the part's reach however the part is turned.
bool Fits(const Block& block) {
    // Half the size added to the absolute offset gives the block's farthest corner, and turning
    // about the anchor doesn't change that distance. The Drift beside the Igloo comes closest to
    // the limit: 4.8 + 1.95 = 6.75 and 6 + 1.3 = 7.3, a length of about 9.94 against 10.
    float corner =
        glm::length(glm::vec2(std::abs(block.at.x) + block.size.x * 0.5f, std::abs(block.at.z) + block.size.z * 0.5f));
    return corner <= kPartReach;
}

engine::SceneObject& BuildPart(engine::World& world, engine::SceneObject& shelf, rw::MapType land,
                               const PartPlan& plan) {
    engine::SceneObject& part = Template(world, shelf, std::string(engine::EnumName(land)) + plan.name);
    // Every block becomes an obstacle, even low ones such as pools and lava, so agents walk round
    // them. One that reaches too far is logged but still built.
    for (const Block& block : plan.blocks) {
        if (!Fits(block)) engine::Log::Error("The {} part's {} reaches past its anchor's room.", plan.name, block.name);
        DressPiece(Obstacle(world, part, block.name, block.at, block.size), land, block.name, block.size);
    }
    return part;
}

engine::SceneObject& BuildProp(engine::World& world, engine::SceneObject& shelf, rw::MapType land,
                               const PropPlan& plan) {
    engine::SceneObject& prop = Template(world, shelf, std::string(engine::EnumName(land)) + plan.name);
    // Only the width decides whether a prop is solid. The navigation box sits on a child at the
    // prop's origin while the look goes on the prop itself, so a flat prop is dressed the same way
    // without the child.
    if (plan.size.x > 0.0f) Obstacle(world, prop, plan.name, glm::vec3(0.0f), plan.size);
    DressPiece(prop, land, plan.name, plan.size);
    return prop;
}

} // namespace

rw::Maps BuildLand(engine::World& world, engine::SceneObject& parent, engine::SceneObject& shelf,
                   const rw::LandSettings::Land& settings) {
    std::string name(engine::EnumName(settings.Type));
    rw::Maps map;
    engine::SceneObject& land = world.CreateObject(name, &parent);
    // The ground calls take the full side, 2 * 50 = 100 units, while DressEdge takes the half side
    // of 50.
    DressGround(WalkableGround(world, land, "Ground", 2.0f * kLandHalfSize), settings.Type, 2.0f * kLandHalfSize);
    DressEdge(world.CreateObject("Edge", &land), settings.Type, kLandHalfSize);
    land.SetActive(false); // first, so that adding the light puts up nothing yet
    land.AddComponent<rw::LandLight>().lighting = rw::LandLight::MoodOf(settings.Type);
    map.Map = land;
    const LandPlan* plan = PlanOf(settings.Type);
    // The ground, edge and light are already in place here, so a type without a plan still returns
    // a usable map object, with no parts and no props.
    if (!plan) return map;
    for (const PartPlan& part : plan->parts)
        map.Parts.emplace_back(BuildPart(world, shelf, settings.Type, part));
    // The settings choose which props exist: one in the plan but not listed here gets no template,
    // and one listed twice gets two, each with its own rate.
    for (const rw::LandSettings::PropWeight& weight : settings.Props) {
        auto found = std::find_if(plan->props.begin(), plan->props.end(),
                                  [&](const PropPlan& p) { return weight.Prop == p.name; });
        // An unknown name costs only its own entry; the other props are still built, and their
        // rates aren't rescaled to make up for it.
        if (found == plan->props.end()) {
            engine::Log::Error("Map settings name the prop {} that the {} land does not have.", weight.Prop, name);
            continue;
        }
        map.ObjectSpawnRates.push_back({weight.Rate, BuildProp(world, shelf, settings.Type, *found)});
    }
    return map;
}

} // namespace content::maps
