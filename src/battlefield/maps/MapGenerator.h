// The map generator: builds a chapter's battlefield from the colour of the portal entered (the
// colour's map, four randomly chosen and turned parts, weighted props, the colour's trap, a fresh
// navigation mesh), and between chapters tears it down and shows the portal room with a random
// choice of the colour portals. The colour is a slice of the save record.
#pragma once
#include "battlefield/maps/Maps.h"
#include "battlefield/maps/Point.h"
#include "battlefield/maps/SpawnPoint.h"
#include "core/enums/MapType.h"
#include "core/interfaces/ISaveable.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class NavSurface;
}

namespace rw {

struct EventArgs;

class MapGenerator : public engine::Component, public ISaveable {
    RW_COMPONENT(MapGenerator)
public:
    static constexpr int kPartSlots = 4;
    static constexpr int kQuarterTurns = 4;
    static constexpr float kQuarterTurnDegrees = 90.0f;
    static constexpr int kPropDraws = 100;       // a prop draw is a whole number in [0, 99]
    static constexpr int kPropTurnDegrees = 360; // a prop turns by a whole number in [0, 359]
    static constexpr const char* kRebuildRoutine = "RebuildNavMesh";

    engine::Ref<engine::SceneObject> selectMap;
    std::vector<SpawnPoint> SpawnPoints;
    std::vector<Point> points;
    std::vector<::rw::Maps> maps;
    std::vector<engine::Ref<engine::SceneObject>> portalParents;
    std::vector<engine::Ref<engine::SceneObject>> portals;
    std::array<engine::Ref<engine::SceneObject>, kPartSlots> parts;
    engine::Ref<engine::NavSurface> navMesh;
    engine::Ref<engine::SceneObject> envParent;
    MapType mapType = MapType::Green;

    void OnEnable() override;
    void OnDisable() override;

    void Load() override;
    void Save() override;
    void Reset() override;

    // Builds the saved colour's map and starts its music.
    void Initialize();
    void SelectMap(MapType type);
    // Tears the map down and shows the portal room.
    void ClearMap();
    // The Portal handler (a PortalArgs): builds the entered colour's map.
    void SelectPortal(EventArgs& payload);
    void CreateEnvironment(std::vector<ObjectSpawnRate> rates);
    // The elements in a random order, the first `count` of them.
    std::vector<engine::Ref<engine::SceneObject>> GetRandomValues(std::vector<engine::Ref<engine::SceneObject>> values,
                                                                  int count) const;
    engine::Routine RebuildNavMesh();

private:
    void RequestRebuild();
    void ShowPortals();
    void DestroyParts();
    void BuildMap(::rw::Maps& map);
    void PlaceParts(const ::rw::Maps& map);
    void PlaceTrap(const ::rw::Maps& map);
    // Starts the trap by the colour of its map.
    void StartTrap(engine::SceneObject& trap, std::string_view colour);
};

} // namespace rw
