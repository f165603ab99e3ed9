// Every card's picture on one sheet, as the card pick and the item shop draw it, with its name in
// both languages: the item cards on one page, the skills and the merged heroes' upgrades on another.
// Two pictures that look alike, or one that does not say what its card does, show up side by side.
#include "characters/draft/DraftTuning.h"
#include "content/ui/Kit.h"
#include "engine/data/TuningLoader.h"
#include "engine/render/Camera.h"
#include "engine/ui/GridLayoutGroup.h"
#include "playtest/gallery/Gallery.h"

#include <string>
#include <vector>

namespace playtest {

namespace {

namespace kit = rw::kit;
using engine::ui::RectTransform;

struct SheetCard {
    std::string icon, title, caption;
};

constexpr int kColumns = 5;
constexpr glm::vec2 kCardSize{490.0f, 560.0f}; // canvas units: five across a phone's width
constexpr float kTitleHeight = 260.0f;         // canvas units

std::vector<SheetCard> ItemCards(const rw::DraftTuning& draft) {
    std::vector<SheetCard> cards;
    for (const rw::InGameItemCardSettings& item : draft.ItemCards)
        cards.push_back({item.Icon, item.Name.at(0), item.Name.at(1)});
    return cards;
}

std::vector<SheetCard> SkillAndUpgradeCards(const rw::DraftTuning& draft) {
    std::vector<SheetCard> cards;
    for (rw::SquadObjectType kind : {rw::SquadObjectType::Skill, rw::SquadObjectType::Specific})
        for (const auto& [key, card] : draft.SquadCards)
            if (card.SquadObjectType == kind)
                cards.push_back({card.Icon, key, kind == rw::SquadObjectType::Skill ? "skill" : "upgrade"});
    return cards;
}

void Sheet(Driver& driver, const std::string& heading, const std::vector<SheetCard>& cards) {
    engine::World& world = driver.World();
    // A scene of its own, so that the boot screen stays out of the picture.
    world.RegisterScene("CardIconSheet", [heading, cards](engine::Scene&) {
        engine::World::Current().CreateObject("Camera").AddComponent<engine::Camera>();
        RectTransform& root = kit::canvas("Sheet");
        RectTransform& backdrop = kit::panel(root, "Backdrop", kit::PanelTone::Inset);
        backdrop.Stretch();
        RectTransform& title = *engine::ui::RectOf(kit::label(root, "Heading", heading, kit::TextStyle::Title).Owner());
        title.SetAnchors({0, 1}, {1, 1});
        title.pivot = {0.5f, 1};
        title.sizeDelta = {0, kTitleHeight};
        RectTransform& grid = kit::node(root, "Cards");
        grid.Stretch();
        grid.sizeDelta.y = -kTitleHeight;
        grid.anchoredPosition.y = -kTitleHeight * 0.5f;
        auto& layout = grid.Owner().AddComponent<engine::ui::GridLayoutGroup>();
        layout.cellSize = kCardSize;
        layout.spacing = glm::vec2(kit::Theme::Default().spacing * 0.5f);
        layout.constraint = engine::ui::GridConstraint::FixedColumnCount;
        layout.constraintCount = kColumns;
        layout.childAlignment = engine::ui::ChildAlignment::UpperCenter;
        for (const SheetCard& card : cards)
            kit::card(grid, card.icon, card.icon, card.title, card.caption, kCardSize);
    });
    world.LoadSceneNow("CardIconSheet");
    driver.RunFor(0.2f);
}

rw::DraftTuning Shipped() {
    return rw::DraftTuning::Load(engine::TuningLoader());
}

} // namespace

void RegisterCardIconShots(Gallery& gallery) {
    DriverOptions tall;
    tall.viewHeight = 1280; // ten rows of five cards and a heading
    gallery.Add({"card-icons-items", [](Driver& d) { Sheet(d, "Item cards", ItemCards(Shipped())); }, tall});
    gallery.Add(
        {"card-icons-skills", [](Driver& d) { Sheet(d, "Skills and upgrades", SkillAndUpgradeCards(Shipped())); }, {}});
}

} // namespace playtest
