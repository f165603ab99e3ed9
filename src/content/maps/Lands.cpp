// What stands on each land: the obstacle layouts of its map parts and the footprints of its props.
// Parts are laid out round their anchor within kPartReach, so that any quarter turn fits the field
// and keeps clear of the squad's start at the centre.
#include "content/maps/Lands.h"

#include "content/maps/MapPieces.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace content::maps {
namespace {

constexpr float kPartReach = 10.0f; // units from a part's anchor to its farthest obstacle edge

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

const std::vector<LandPlan>& Plans() {
    static const std::vector<LandPlan> plans = {
        {rw::MapType::Green,
         {{"Grove",
           {{"Oak", {-4, 0, -3}, {2.4f, 5, 2.4f}},
            {"Oak", {3, 0, 4}, {2.4f, 5, 2.4f}},
            {"Hedge", {4, 0, -4}, {4.5f, 1.2f, 1.4f}}}},
          {"Boulders",
           {{"Boulder", {-3, 0, 2}, {3.5f, 2.5f, 3}},
            {"Boulder", {4, 0, -2}, {2.5f, 2, 2.5f}},
            {"Log", {0, 0, -6}, {5, 1, 1.2f}}}},
          {"Pond", {{"Pond", {0, 0, 0}, {7, 0.6f, 5}}, {"Reeds", {5, 0, 4}, {1.5f, 1.5f, 1.5f}}}}},
         {{"Tree", {1.2f, 4, 1.2f}}, {"Bush", {1.2f, 1, 1.2f}}, {"Rock", {1.4f, 1, 1.4f}}, {"Flowers", {}}}},
        {rw::MapType::Yellow,
         {{"Mesa", {{"Mesa", {0, 0, 0}, {7, 3.5f, 5}}, {"Boulder", {-6, 0, 5}, {2, 1.5f, 2}}}},
          {"Ruins",
           {{"Pillar", {-4, 0, -4}, {1.4f, 4, 1.4f}},
            {"Pillar", {4, 0, -4}, {1.4f, 2.5f, 1.4f}},
            {"Pillar", {-4, 0, 4}, {1.4f, 3, 1.4f}},
            {"Wall", {3, 0, 4}, {5, 1.5f, 1}}}},
          {"Dune", {{"Dune", {0, 0, -2}, {9, 1.5f, 3}}, {"Dune", {-2, 0, 5}, {5, 1, 2.5f}}}}},
         {{"Cactus", {0.8f, 2.5f, 0.8f}}, {"Rock", {1.4f, 1, 1.4f}}, {"Bones", {}}, {"DryBush", {}}}},
        {rw::MapType::Blue,
         {{"Shards",
           {{"Crystal", {-3, 0, -2}, {2, 4, 2}},
            {"Crystal", {2, 0, 3}, {1.6f, 3, 1.6f}},
            {"Crystal", {5, 0, -4}, {1.2f, 2, 1.2f}}}},
          {"Glacier", {{"IceWall", {0, 0, 0}, {9, 2.5f, 2}}, {"IceWall", {-4, 0, 4}, {2, 2, 4}}}},
          {"Igloo", {{"Igloo", {0, 0, 0}, {4.5f, 2.5f, 4.5f}}, {"Drift", {4, 0, 5}, {3, 0.8f, 2}}}}},
         {{"PineTree", {1.2f, 4, 1.2f}}, {"IceRock", {1.4f, 1.2f, 1.4f}}, {"SnowPile", {}}}},
        {rw::MapType::Purple,
         {{"Bog", {{"MudPool", {-2, 0, -1}, {6, 0.4f, 4}}, {"MudPool", {4, 0, 5}, {3, 0.4f, 3}}}},
          {"DeadGrove",
           {{"Willow", {-3, 0, 3}, {2, 4.5f, 2}},
            {"Willow", {4, 0, -3}, {2, 4, 2}},
            {"Stump", {0, 0, -6}, {1.5f, 1, 1.5f}}}},
          {"Hut", {{"Hut", {0, 0, 0}, {4, 3, 4}}, {"Fence", {-5, 0, 2}, {1, 1, 5}}}}},
         {{"DeadTree", {1, 3.5f, 1}}, {"Mushrooms", {}}, {"Reeds", {}}}},
        {rw::MapType::Red,
         {{"LavaPool", {{"Lava", {0, 0, 0}, {7, 0.3f, 6}}, {"Obsidian", {-5, 0, 5}, {2, 3, 2}}}},
          {"Spires",
           {{"Spire", {-3, 0, -3}, {1.8f, 5, 1.8f}},
            {"Spire", {3, 0, 2}, {1.5f, 4, 1.5f}},
            {"Spire", {-1, 0, 5}, {1.2f, 3, 1.2f}}}},
          {"Vent", {{"Vent", {0, 0, 0}, {4, 2, 4}}, {"Ridge", {5, 0, -3}, {2, 1.2f, 5}}}}},
         {{"Obsidian", {1.4f, 2, 1.4f}}, {"BurntTree", {1, 3, 1}}, {"EmberRock", {1.2f, 1, 1.2f}}}},
    };
    return plans;
}

const LandPlan* PlanOf(rw::MapType type) {
    for (const LandPlan& plan : Plans())
        if (plan.type == type) return &plan;
    return nullptr;
}

// Whether the block stays within the part's reach however the part is turned.
bool Fits(const Block& block) {
    float corner =
        glm::length(glm::vec2(std::abs(block.at.x) + block.size.x * 0.5f, std::abs(block.at.z) + block.size.z * 0.5f));
    return corner <= kPartReach;
}

engine::SceneObject& BuildPart(engine::World& world, engine::SceneObject& shelf, const std::string& land,
                               const PartPlan& plan) {
    engine::SceneObject& part = Template(world, shelf, land + plan.name);
    for (const Block& block : plan.blocks) {
        if (!Fits(block)) engine::Log::Error("The {} part's {} reaches past its anchor's room.", plan.name, block.name);
        Obstacle(world, part, block.name, block.at, block.size);
    }
    return part;
}

engine::SceneObject& BuildProp(engine::World& world, engine::SceneObject& shelf, const std::string& land,
                               const PropPlan& plan) {
    engine::SceneObject& prop = Template(world, shelf, land + plan.name);
    if (plan.size.x > 0.0f) Obstacle(world, prop, plan.name, glm::vec3(0.0f), plan.size);
    return prop;
}

} // namespace

rw::Maps BuildLand(engine::World& world, engine::SceneObject& parent, engine::SceneObject& shelf,
                   const rw::MapSettings::Land& settings) {
    std::string name(engine::EnumName(settings.Type));
    rw::Maps map;
    engine::SceneObject& land = world.CreateObject(name, &parent);
    WalkableGround(world, land, "Ground", 2.0f * kLandHalfSize);
    land.SetActive(false);
    map.Map = land;
    const LandPlan* plan = PlanOf(settings.Type);
    if (!plan) return map;
    for (const PartPlan& part : plan->parts)
        map.Parts.emplace_back(BuildPart(world, shelf, name, part));
    for (const rw::MapSettings::PropWeight& weight : settings.Props) {
        auto found = std::find_if(plan->props.begin(), plan->props.end(),
                                  [&](const PropPlan& p) { return weight.Prop == p.name; });
        if (found == plan->props.end()) {
            engine::Log::Error("Map settings name the prop {} that the {} land does not have.", weight.Prop, name);
            continue;
        }
        map.ObjectSpawnRates.push_back({weight.Rate, BuildProp(world, shelf, name, *found)});
    }
    return map;
}

} // namespace content::maps
