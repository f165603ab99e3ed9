// The map generator's save slice, map building, props, portal room and navigation rebuild.
#include "battlefield/maps/MapGenerator.h"

#include "battlefield/pickups/CollectableManager.h"
#include "battlefield/traps/IceRainController.h"
#include "battlefield/traps/SandStormController.h"
#include "battlefield/traps/ShipTrapController.h"
#include "battlefield/traps/TentacleController.h"
#include "battlefield/traps/TurretController.h"
#include "core/events/EventManager.h"
#include "core/events/PortalArgs.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/presentation/AudioManager.h"
#include "core/save/SaveManager.h"
#include "engine/navigation/NavSurface.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

namespace rw {
namespace {

// Turns a colour into a playable map and back into the portal room. Initialize and the Portal
// event both end in SelectMap, which runs ClearMap to take the old map down, hides the portal
// room, activates the map object named like the colour and fills it through BuildMap. ChapterUp
// runs ClearMap alone, which leaves the portal room showing. mapType carries the colour between
// the save record and these steps, and the random choices all draw from the host's generator
// through Dice.
engine::Random& Dice() {
    return engine::World::Current().GetHost().random;
}

// Zero position and unit scale are local, so the object sits at its parent's origin whatever its
// template or last slot left. The rotation is not touched; PlaceParts sets its own afterwards.
void Place(engine::SceneObject& object, engine::SceneObject& parent) {
    object.SetParent(&parent, false);
    object.SetLocalPosition(glm::vec3(0.0f));
    object.SetLocalScale(1.0f);
}

} // namespace

void MapGenerator::OnEnable() {
    EventManager::RegisterEvent(EventTypes::ChapterUp, this, &MapGenerator::ClearMap);
    EventManager::RegisterEvent(EventTypes::ResetSave, this, &MapGenerator::Reset);
    EventManager::RegisterEvent(EventTypes::Portal, this, &MapGenerator::SelectPortal);
    // The jump starts before the Portal event changes mapType, so this save still holds the colour
    // of the map being left; SelectMap saves the new one.
    EventManager::RegisterEvent(EventTypes::PortalJumpStart, this, &MapGenerator::Save);
}

void MapGenerator::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::ChapterUp, this, &MapGenerator::ClearMap);
    EventManager::UnregisterEvent(EventTypes::ResetSave, this, &MapGenerator::Reset);
    EventManager::UnregisterEvent(EventTypes::Portal, this, &MapGenerator::SelectPortal);
    EventManager::UnregisterEvent(EventTypes::PortalJumpStart, this, &MapGenerator::Save);
}

// Without a save record the current colour stays, Green by default.
void MapGenerator::Load() {
    if (SaveManager* record = GameServicesManager::Record()) mapType = record->mapType;
}

void MapGenerator::Save() {
    SaveManager* record = GameServicesManager::Record();
    if (!record) return;
    record->mapType = mapType;
    record->Save();
}

// Changes only the saved colour; the map that stands stays until the next SelectMap.
void MapGenerator::Reset() {
    mapType = MapType::Green;
    Save();
}

void MapGenerator::Initialize() {
    Load();
    SelectMap(mapType);
    GameManager* game = GameManager::Instance.Get();
    if (AudioManager* audio = game ? game->AudioManager.Get() : nullptr) {
        PortalArgs music(mapType, 0.0f);
        audio->PlayLevelMusic(music);
    }
}

void MapGenerator::SelectPortal(EventArgs& payload) {
    // The reference cast throws std::bad_cast if Portal is ever raised with other arguments.
    SelectMap(dynamic_cast<PortalArgs&>(payload).type);
}

void MapGenerator::SelectMap(MapType type) {
    mapType = type;
    Save();
    // ClearMap switches the portal room and a choice of portals on, so it has to run before they
    // are hidden below; the other way round they would stay visible in the new map.
    ClearMap();
    if (selectMap) selectMap->SetActive(false);
    for (auto& portal : portals)
        if (portal) portal->SetActive(false);
    std::string_view name = engine::EnumName(type);
    for (::rw::Maps& map : maps) {
        if (!map.Map) continue;
        // Map objects are matched by name, so each must be called exactly like its MapType value.
        // If none matches, every map stays hidden and nothing is built.
        if (map.Map->Name() != name) {
            map.Map->SetActive(false);
            continue;
        }
        map.Map->SetActive(true);
        BuildMap(map);
    }
    RequestRebuild();
}

void MapGenerator::BuildMap(::rw::Maps& map) {
    CreateEnvironment(map.ObjectSpawnRates);
    PlaceParts(map);
    PlaceTrap(map);
}

void MapGenerator::PlaceParts(const ::rw::Maps& map) {
    if (map.Parts.empty()) return;
    engine::World& world = engine::World::Current();
    for (int slot = 0; slot < kPartSlots && slot < static_cast<int>(SpawnPoints.size()); ++slot) {
        // Each slot draws on its own, so the same part can stand in several slots.
        const auto& choice = map.Parts[Dice().Range(0, static_cast<int>(map.Parts.size()))];
        engine::SceneObject* anchor = SpawnPoints[slot].Main.Get();
        if (!choice || !anchor) continue;
        engine::SceneObject& part = world.Instantiate(*choice, anchor, false);
        Place(part, *anchor);
        // Range excludes its upper bound, so the turn is 0, 90, 180 or 270 degrees.
        float turn = kQuarterTurnDegrees * static_cast<float>(Dice().Range(0, kQuarterTurns));
        part.SetLocalEulerAngles({0.0f, turn, 0.0f});
        part.SetActive(true);
        // Remembered because the part hangs under its anchor, not under envParent; DestroyParts
        // finds it only through this array.
        parts[slot] = part;
    }
}

void MapGenerator::PlaceTrap(const ::rw::Maps& map) {
    // Each colour's trap template carries its own trap, which leaves on a won chapter.
    if (!map.Traps || !map.Map) return;
    engine::SceneObject& trap = engine::World::Current().Instantiate(*map.Traps, &Owner(), false);
    Place(trap, Owner());
    trap.SetActive(true);
    StartTrap(trap, map.Map->Name());
}

// A new colour needs a branch here besides its map object; a trap whose colour has none is placed
// but not started.
void MapGenerator::StartTrap(engine::SceneObject& trap, std::string_view colour) {
    if (colour == "Green") {
        if (auto* ship = trap.GetComponentInChildren<ShipTrapController>()) ship->Initialize();
    } else if (colour == "Blue") {
        if (auto* rain = trap.GetComponentInChildren<IceRainController>()) rain->Initialize();
    } else if (colour == "Red") {
        if (auto* turret = trap.GetComponentInChildren<TurretController>()) turret->Initialize();
    } else if (colour == "Yellow") {
        if (auto* storm = trap.GetComponentInChildren<SandStormController>()) storm->Initialize();
    } else if (colour == "Purple") {
        if (auto* tentacle = trap.GetComponentInChildren<TentacleController>()) tentacle->Initialize(true);
    }
}

void MapGenerator::CreateEnvironment(std::vector<ObjectSpawnRate> rates) {
    engine::World& world = engine::World::Current();
    for (Point& point : points) {
        // Reset even for points that take no prop, since the box spawner may use any empty point
        // that has a transform.
        point.IsEmpty = true;
        if (!point.CanSpawnEnv || !point.SpawnTransform) continue;
        int draw = Dice().Range(0, kPropDraws);
        int sum = 0;
        for (const ObjectSpawnRate& rate : rates) {
            sum += rate.Rate;
            // The weights are added up until they reach the draw. With rates 20 and 30, a draw of
            // 35 passes 20 and stops at 50, the second prop; a draw of 70 passes both and leaves
            // the point empty.
            if (sum < draw) continue;
            if (rate.Obj && envParent) {
                engine::SceneObject& prop = world.Instantiate(*rate.Obj, envParent.Get(), false);
                prop.SetPosition(point.SpawnTransform->Position());
                prop.SetLocalEulerAngles({0.0f, static_cast<float>(Dice().Range(0, kPropTurnDegrees)), 0.0f});
                prop.SetActive(true);
                point.IsEmpty = false;
            }
            // The draw is spent even when the chosen prop has no template: the point stays empty
            // and does not fall to the next prop.
            break;
        }
    }
    GameManager* game = GameManager::Instance.Get();
    // Lets boxes drop again; CollectableManager sets this flag on ChapterUp and places none while
    // it is set.
    if (CollectableManager* boxes = game ? game->CollectableManager.Get() : nullptr) boxes->isOnPortal = false;
}

void MapGenerator::ClearMap() {
    engine::World& world = engine::World::Current();
    if (envParent)
        for (const auto& child : envParent->Children())
            world.Destroy(*child);
    if (selectMap) selectMap->SetActive(true);
    ShowPortals();
    DestroyParts();
    for (::rw::Maps& map : maps)
        if (map.Map) map.Map->SetActive(false);
    RequestRebuild();
}

// Only switches portals on; hiding them is left to SelectMap. With five portals and three parents,
// three different portals show.
void MapGenerator::ShowPortals() {
    auto chosen = GetRandomValues(portals, static_cast<int>(portalParents.size()));
    for (size_t i = 0; i < chosen.size(); ++i) {
        engine::SceneObject* slot = portalParents[i].Get();
        if (!chosen[i] || !slot) continue;
        Place(*chosen[i], *slot);
        chosen[i]->SetActive(true);
    }
}

void MapGenerator::DestroyParts() {
    engine::World& world = engine::World::Current();
    for (auto& part : parts) {
        if (part) world.Destroy(*part);
        part = nullptr;
    }
}

std::vector<engine::Ref<engine::SceneObject>>
MapGenerator::GetRandomValues(std::vector<engine::Ref<engine::SceneObject>> values, int count) const {
    std::vector<std::pair<float, engine::Ref<engine::SceneObject>>> keyed;
    for (auto& value : values)
        keyed.emplace_back(Dice().Range(0.0f, 1.0f), std::move(value));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<engine::Ref<engine::SceneObject>> result;
    for (size_t i = 0; i < keyed.size() && static_cast<int>(i) < count; ++i)
        result.push_back(std::move(keyed[i].second));
    return result;
}

void MapGenerator::RequestRebuild() {
    // A map change asks twice in one frame (tear-down, then build); one rebuild a frame later serves both.
    RestartRoutine(kRebuildRoutine, RebuildNavMesh());
}

engine::Routine MapGenerator::RebuildNavMesh() {
    co_await engine::NextFrame();
    // Looked up after the wait, so a surface that went away in the meantime is skipped.
    if (engine::NavSurface* surface = navMesh.Get()) surface->BuildNavMesh();
}

} // namespace rw
