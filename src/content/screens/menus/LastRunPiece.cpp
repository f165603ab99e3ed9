// The last-run popup: the last run's gold, then its experience, each with a big icon, its amount and a
// collect button that flies a pile of small icons into the top bar.
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/menus/MenuPieces.h"
#include "menus/rewards/LastPlayedRewardsButtonView.h"
#include "menus/rewards/LastPlayedRewardsPanelView.h"

namespace rw::menuscreen {
namespace {

// Assembles the last-run popup, hidden, and returns its view for the caller to keep. Both big
// icons stand on the same spot, so they are meant to be shown one at a time, and both start
// switched off. The view and the collect button hold each other, and the button also gets the two
// piles and the destinations passed in by the caller.
constexpr glm::vec2 kBodySize{2000.0f, 1900.0f};
constexpr float kBigIconSize = 600.0f;
constexpr float kFlyingIconSize = 150.0f;
constexpr float kFlyingIconTilt = 35.0f; // degrees
constexpr glm::vec2 kTextSize{1700.0f, 240.0f};
constexpr float kStageLift = 220.0f;

engine::ui::Image& bigIcon(RectTransform& body, const std::string& name, const std::string& icon) {
    RectTransform& holder = kit::node(body, name, glm::vec2(kBigIconSize));
    // The lift is on the holder, so the image rests at zero inside it and can be moved or scaled
    // without losing its place. Only the image is switched off; the holder stays active.
    holder.anchoredPosition = {0.0f, kStageLift};
    engine::ui::Image& image = kit::icon(holder, "Icon", icon, kBigIconSize);
    image.raycastTarget = false;
    image.Owner().SetActive(false);
    return image;
}

// The container of one kind's flying icons over the whole screen, and its hidden template.
std::pair<RectTransform*, RectTransform*> pile(RectTransform& root, const std::string& name, const std::string& icon) {
    RectTransform& container = kit::node(root, name);
    container.Stretch();
    engine::ui::Image& image = kit::icon(container, "Template", icon, kFlyingIconSize);
    image.raycastTarget = false;
    engine::ui::RectOf(image.Owner())->anchoredPosition = {0.0f, kStageLift};
    // At scale zero the icon has no visible size even when active, so it has to be scaled up as
    // well as switched on.
    image.Owner().SetLocalScale(0.0f);
    image.Owner().SetLocalEulerAngles({0.0f, 0.0f, kFlyingIconTilt});
    image.Owner().SetActive(false);
    // Container and template are switched off separately, and an icon shows only when both it and
    // its container are active.
    container.Owner().SetActive(false);
    return {&container, engine::ui::RectOf(image.Owner())};
}

} // namespace

LastPlayedRewardsPanelView& lastRunPopup(RectTransform& parent, const PileDestinations& destinations) {
    kit::PopupParts popup = kit::popup(parent, "LastRun", "Last Run", kBodySize);
    battlescreen::bilingualCaption(popup.title, "Last Run", "Son Oyun");
    auto& view = popup.root.Owner().AddComponent<LastPlayedRewardsPanelView>();
    view.background = popup.root.Owner();
    view.gold = bigIcon(popup.body, "Gold", "coin");
    view.xp = bigIcon(popup.body, "XP", "xp");
    engine::ui::Label& text = kit::label(popup.body, "Text", "", kit::TextStyle::Title);
    // The text's centre is at 220 - 300 - 170 = -250. The icon's lower edge is at -80 and the text
    // is 240 high, so 50 stays free between them.
    engine::ui::RectOf(text.Owner())->anchoredPosition = {0.0f, kStageLift - kBigIconSize * 0.5f - 170.0f};
    engine::ui::RectOf(text.Owner())->sizeDelta = kTextSize;
    battlescreen::shrinkToFit(text);
    view.text = text;
    kit::ButtonParts collect = kit::button(popup.body, "Collect", "Collect", kit::ButtonRole::Act);
    collect.rect.Place({0.5f, 0.0f}, collect.rect.sizeDelta, {0.0f, kit::Theme::Default().padding});
    battlescreen::bilingualCaption(*collect.label, "Collect", "Topla");
    auto& button = collect.rect.Owner().AddComponent<LastPlayedRewardsButtonView>();
    button.buttonType = ButtonType::RewardButton;
    button.manager = view;
    view.Button = button;
    // The piles hang from the popup's root and not its body, so their stretched containers cover
    // the whole popup and the icons can fly beyond the body.
    auto [goldPile, goldTemplate] = pile(popup.root, "GoldPile", "coin");
    auto [xpPile, xpTemplate] = pile(popup.root, "XpPile", "xp");
    button.pileGold = goldPile->Owner();
    button.pileXP = xpPile->Owner();
    // The same object as pileGold, this time as its rect; the experience pile is passed in both
    // forms too.
    button.goldContainer = goldPile;
    button.goldTemplate = goldTemplate;
    button.xpContainer = xpPile;
    button.xpTemplate = xpTemplate;
    button.goldDestination = destinations.gold;
    button.xpDestination = destinations.xp;
    // The listener outlives this call, so it captures a pointer to the scene object and not the
    // local popup. Closing only hides the popup and collects nothing.
    engine::SceneObject* root = &popup.root.Owner();
    popup.close.onClick.AddListener(
        &view, "Close", [root] { root->SetActive(false); }, /*persistent=*/true);
    popup.root.Owner().SetActive(false);
    return view;
}

} // namespace rw::menuscreen
