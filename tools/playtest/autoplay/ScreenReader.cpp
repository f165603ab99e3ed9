// Reading the screen: the scene's name, which popups are up, and the battlefield's figures.
#include "playtest/autoplay/ScreenReader.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <utility>

namespace playtest {

namespace {

// Turns the scene's objects and the visible UI into what a player would see. Current names the
// screen by testing for known objects in order of precedence, Controls and Control list what can
// be tapped, and Battle gathers the battlefield as points on the ground. Most lookups go through
// FindActive, which passes over hidden branches, so an object that exists but is switched off does
// not count as shown. Nothing is kept between calls; each reads the game as it stands.
constexpr std::string_view kCanvas = "Canvas";

// The warning marks on the ground: the object, the child that is drawn, and the drawn radius in units
// at scale 1.
struct WarningMark {
    std::string_view object;
    std::string_view drawn;
    float radius;
};
constexpr WarningMark kWarningMarks[] = {
    {"CircleIndicator", "Face", 3.0f},
    {"IceRain", "Shadow", 0.5f},
    {"SandStorm", "Warning", 1.0f},
};
// The enemies' warnings are a see-through red wash under a bright edge: its outline on the ground
// gives the marked place, four corners a lane and a round one a disc.
constexpr std::string_view kWarningWash = "Wash";
constexpr size_t kRectangleCorners = 4;

// Searches depth first, starting with the object itself, and returns the first match. An inactive
// object ends the search of its branch, as nothing below it can be seen.
engine::SceneObject* FindActive(engine::SceneObject& from, std::string_view name) {
    if (!from.ActiveInHierarchy()) return nullptr;
    if (from.Name() == name) return &from;
    for (const auto& child : from.Children())
        if (engine::SceneObject* found = FindActive(*child, name)) return found;
    return nullptr;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The length is compared first because substr throws when its start lies past the end.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

glm::vec2 Ground(glm::vec3 at) {
    // Height is dropped: the world's z becomes the y of the ground point.
    return {at.x, at.z};
}

glm::vec2 Ground(const engine::SceneObject& object) {
    return Ground(object.Position());
}

// The marked place a warning's wash covers on the ground, none when it draws nothing.
std::optional<Danger> WashOutline(const engine::SceneObject& wash) {
    const auto* renderer = wash.GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->mesh || renderer->mesh->VertexCount() == 0) return std::nullopt;
    const engine::Bounds& box = renderer->mesh->GetBounds();
    glm::vec3 centre = box.Center();
    glm::vec2 at = Ground(wash.TransformPoint(centre));
    // The way from the box's centre to its side, taken after the transform, so it carries the
    // object's turn and scale. The same is done for z below.
    glm::vec2 across = Ground(wash.TransformPoint(centre + glm::vec3(box.Extents().x, 0.0f, 0.0f))) - at;
    Danger danger;
    danger.at = at;
    if (renderer->mesh->VertexCount() != kRectangleCorners) {
        danger.radius = glm::length(across);
        if (!std::isfinite(danger.radius)) return std::nullopt; // no place a player could step out of
        return danger;
    }
    glm::vec2 along = Ground(wash.TransformPoint(centre + glm::vec3(0.0f, 0.0f, box.Extents().z))) - at;
    // The longer side is the lane's direction. With extents of 1 in x and 4 in z at scale 2, the
    // half width is 2 and the half length 8; with the extents exchanged, the swap gives the same
    // sizes.
    if (glm::length(along) < glm::length(across)) std::swap(along, across);
    // After the swap this means both sides are zero, and a vector without length cannot be
    // normalized.
    if (glm::length(along) <= 0.0f) return std::nullopt;
    danger.shape = Danger::Shape::Lane;
    danger.along = glm::normalize(along);
    danger.halfLength = glm::length(along);
    danger.halfWidth = glm::length(across);
    return danger;
}

// The active children of a top-level object whose names pass `keep`, as ground points.
template <class Keep> std::vector<glm::vec2> ActiveChildren(engine::SceneObject* parent, Keep keep) {
    std::vector<glm::vec2> points;
    // With the parent active in the hierarchy, a child's own flag is enough to tell whether it is
    // active too.
    if (!parent || !parent->ActiveInHierarchy()) return points;
    for (const auto& child : parent->Children())
        if (child->ActiveSelf() && keep(child->Name())) points.push_back(Ground(*child));
    return points;
}

} // namespace

std::string_view ScreenName(Screen screen) {
    // Without a default case, a compiler can warn when a new Screen has no name here; the return
    // after the switch covers values outside the enum.
    switch (screen) {
    case Screen::Starting:
        return "starting";
    case Screen::Terms:
        return "terms";
    case Screen::Menu:
        return "menu";
    case Screen::MenuPopup:
        return "menu-popup";
    case Screen::Advert:
        return "advert";
    case Screen::Continue:
        return "continue-offer";
    case Screen::CardPick:
        return "card-pick";
    case Screen::ItemShop:
        return "item-shop";
    case Screen::PortalRoom:
        return "portal-room";
    case Screen::Fighting:
        return "fighting";
    case Screen::GameEnd:
        return "game-end";
    case Screen::Other:
        return "other";
    }
    return "other";
}

engine::SceneObject* ScreenReader::Shown(std::string_view root, std::string_view name) const {
    engine::SceneObject* top = driver_.Find(root);
    return top ? FindActive(*top, name) : nullptr;
}

std::vector<engine::ui::UiElement> ScreenReader::Controls() const {
    std::vector<engine::ui::UiElement> controls;
    if (!driver_.Running()) return controls;
    // Labels cannot be tapped, and elements that are not reachable or have no object are left out,
    // so callers can tap whatever they get.
    for (engine::ui::UiElement& element : driver_.World().Get<engine::ui::EventSystem>().VisibleElements())
        if (element.kind != engine::ui::ElementKind::Label && element.reachable && element.object)
            controls.push_back(std::move(element));
    return controls;
}

// Compares the end of the whole path and takes the first match, so "Close" also fits a control
// whose name merely ends in it.
std::optional<engine::ui::UiElement> ScreenReader::Control(std::string_view suffix) const {
    for (engine::ui::UiElement& element : Controls())
        if (EndsWith(element.path, suffix)) return std::move(element);
    return std::nullopt;
}

std::string ScreenReader::TextIn(const engine::SceneObject* within, std::string_view name) {
    if (!within || !within->ActiveInHierarchy()) return {};
    // An object with the right name but no label does not end the search; its children are tried
    // next.
    if (within->Name() == name)
        if (auto* label = within->GetComponent<engine::ui::Label>()) return label->PlainText();
    for (const auto& child : within->Children())
        if (std::string text = TextIn(child.get(), name); !text.empty()) return text;
    return {};
}

bool ScreenReader::BattleScreenShown(std::string_view popup) const {
    // The popup is looked for below the active battle panel, so one of the same name elsewhere on
    // the canvas does not count.
    engine::SceneObject* panel = Shown(kCanvas, "GamePanel");
    return panel && FindActive(*panel, popup);
}

Screen ScreenReader::Current() const {
    if (!driver_.Running()) return Screen::Starting;
    // The services' modal screens stand above every scene.
    if (Shown("ServicesModal", "AdCard") || Shown("ServicesModal", "StoreSheet")) return Screen::Advert;
    const std::string scene = driver_.SceneName();
    // Before the game scene there is either the terms, known by their button, or loading.
    if (scene.empty() || scene == "LOAD") return Control("AcceptButton") ? Screen::Terms : Screen::Starting;
    if (scene != "GAME") return Screen::Other;
    if (Shown(kCanvas, "ContinuePanel")) return Screen::Continue;
    // The battle screen stands behind the menu; it is the screen only while the menu is away.
    if (!Shown(kCanvas, "Menu") && Shown(kCanvas, "GamePanel")) {
        // The end of the game is tested first, so it wins if another popup is still up behind it.
        if (BattleScreenShown("GameEnd")) return Screen::GameEnd;
        if (BattleScreenShown("CardPick")) return Screen::CardPick;
        if (BattleScreenShown("ItemShop")) return Screen::ItemShop;
        return Shown("MapGenerator", "PortalRoom") ? Screen::PortalRoom : Screen::Fighting;
    }
    // Control finds reachable elements only, so a menu whose battle button cannot be tapped is not
    // taken for the plain menu; a Collect or Close button then marks a popup.
    if (Control("BattleButton")) return Screen::Menu;
    return Control("Collect") || Control("Close") ? Screen::MenuPopup : Screen::Other;
}

// An object that is not found leaves its part of the view at the default, so this can be called
// outside a battle too.
BattleView ScreenReader::Battle() const {
    BattleView view;
    if (engine::SceneObject* circle = driver_.Find("SquadCircle")) {
        view.squad = Ground(*circle);
        if (engine::SceneObject* ring = circle->Find("Ring")) view.circleRadius = ring->LossyScale().x;
    }
    view.enemies = ActiveChildren(driver_.Find("Enemies"), [](const std::string&) { return true; });
    view.orbs = ActiveChildren(driver_.Find("Managers/ObjectPool"),
                               [](const std::string& name) { return name == "Collectible"; });
    if (engine::SceneObject* room = Shown("MapGenerator", "PortalRoom"))
        for (const auto& slot : room->Children())
            for (const auto& portal : slot->Children())
                if (portal->ActiveInHierarchy() && EndsWith(portal->Name(), "Portal"))
                    view.portals.push_back(Ground(*portal));
    // Interface objects and templates are no dangers on the ground, so those two roots are skipped
    // whole.
    if (engine::Scene* scene = driver_.World().ActiveScene())
        for (const auto& root : scene->Roots())
            if (root->Name() != kCanvas && root->Name() != "Templates") FindDangers(*root, view.dangers);
    if (engine::SceneObject* heroes = driver_.Find("Heroes")) {
        for (const auto& hero : heroes->Children()) {
            if (!hero->ActiveSelf()) continue;
            view.heroes.push_back(Ground(*hero));
            // Pushed together with the position, so the same index in both lists means the same
            // hero.
            view.heroKinds.push_back(hero->Name());
            if (hero->Name().find("Big") != std::string::npos) ++view.bigHeroes;
        }
    }
    return view;
}

void ScreenReader::FindDangers(const engine::SceneObject& object, std::vector<Danger>& dangers) const {
    if (!object.ActiveInHierarchy()) return;
    for (const WarningMark& mark : kWarningMarks) {
        if (object.Name() != mark.object) continue;
        const engine::SceneObject* drawn = object.Find(mark.drawn);
        // If the drawn part is hidden, the search goes on into the children, where a wash may
        // still be found.
        if (!drawn || !drawn->ActiveInHierarchy()) continue;
        Danger danger;
        danger.at = Ground(*drawn);
        // The radius at scale 1 times the drawn object's world scale: a CircleIndicator whose Face
        // has scale 2 covers 6 units.
        danger.radius = mark.radius * drawn->LossyScale().x;
        dangers.push_back(danger);
        return;
    }
    if (object.Name() == kWarningWash) {
        if (std::optional<Danger> danger = WashOutline(object)) dangers.push_back(*danger);
        // Ends this branch even when the wash has no outline.
        return;
    }
    for (const auto& child : object.Children())
        FindDangers(*child, dangers);
}

// Reads the first run of digits and ignores all around it: "x12/30" gives 12 and "-5" gives 5.
std::optional<int> NumberIn(std::string_view text) {
    size_t start = 0;
    // The cast is needed because isdigit is undefined for negative values, which bytes of
    // non-ASCII text can be where char is signed.
    while (start < text.size() && !std::isdigit(static_cast<unsigned char>(text[start])))
        ++start;
    // No digits gives nothing, which a caller can tell from a shown 0.
    if (start == text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = start; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

} // namespace playtest
