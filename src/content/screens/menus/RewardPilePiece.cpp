// The reward fly-in overlay: a dimmed stage with a glow, the big icon of the shown reward, its amount
// and a collect button, over four piles of small icons that fly into the menu's counters.
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/menus/MenuPieces.h"
#include "interface/menu/RewardsPanelButtonView.h"
#include "menus/rewards/RewardPileView.h"
#include "menus/rewards/RewardsPanelView.h"

namespace rw::menuscreen {
namespace {

constexpr float kStageDimAlpha = 0.9f;
constexpr float kBigIconSize = 700.0f;
constexpr float kGlowSize = 1500.0f;
constexpr float kFlyingIconSize = 170.0f;
constexpr float kFlyingIconTilt = 35.0f; // degrees; each icon turns upright as it leaves
constexpr glm::vec2 kTextSize{2200.0f, 260.0f};
constexpr glm::vec2 kCollectSize{1100.0f, 360.0f};
constexpr float kStageLift = 300.0f;
constexpr glm::vec4 kGlow{1.0f, 0.9f, 0.45f, 0.55f};

engine::ui::Image& bigIcon(RectTransform& root, const std::string& name, const std::string& icon) {
    RectTransform& holder = kit::node(root, name, glm::vec2(kBigIconSize));
    holder.anchoredPosition = {0.0f, kStageLift};
    holder.Owner().SetLocalScale(0.0f);
    engine::ui::Image& image = kit::icon(holder, "Icon", icon, kBigIconSize);
    image.raycastTarget = false;
    image.Owner().SetActive(false);
    return image;
}

struct Pile {
    RectTransform& container;
    RectTransform& iconTemplate;
};

Pile pile(RectTransform& root, const std::string& name, const std::string& icon) {
    RectTransform& container = kit::node(root, name);
    container.Stretch();
    engine::ui::Image& image = kit::icon(container, "Template", icon, kFlyingIconSize);
    image.raycastTarget = false;
    image.Owner().SetLocalScale(0.0f);
    image.Owner().SetLocalEulerAngles({0.0f, 0.0f, kFlyingIconTilt});
    image.Owner().SetActive(false);
    return {container, *engine::ui::RectOf(image.Owner())};
}

} // namespace

RewardPileView& rewardPile(RectTransform& canvas, const PileDestinations& destinations) {
    RectTransform& root = kit::node(canvas, "RewardPile");
    root.Stretch();
    root.Owner().AddComponent<RewardsPanelView>();
    auto& view = root.Owner().AddComponent<RewardPileView>();

    // While a queue shows, the stage dims and blocks the menu beneath it.
    RectTransform& shadow = kit::node(root, "Shadow");
    shadow.Stretch();
    // Darker than a popup's dim: the stage often opens over one, whose words must not show through.
    glm::vec4 stageDim = kit::Theme::Default().dim;
    stageDim.a = kStageDimAlpha;
    shadow.Owner().AddComponent<engine::ui::Image>().color = stageDim;
    shadow.Owner().SetActive(false);
    view.shadow = shadow.Owner();
    // The icons fly over the dimmed menu and under the shown reward and its words.
    Pile gold = pile(root, "GoldPile", "coin");
    Pile xp = pile(root, "XpPile", "xp");
    Pile diamonds = pile(root, "DiamondPile", "diamond");
    Pile energy = pile(root, "EnergyPile", "energy");
    engine::ui::Image& glow = kit::icon(root, "Light", "glow", kGlowSize);
    glow.color = kGlow;
    glow.raycastTarget = false;
    engine::ui::RectOf(glow.Owner())->anchoredPosition = {0.0f, kStageLift};
    glow.Owner().SetActive(false);
    view.light = glow.Owner();

    view.goldImage = bigIcon(root, "GoldShown", "coin");
    view.xpImage = bigIcon(root, "XpShown", "xp");
    view.diaImage = bigIcon(root, "DiamondShown", "diamond");
    view.energyImage = bigIcon(root, "EnergyShown", "energy");
    engine::ui::Label& text = kit::label(root, "Text", "", kit::TextStyle::Title);
    engine::ui::RectOf(text.Owner())->Place({0.5f, 0.5f}, kTextSize, {0.0f, kStageLift - kBigIconSize * 0.5f - 200.0f});
    battlescreen::shrinkToFit(text);
    view.text = text;

    kit::ButtonParts collect = kit::button(root, "Collect", "Collect", kit::ButtonRole::Act, kCollectSize);
    collect.rect.anchoredPosition = {0.0f, kStageLift - kBigIconSize * 0.5f - 600.0f};
    battlescreen::bilingualCaption(*collect.label, "Collect", "Topla");
    auto& tap = collect.rect.Owner().AddComponent<RewardsPanelButtonView>();
    tap.parentPanel = view;
    tap.buttonType = ButtonType::RewardButton;
    collect.rect.Owner().SetActive(false);
    view.button = tap;

    view.goldContainer = gold.container;
    view.goldTemplate = gold.iconTemplate;
    view.xpContainer = xp.container;
    view.xpTemplate = xp.iconTemplate;
    view.diaContainer = diamonds.container;
    view.diaTemplate = diamonds.iconTemplate;
    view.energyContainer = energy.container;
    view.energyTemplate = energy.iconTemplate;
    view.goldDestination = destinations.gold;
    view.xpDestination = destinations.xp;
    view.diaDestination = destinations.diamond;
    view.energyDestination = destinations.energy;
    return view;
}

} // namespace rw::menuscreen
