// The plaza, its slots in an arc before the squad, and the five portals with their bonus labels.
#include "content/maps/PortalRoom.h"

#include "battlefield/maps/BluePortal.h"
#include "battlefield/maps/GreenPortal.h"
#include "battlefield/maps/MapGenerator.h"
#include "battlefield/maps/PortalBase.h"
#include "battlefield/maps/PurplePortal.h"
#include "battlefield/maps/RedPortal.h"
#include "battlefield/maps/YellowPortal.h"
#include "content/maps/MapPieces.h"
#include "content/maps/PortalLooks.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <fmt/format.h>

namespace content::maps {
namespace {

constexpr float kPlazaSize = 40.0f; // units across the room's ground
// The slots stand in a V opening towards the squad: the outer ones nearer, where the narrow view
// of a tall phone still holds them, the middle one further back, so that neighbours stand more than
// twice the entry distance apart and neither their rings nor their bonus lines overlap.
constexpr float kSlotHalfWidth = 3.4f; // units from the middle to the outermost slot, across
constexpr float kSlotFarZ = 8.3f;      // units ahead of the centre: the middle slot
constexpr float kSlotNearZ = 4.8f;     // units ahead of the centre: the outermost slots
constexpr float kRoomPortalScale = 0.95f;
// The bonus stands on the ground before the portal, towards the squad: above the portal it would sit
// past the top of the battle camera's view, under the top bar.
constexpr glm::vec3 kLabelOffset{0.0f, 0.2f, -3.0f}; // metres from the portal's foot
constexpr glm::vec2 kLabelSize{820.0f, 300.0f};      // two lines, narrow enough for three abreast
constexpr float kLabelFontSize = 110.0f;
constexpr float kPercent = 100.0f;

// Slot i of n along the V, the middle one straight ahead.
glm::vec3 SlotPosition(int i, int n) {
    float across = n > 1 ? 2.0f * static_cast<float>(i) / static_cast<float>(n - 1) - 1.0f : 0.0f;
    return {kSlotHalfWidth * across, 0.0f, kSlotFarZ - (kSlotFarZ - kSlotNearZ) * std::abs(across)};
}

void AddMarker(engine::SceneObject& portal, rw::MapType type) {
    switch (type) {
    case rw::MapType::Green:
        portal.AddComponent<rw::GreenPortal>();
        break;
    case rw::MapType::Yellow:
        portal.AddComponent<rw::YellowPortal>();
        break;
    case rw::MapType::Blue:
        portal.AddComponent<rw::BluePortal>();
        break;
    case rw::MapType::Purple:
        portal.AddComponent<rw::PurplePortal>();
        break;
    case rw::MapType::Red:
        portal.AddComponent<rw::RedPortal>();
        break;
    }
}

void AddBonusLabel(engine::World& world, engine::SceneObject& portal, const std::string& text) {
    engine::SceneObject& board = world.CreateObject("Bonus", &portal);
    board.AddComponent<engine::ui::RectTransform>().sizeDelta = kLabelSize;
    auto& canvas = board.AddComponent<engine::ui::Canvas>();
    canvas.mode = engine::ui::CanvasMode::WorldSpace;
    canvas.target = portal;
    canvas.worldOffset = kLabelOffset;
    engine::SceneObject& line = world.CreateObject("Text", &board);
    line.AddComponent<engine::ui::RectTransform>().sizeDelta = kLabelSize;
    auto& label = line.AddComponent<engine::ui::Label>();
    label.text = text;
    label.fontSize = kLabelFontSize;
    label.wrap = true;
}

engine::SceneObject& BuildPortal(engine::World& world, engine::SceneObject& shelf, rw::MapType type, float value) {
    engine::SceneObject& portal = world.CreateObject(std::string(engine::EnumName(type)) + "Portal", &shelf);
    auto& base = portal.AddComponent<rw::PortalBase>();
    base.type = type;
    base.value = value;
    AddMarker(portal, type);
    DressPortal(portal, type, kRoomPortalScale);
    AddBonusLabel(world, portal, PortalBonusText(type, value));
    portal.SetActive(false);
    return portal;
}

} // namespace

std::string PortalBonusText(rw::MapType type, float value) {
    switch (type) {
    case rw::MapType::Green:
        return fmt::format("+{} Health", static_cast<int>(value));
    case rw::MapType::Yellow:
        return fmt::format("+{:.0f}% Attack Speed", value * kPercent);
    case rw::MapType::Blue:
        return fmt::format("+{:g} Move Speed", value);
    case rw::MapType::Purple:
        return fmt::format("+{}% Skill Damage", static_cast<int>(value));
    case rw::MapType::Red:
        return fmt::format("+{}% Damage", static_cast<int>(value));
    }
    return {};
}

engine::SceneObject& BuildPortalRoom(engine::World& world, engine::SceneObject& parent, rw::MapGenerator& generator,
                                     const rw::LandSettings& settings) {
    engine::SceneObject& room = world.CreateObject("PortalRoom", &parent);
    DressPlaza(WalkableGround(world, room, "Plaza", kPlazaSize), kPlazaSize);
    for (int i = 0; i < settings.PortalSlots; ++i) {
        engine::SceneObject& slot =
            Marker(world, room, "Slot" + std::to_string(i), SlotPosition(i, settings.PortalSlots));
        slot.LookAt(glm::vec3(0.0f)); // the portal faces the squad coming from the centre
        generator.portalParents.emplace_back(slot);
    }
    for (const rw::LandSettings::Land& land : settings.Lands)
        generator.portals.emplace_back(BuildPortal(world, room, land.Type, land.PortalValue));
    room.SetActive(false);
    return room;
}

} // namespace content::maps
