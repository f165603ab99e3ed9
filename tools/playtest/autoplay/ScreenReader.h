// What a player sees, read through the driver: which screen is up, the controls that a finger can
// reach and their labels, and on the battlefield where the squad, the enemies, the orbs and the
// portals stand. It reads only; acting is left to the players built on it.
#pragma once
#include "playtest/driver/Driver.h"

#include "engine/ui/EventSystem.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

enum class Screen {
    Starting,   // the boot scene or a scene load on its way
    Terms,      // the first start's terms popup
    Menu,       // the menu with no popup over it
    MenuPopup,  // a popup over the menu (weekly rewards, missions, settings, a reward to collect)
    Advert,     // an advertisement or the store's sheet over whatever screen
    Continue,   // the offer to continue a saved run
    CardPick,   // the level-up card pick
    ItemShop,   // the item shop between chapters
    PortalRoom, // the room of portals between chapters
    Fighting,   // a chapter in progress
    GameEnd,    // the game-end screen of a run
    Other,      // something else: another scene, a tutorial, a curtain
};

std::string_view ScreenName(Screen screen);

// A place on the ground marked in warm red: something is about to strike there. A disc round `at`,
// or a lane: a rectangle centred on `at` that runs `halfLength` each way along `along` and
// `halfWidth` each way across it.
struct Danger {
    enum class Shape { Disc, Lane };
    Shape shape = Shape::Disc;
    glm::vec2 at{0.0f};
    float radius = 0.0f;
    glm::vec2 along{0.0f, 1.0f}; // a unit direction on the ground
    float halfLength = 0.0f;
    float halfWidth = 0.0f;
};

// The battlefield as the battle camera shows it, on the ground plane (x, z).
struct BattleView {
    glm::vec2 squad{0.0f};
    float circleRadius = 0.0f;
    std::vector<glm::vec2> enemies;
    std::vector<glm::vec2> orbs;
    std::vector<glm::vec2> portals;
    std::vector<Danger> dangers;
    std::vector<glm::vec2> heroes;
    std::vector<std::string> heroKinds; // the kind of each hero of `heroes`, as its object is named
    int bigHeroes = 0;                  // merged heroes: a "Big" form stands in the squad
};

class ScreenReader {
public:
    explicit ScreenReader(Driver& driver) : driver_(driver) {}

    Screen Current() const;
    BattleView Battle() const;

    // The first active object of this name under the named top-level object, searched depth first.
    engine::SceneObject* Shown(std::string_view root, std::string_view name) const;
    // The controls a finger can reach now, in drawing order (the topmost last).
    std::vector<engine::ui::UiElement> Controls() const;
    // A reachable control whose path ends with `suffix`.
    std::optional<engine::ui::UiElement> Control(std::string_view suffix) const;
    // The text of the first shown label named `name` inside `within` (itself included), "" when none.
    static std::string TextIn(const engine::SceneObject* within, std::string_view name);

private:
    bool BattleScreenShown(std::string_view popup) const;
    void FindDangers(const engine::SceneObject& object, std::vector<Danger>& dangers) const;

    Driver& driver_;
};

// The whole number in a label's text ("Chapter 7" gives 7); none when it holds no digit.
std::optional<int> NumberIn(std::string_view text);

} // namespace playtest
