// Builds the menu tutorial's five overlays. A guiding overlay dims the menu and takes every tap
// except its own button; a hint band over an open screen lets the taps through.
#include "content/scenes/MenuTutorial.h"

#include "content/ui/Kit.h"
#include "core/flow/GameManager.h"
#include "engine/scene/World.h"
#include "interface/menu/KnowledgeButtonView.h"
#include "interface/menu/UpgradeButtonView.h"
#include "interface/tutorial/TutorialMenu.h"
#include "interface/views/TextViewBase.h"
#include "menus/frame/MenuPanelView.h"

#include <string>
#include <vector>

namespace content {

using engine::ui::RectTransform;
namespace kit = rw::kit;

namespace {

constexpr glm::vec4 kDim{0.02f, 0.02f, 0.08f, 0.72f};
constexpr glm::vec2 kHintSize{2000.0f, 420.0f};
constexpr glm::vec2 kBandSize{2100.0f, 300.0f};
constexpr glm::vec2 kButtonSize{1100.0f, 260.0f};
constexpr float kHandSize = 300.0f;     // canvas units
constexpr float kLevelBarBottom = 0.9f; // share of the screen's height below the top bar
constexpr float kBandInset = 40.0f;     // from the tab's top: the band stands over its title, clear of its rows
constexpr const char* kUpgradeTab = "Menu/Tabs/Upgrade";
constexpr const char* kKnowledgeTab = "Menu/Tabs/Knowledge";

using Texts = std::vector<std::string>; // English, Turkish

// A label in the chosen language that follows a change of language.
engine::ui::Label& Hint(RectTransform& parent, const std::string& name, const Texts& texts, kit::TextStyle style) {
    engine::ui::Label& label = kit::label(parent, name, texts.front(), style);
    label.Owner().AddComponent<rw::TextViewBase>().names = texts;
    return label;
}

RectTransform& Overlay(RectTransform& canvas, const std::string& name, const Texts& hint, float hintHeight) {
    RectTransform& overlay = kit::node(canvas, name);
    overlay.Stretch();
    overlay.Owner().AddComponent<engine::ui::Image>().color = kDim; // takes the taps it covers
    engine::ui::Label& text = Hint(overlay, "Hint", hint, kit::TextStyle::Title);
    engine::ui::RectOf(text.Owner())->Place({0.5f, hintHeight}, kHintSize);
    overlay.Owner().SetActive(false);
    return overlay;
}

// A hint band over a tab's title that lets every tap reach the screen beneath it.
RectTransform& Band(RectTransform& screen, const std::string& name, const Texts& hint) {
    RectTransform& band = kit::panel(screen, name, kit::PanelTone::Inset);
    band.pivot = {0.5f, 1.0f};
    band.Place({0.5f, 1.0f}, kBandSize, {0.0f, -kBandInset});
    band.Owner().GetComponent<engine::ui::Image>()->raycastTarget = false;
    engine::ui::Label& text = Hint(band, "Hint", hint, kit::TextStyle::Body);
    text.raycastTarget = false;
    band.Owner().SetActive(false);
    return band;
}

engine::ui::Button& GuideButton(RectTransform& overlay, const Texts& text) {
    kit::ButtonParts button = kit::button(overlay, "Button", text.front(), kit::ButtonRole::Act, kButtonSize);
    button.label->Owner().AddComponent<rw::TextViewBase>().names = text;
    button.rect.Place({0.5f, 0.3f}, kButtonSize);
    engine::ui::Image& hand = kit::icon(button.rect, "Hand", "hand", kHandSize);
    hand.raycastTarget = false;
    engine::ui::RectOf(hand.Owner())->Place({1.0f, 0.0f}, glm::vec2(kHandSize), {kHandSize * 0.2f, -kHandSize * 0.3f});
    return button.button;
}

} // namespace

void BuildMenuTutorial(RectTransform& canvas, rw::GameManager& game) {
    auto& menu = canvas.Owner().AddComponent<rw::TutorialMenu>();
    RectTransform& level = Overlay(canvas, "LevelDark",
                                   {"Your level is up here.\nWin chapters to raise it.\n\nTap anywhere",
                                    "Seviyen burada.\nBölüm kazanarak yükselt.\n\nHerhangi bir yere dokun"},
                                   0.75f);
    level.anchorMax.y = kLevelBarBottom; // the level bar at the top stays uncovered
    engine::ui::Image& up = kit::icon(level, "Hand", "hand", kHandSize);
    up.raycastTarget = false;
    engine::ui::RectOf(up.Owner())->Place({0.3f, 1.0f}, glm::vec2(kHandSize), {0.0f, -kHandSize * 0.6f});
    menu.LevelDark = level.Owner();
    RectTransform& knowledge = Overlay(
        canvas, "KnowledgeDark",
        {"Each level brings gifts.\nSee them in Knowledge.", "Her seviye hediye getirir.\nBilgi'de gör."}, 0.55f);
    GuideButton(knowledge, {"Open Knowledge", "Bilgi'yi aç"})
        .onClick.AddListener(&menu, &rw::TutorialMenu::OnClickKnowledge);
    menu.KnowledgeDark = knowledge.Owner();
    RectTransform& upgrade = Overlay(
        canvas, "UpgradeDark",
        {"Gold buys upgrades\nthat last for every run.", "Altınla her oyunda kalıcı\ngeliştirmeler al."}, 0.55f);
    GuideButton(upgrade, {"Open Upgrades", "Geliştirmeleri aç"})
        .onClick.AddListener(&menu, &rw::TutorialMenu::OnClickUpgrade);
    menu.UpgradeDark = upgrade.Owner();
    // Looked up in the canvas: during the build the scene's registry does not list them yet.
    engine::SceneObject& root = canvas.Owner();
    if (auto* frame = root.GetComponentInChildren<rw::MenuPanelView>(true)) {
        if (frame->mapPanel) menu.Map = frame->mapPanel->Owner();
        if (frame->upgradePanel) menu.Upgrade = frame->upgradePanel->Owner();
    }
    auto tab = [&](const char* path) {
        engine::SceneObject* screen = root.Find(path);
        return screen ? engine::ui::RectOf(*screen) : &canvas;
    };
    RectTransform* upgradeScreen = tab(kUpgradeTab);
    RectTransform* knowledgeScreen = tab(kKnowledgeTab);
    // Each band lies on its own screen, so that it leaves with the screen (into a battle, too).
    menu.BuyUpgradeDark =
        Band(*upgradeScreen, "BuyUpgradeDark", {"Buy an upgrade with your gold", "Altınınla bir geliştirme al"})
            .Owner();
    menu.KnowLedgeInfoDark = Band(*knowledgeScreen, "KnowLedgeInfoDark",
                                  {"Level up to collect these gifts", "Bu hediyeleri seviye atlayarak topla"})
                                 .Owner();
    menu.KnowledgeButton = root.GetComponentInChildren<rw::KnowledgeButtonView>(true);
    menu.UpgradeButton = root.GetComponentInChildren<rw::UpgradeButtonView>(true);
    game.TutorialMenu = menu;
}

} // namespace content
