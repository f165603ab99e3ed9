/*
 * Builds the main menu as a tree of UI objects and links its views to one another. BuildMenuScreen
 * runs first: it makes the menu root with its bars and tab pages, then the settings and no-ads
 * popups beside it on the canvas, then the start overlay, and leaves the menu and the overlay in
 * the UIManager. ConnectMenuPopups has to come later, because it finds the map page through
 * ui.MenuPanel before adding the openers of the popups it is given. Several steps find objects by
 * child index or by place in kTabs, so the order of creation matters.
 */
#include "content/screens/menus/MenuScreen.h"

#include "characters/draft/DraftTuning.h"
#include "content/scenes/HeroRoster.h"
#include "content/screens/menus/MenuPieces.h"
#include "content/tuning/GameTuning.h"
#include "content/ui/Kit.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "engine/data/TuningLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/IconCache.h"
#include "engine/ui/Mask.h"
#include "interface/labels/DiamondTextView.h"
#include "interface/labels/EnergyTextView.h"
#include "interface/labels/GoldMenuTextView.h"
#include "interface/labels/MenuExppTextView.h"
#include "interface/labels/MenuLevelSliderView.h"
#include "interface/menu/BattleButtonView.h"
#include "interface/menu/HeroesButtonView.h"
#include "interface/menu/KnowledgeButtonView.h"
#include "interface/menu/MapButtonView.h"
#include "interface/menu/MissionPanelCloseButtonView.h"
#include "interface/menu/MissionPopupButtonView.h"
#include "interface/menu/NoAdsButtonView.h"
#include "interface/menu/OpenWeeklyRewardsPanelView.h"
#include "interface/menu/ScrollBackButtonView.h"
#include "interface/menu/ScrollForwardButtonView.h"
#include "interface/menu/SettingPopupButtonView.h"
#include "interface/menu/SettingsPopupCloseButtonView.h"
#include "interface/menu/ShopButtonView.h"
#include "interface/menu/StatsPopupButtonView.h"
#include "interface/menu/StatsPopupCloseButtonView.h"
#include "interface/menu/UpgradeButtonView.h"
#include "interface/scroll/ImplementEventScrollUI.h"
#include "interface/scroll/InfiniteScrollUI.h"
#include "interface/settings/LanguageToggleView.h"
#include "interface/settings/SettingsMusicSliderView.h"
#include "interface/settings/SettingsMusicToggle.h"
#include "interface/settings/SettingsSoundSliderView.h"
#include "interface/settings/SettingsSoundToggle.h"
#include "interface/settings/SettingsVibrationToggle.h"
#include "menus/frame/BottomPanelView.h"
#include "menus/frame/GameStartPanelView.h"
#include "menus/frame/LanguagePanelView.h"
#include "menus/frame/MenuPanelView.h"
#include "menus/frame/SettingsPanelView.h"
#include "menus/frame/TopPanelView.h"
#include "menus/heroes/HeroePanelView.h"
#include "menus/knowledge/KnowledgePanelView.h"
#include "menus/map/MapPanelViews.h"
#include "menus/map/MapSinglePanelView.h"
#include "menus/missions/MissionPopupPanelView.h"
#include "menus/rewards/WeeklyRewardsPanelView.h"
#include "menus/shop/ShopPanelView.h"
#include "menus/statistics/MapStatsPopUpPanelView.h"

#include <string>
#include <vector>

namespace content {

using engine::ui::RectTransform;
namespace kit = rw::kit;

namespace {

constexpr float kTopBarHeight = 560.0f;
constexpr float kBottomBarHeight = 420.0f;
constexpr float kEdge = 80.0f;
constexpr glm::vec4 kMenuBackground{0.17f, 0.27f, 0.44f, 1.0f}; // a quiet deep blue behind the tabs
constexpr glm::vec2 kCounterSize{760.0f, 180.0f};
constexpr glm::vec2 kLevelBarSize{1500.0f, 110.0f};
constexpr float kLevelBarLift = 40.0f;
constexpr glm::vec2 kTabSize{360.0f, 360.0f}; // a finger's width on the narrowest screens
constexpr float kTabLift = 30.0f;             // from the bar's lower edge
constexpr glm::vec2 kMapCardSize{1900.0f, 1900.0f};
constexpr float kMapFrameShare = 0.9f; // of a card's page: the card's frame
constexpr int kMapPicturePixels = 512;
constexpr float kArrowSize = 350.0f; // a finger's width on the narrowest screens
constexpr float kArrowInset = 40.0f; // from the card's frame
constexpr glm::vec2 kBattleSize{1500.0f, 380.0f};
// The heroes' parade between the land card and the battle button; its middle sits halfway between
// the two on every screen shape (the card's middle at 0.6 of the tab, 0.6 / 2 less half the gap).
constexpr glm::vec2 kParadeSize{2400.0f, 320.0f};
// Half of the 0.6 at which BuildMapCards and CarouselArrow anchor the cards; moving the cards
// means changing this share with them.
constexpr float kParadeAnchor = 0.3f;
constexpr float kParadeDrop = 200.0f;
constexpr float kParadePlate = 280.0f;
constexpr float kParadePortrait = 230.0f;
constexpr float kParadeGap = 40.0f;
constexpr glm::vec2 kSettingsBodySize{2200.0f, 2600.0f};
constexpr glm::vec2 kSettingRowSize{1900.0f, 380.0f};
// Rows are 380 high, so a step of 420 leaves 40 units between neighbours.
constexpr float kSettingRowStep = 420.0f; // from one row's top to the next
constexpr float kSettingLabelWidth = 760.0f;
constexpr glm::vec2 kSwitchSize{400.0f, 360.0f}; // a finger's width high on the narrowest screens
// In a 1900 wide row the slider ends 460 from the right (switch 400, gap 60) and so starts at 780,
// just 20 past the 760 wide label. Widening any one of them has to be paid for by another.
constexpr glm::vec2 kVolumeBarSize{660.0f, 120.0f};
// 0.24 of 1900 is 456 units, and a switch is 400 wide, so the two language switches stand 56
// apart.
constexpr float kLanguageStep = 0.24f; // of the row's width, between the two language switches
constexpr float kSwitchGap = 60.0f;    // between a volume slider and its switch
constexpr int kBattleEnergy = 5;
constexpr float kBattleLift = 200.0f;  // above the tab panel's lower edge
constexpr float kTabIconRest = 170.0f; // an unselected tab's icon, a little under its middle
constexpr float kTabTitleHeight = 380.0f;
constexpr float kTabIconRaised = 260.0f;    // the selected tab's, a little over the middle of its bigger button
// lastRunButton steps down by a constant of its own with the same name and value. The two have to
// change together, or the last-run button leaves the column's rhythm.
constexpr float kCornerButtonStep = 380.0f; // between the map tab's stacked corner buttons
constexpr glm::vec2 kNoAdsBodySize{2200.0f, 1800.0f};
constexpr glm::vec2 kNoAdsButtonSize{900.0f, 360.0f};
constexpr glm::vec2 kNoAdsPitchSize{1900.0f, 400.0f};
constexpr float kNoAdsPitchDrop = 80.0f; // below the middle, under the picture
constexpr float kNoAdsPicture = 520.0f;
constexpr int kNoAdsRow = 4; // under the settings, missions, statistics and last-run buttons

using Texts = std::vector<std::string>; // English, Turkish

// A label that shows its text in the chosen language and follows a change of language.
engine::ui::Label& Translated(RectTransform& parent, const std::string& name, const Texts& texts,
                              kit::TextStyle style = kit::TextStyle::Body) {
    // The first text is shown until the view picks a language, so `texts` must hold at least one
    // entry.
    engine::ui::Label& label = kit::label(parent, name, texts.front(), style);
    label.Owner().AddComponent<rw::TextViewBase>().names = texts;
    return label;
}

RectTransform& Stretched(RectTransform& parent, const std::string& name) {
    RectTransform& rect = kit::node(parent, name);
    rect.Stretch(0.0f);
    return rect;
}

// Fills the parent's width and its height less `bottom` and `top` canvas units.
void Band(RectTransform& rect, float bottom, float top) {
    // With the anchors on the parent's corners, sizeDelta is what the rect has more or less than
    // the parent. For the tabs, bottom 420 and top 560 give a height of the parent less 980 and a
    // middle moved by (420 - 560) / 2 = -70, which puts the edges exactly on the two bars. This
    // counts on a pivot in the middle.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.sizeDelta = {0.0f, -(bottom + top)};
    rect.anchoredPosition = {0.0f, (bottom - top) * 0.5f};
}

// --- top bar

template <class View> View& Counter(RectTransform& bar, const std::string& name, const std::string& icon, float x) {
    kit::IconLabelParts counter = kit::iconLabel(bar, name, icon, "0");
    // `x` is a share of the bar's width, so the counters keep their spread on every screen width,
    // while their size stays fixed.
    counter.rect.Place({x, 1.0f}, kCounterSize, {0.0f, -kEdge});
    // The view goes on the label's own object, not on the counter's root, next to the text it is
    // there to write.
    return counter.label.Owner().AddComponent<View>();
}

rw::TopPanelView& BuildTopBar(RectTransform& menu) {
    RectTransform& bar = kit::panel(menu, "TopBar", kit::PanelTone::Header);
    bar.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // The pivot on the upper edge makes the bar hang down from the top of the menu by its full
    // height.
    bar.pivot = {0.5f, 1.0f};
    bar.sizeDelta = {0.0f, kTopBarHeight};
    auto& top = bar.Owner().AddComponent<rw::TopPanelView>();
    // Kept as its own type, because the countdown label below still has to be handed to it.
    auto& energy = Counter<rw::EnergyTextView>(bar, "Energy", "energy", 0.17f);
    engine::ui::Label& timer = kit::label(bar, "EnergyTimer", "", kit::TextStyle::Small);
    // The same share of the width as the energy counter, and 80 + 180 = 260 units down, which is
    // where the counter's height ends.
    engine::ui::RectOf(timer.Owner())->Place({0.17f, 1.0f}, {500.0f, 110.0f}, {0.0f, -kEdge - kCounterSize.y});
    energy.timerText = timer;
    top.energyText = energy;
    top.diamondText = Counter<rw::DiamondTextView>(bar, "Diamonds", "diamond", 0.5f);
    top.goldText = Counter<rw::GoldMenuTextView>(bar, "Gold", "coin", 0.83f);
    kit::ProgressBarParts level = kit::progressBar(bar, "LevelBar", kLevelBarSize);
    level.rect.Place({0.5f, 0.0f}, kLevelBarSize, {0.0f, kLevelBarLift});
    top.levelSlider = level.rect.Owner().AddComponent<rw::MenuLevelSliderView>();
    top.expText = level.text.Owner().AddComponent<rw::MenuExppTextView>();
    // The icon is 110 * 1.6 = 176 units high, taller than the bar it belongs to.
    kit::icon(bar, "LevelIcon", "xp", kLevelBarSize.y * 1.6f);
    // The icon is fetched as the bar's last child, so nothing may be added to the bar between
    // these two statements. It goes 750 + 120 = 870 units left of the middle, past the level bar's
    // left end.
    engine::ui::RectOf(bar.Owner().Child(bar.Owner().ChildCount() - 1))
        ->Place({0.5f, 0.0f}, glm::vec2(kLevelBarSize.y * 1.6f),
                {-kLevelBarSize.x * 0.5f - 120.0f, kLevelBarLift - 25.0f});
    return top;
}

// --- tabs

struct TabSpec {
    const char* name;
    const char* icon;
    Texts title;
};

// The order here is the order of the pages and of the buttons. BuildBottomBar and BuildMenuScreen
// pick pages and entries by the literal indices 0 to 4, so moving or inserting an entry means
// changing both of them as well.
const TabSpec kTabs[] = {
    {"Map", "pin", {"Map", "Harita"}},
    {"Heroes", "hero", {"Heroes", "Kahramanlar"}},
    {"Shop", "cart", {"Shop", "Mağaza"}},
    {"Upgrade", "upgrade", {"Upgrades", "Geliştirmeler"}},
    {"Knowledge", "book", {"Knowledge", "Bilgi"}},
};

RectTransform& TabPanel(RectTransform& tabs, const TabSpec& entry) {
    RectTransform& panel = Stretched(tabs, entry.name);
    Translated(panel, "Title", entry.title, kit::TextStyle::Title);
    // The title is child 0 because it was the first thing added to the page. BuildMapTab counts on
    // the same order when it takes child 1 as the content.
    engine::ui::RectOf(panel.Owner().Child(0))->Place({0.5f, 1.0f}, {2200.0f, 260.0f}, {0.0f, -80.0f});
    // The tab's screen builds its contents here.
    RectTransform& content = kit::node(panel, "Content");
    // The content reaches down to the page's lower edge and stops 380 units short of its top,
    // clear of the title.
    Band(content, 0.0f, kTabTitleHeight);
    // The pages all fill the same area, one over another, so each starts hidden.
    panel.Owner().SetActive(false);
    return panel;
}

template <class Tab> Tab& TabButton(RectTransform& bar, const TabSpec& entry, int index) {
    kit::ButtonParts tab = kit::iconButton(bar, entry.name, entry.icon, kit::ButtonRole::Neutral, kTabSize.x);
    // The middle of the button's equal share of the bar: with five tabs, index 0 gives 0.5 / 5 =
    // 0.1, index 1 gives 0.3 and index 4 gives 0.9. The count comes from the table, so the buttons
    // spread themselves anew when it grows.
    float share = (static_cast<float>(index) + 0.5f) / static_cast<float>(std::size(kTabs));
    tab.rect.Place({share, 0.0f}, kTabSize, {0.0f, kTabLift});
    // Pivoted on its lower edge, the button keeps its foot in place and grows upward when it is
    // given the selected size.
    tab.rect.pivot = {0.5f, 0.0f};
    // The icon is the button's first child: the bar raises it on the selected tab.
    tab.icon->Owner().SetSiblingIndex(0);
    engine::ui::RectTransform& icon = *engine::ui::RectOf(tab.icon->Owner());
    // Anchored to the button's lower edge, the icon has its height counted from there whatever the
    // button's size, which is what the bar's rest and raised positions are measured in.
    icon.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    icon.anchoredPosition = {0.0f, kTabIconRest};
    auto& view = tab.rect.Owner().AddComponent<Tab>();
    view.icon = icon;
    // The index is the entry's place in kTabs, the same number that picks its page.
    view.buttonIndex = index;
    return view;
}

// `panels` must hold the five pages in the order of kTabs; the indices are not checked.
rw::BottomPanelView& BuildBottomBar(RectTransform& menu, const std::vector<RectTransform*>& panels) {
    RectTransform& bar = kit::panel(menu, "BottomBar", kit::PanelTone::Header);
    bar.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    bar.pivot = {0.5f, 0.0f};
    bar.sizeDelta = {0.0f, kBottomBarHeight};
    auto& bottom = bar.Owner().AddComponent<rw::BottomPanelView>();
    bottom.mapPanel = panels[0]->Owner();
    bottom.heroesPanel = panels[1]->Owner();
    bottom.shopPanel = panels[2]->Owner();
    bottom.upgradePanel = panels[3]->Owner();
    bottom.knowledgePanel = panels[4]->Owner();
    bottom.mapButton = TabButton<rw::MapButtonView>(bar, kTabs[0], 0);
    bottom.heroesButton = TabButton<rw::HeroesButtonView>(bar, kTabs[1], 1);
    bottom.shopButton = TabButton<rw::ShopButtonView>(bar, kTabs[2], 2);
    bottom.upgradeButton = TabButton<rw::UpgradeButtonView>(bar, kTabs[3], 3);
    auto& knowledge = TabButton<rw::KnowledgeButtonView>(bar, kTabs[4], 4);
    // The marker is added after TabButton has made the icon the first child, so child 0 is still
    // the icon.
    knowledge.notificationObject = rw::menuscreen::notificationMarker(*engine::ui::RectOf(knowledge.Owner())).object;
    bottom.knowladgeButton = knowledge;
    // 360 * 1.3 = 468 units. From its lift of 30 the selected button reaches 498, so it stands 78
    // units above the 420 high bar.
    bottom.selectedSize = {kTabSize.x * 1.3f, kTabSize.y * 1.3f};
    bottom.reducedSize = kTabSize;
    // Must equal the height at which TabButton places the icon, or the icon would jump the first
    // time its tab is left.
    bottom.childImageOriginalPos = {0.0f, kTabIconRest, 0.0f};
    bottom.childImageTargetPos = {0.0f, kTabIconRaised, 0.0f};
    // The selected tab borrows the battle button's plate. The other one is the Neutral plate that
    // TabButton builds with, so an untouched button already looks unselected.
    bottom.selectedImage = kit::Theme::Default().Button(kit::ButtonRole::Battle).image;
    bottom.nonSelectedImage = kit::Theme::Default().Button(kit::ButtonRole::Neutral).image;
    return bottom;
}

// --- settings popup

RectTransform& SettingRow(RectTransform& content, const std::string& name, const Texts& title, float y) {
    RectTransform& row = kit::node(content, name, kSettingRowSize);
    // `y` is counted from the top of the content and is zero or negative: the popup's rows pass 0,
    // -420, -840 and -1260.
    row.Place({0.5f, 1.0f}, kSettingRowSize, {0.0f, y});
    engine::ui::Label& label = Translated(row, "Label", title);
    label.alignment = engine::ui::TextAlign::Left;
    engine::ui::RectOf(label.Owner())->Place({0.0f, 0.5f}, {kSettingLabelWidth, kSettingRowSize.y});
    // The pivot on the left edge makes the label start at the row's beginning, and its fixed width
    // keeps long names off the controls.
    engine::ui::RectOf(label.Owner())->pivot = {0.0f, 0.5f};
    return row;
}

engine::ui::Toggle& Switch(RectTransform& row, const std::string& name, const std::string& icon, glm::vec2 at) {
    kit::ButtonParts plate = kit::iconButton(row, name, icon, kit::ButtonRole::Neutral, kSwitchSize.y);
    plate.rect.Place(at, kSwitchSize);
    // The right edge sits on the point `at`, so an `at` of {1, 0.5} ends the switch flush with the
    // row.
    plate.rect.pivot = {1.0f, 0.5f};
    // The switch takes the taps, not the plate's button.
    engine::World::Current().Destroy(plate.button);
    // The toggle sits on the plate's own object, where the button was, so the whole plate answers
    // the finger. The plate's `button` must not be used from here on.
    auto& toggle = plate.rect.Owner().AddComponent<engine::ui::Toggle>();
    RectTransform& lit = kit::node(plate.rect, "On");
    lit.Stretch(-10.0f);
    auto& image = lit.Owner().AddComponent<engine::ui::Image>();
    image.sprite = kit::Theme::Default().Button(kit::ButtonRole::Act).image;
    // The lit plate is only a picture; it must not take the tap meant for the toggle.
    image.raycastTarget = false;
    // First among the children, the lit plate lies behind the icon instead of covering it.
    lit.Owner().SetSiblingIndex(0);
    // The toggle shows this object while it is on, so the switch lights up as a whole and needs no
    // tick.
    toggle.checkmark = lit.Owner();
    return toggle;
}

// A volume row: its name, the slider, and at the row's end the on/off switch of the same sound.
struct VolumeRow {
    rw::SliderViewBase& slider;
    rw::ToggleViewBase& onOff;
};

template <class Slider, class OnOff>
VolumeRow VolumeControls(RectTransform& content, const std::string& name, const Texts& title, const std::string& icon,
                         float y) {
    RectTransform& row = SettingRow(content, name, title, y);
    kit::ProgressBarParts bar = kit::progressBar(row, "Slider", kVolumeBarSize);
    // Moved in from the row's end by the switch's 400 units and the gap of 60, the slider ends
    // just before the switch.
    bar.rect.Place({1.0f, 0.5f}, kVolumeBarSize, {-kSwitchSize.x - kSwitchGap, 0.0f});
    bar.rect.pivot = {1.0f, 0.5f};
    // The same kit bar serves as a plain display for the level in the top bar; here the finger has
    // to be able to move it.
    bar.slider.draggable = true;
    engine::ui::Toggle& onOff = Switch(row, "Switch", icon, {1.0f, 0.5f});
    // Shown on until prepared: a stored "off" is then announced once, as a switch's change.
    onOff.SetIsOnWithoutNotify(true);
    // The views are added to finished controls: the slider's on the bar's root, the switch's
    // beside its toggle. Members of a braced list are evaluated from left to right, so the
    // slider's view comes first.
    return {bar.rect.Owner().AddComponent<Slider>(), onOff.Owner().AddComponent<OnOff>()};
}

rw::SettingsPanelView& BuildSettingsPopup(RectTransform& canvas) {
    kit::PopupParts popup = kit::popup(canvas, "SettingsPopup", "Settings", kSettingsBodySize);
    popup.title.Owner().AddComponent<rw::TextViewBase>().names = {"Settings", "Ayarlar"};
    // The view sits on the popup's root, because BuildMapTab reads the dim image and the body from
    // the view's owner.
    auto& settings = popup.root.Owner().AddComponent<rw::SettingsPanelView>();
    VolumeRow music = VolumeControls<rw::SettingsMusicSliderView, rw::SettingsMusicToggle>(
        popup.content, "Music", {"Music", "Müzik"}, "music", 0.0f);
    VolumeRow sound = VolumeControls<rw::SettingsSoundSliderView, rw::SettingsSoundToggle>(
        popup.content, "Sound", {"Sound", "Ses"}, "sound", -kSettingRowStep);
    // The panel is given the sliders alone. The two sound switches are looked up by their types in
    // BuildMapTab, so each type should occur once in this popup.
    settings.musicSliderView = music.slider;
    settings.soundSliderView = sound.slider;
    RectTransform& vibration =
        SettingRow(popup.content, "Vibration", {"Vibration", "Titreşim"}, -2.0f * kSettingRowStep);
    settings.vibrationToggle =
        Switch(vibration, "Switch", "vibration", {1.0f, 0.5f}).Owner().AddComponent<rw::SettingsVibrationToggle>();
    RectTransform& language = SettingRow(popup.content, "Language", {"Language", "Dil"}, -3.0f * kSettingRowStep);
    auto& languages = language.Owner().AddComponent<rw::LanguagePanelView>();
    // Both language switches join this one group, which makes them a choice of one instead of two
    // separate switches.
    auto& group = language.Owner().AddComponent<engine::ui::ToggleGroup>();
    const char* names[] = {"English", "Turkish"};
    const char* shown[] = {"EN", "TR"};
    // k = 0 puts English at 1 - 0.24 = 0.76 of the row's width and k = 1 puts Turkish at its end.
    for (int k = 0; k < 2; ++k) {
        engine::ui::Toggle& toggle =
            Switch(language, names[k], "globe", {1.0f - kLanguageStep * static_cast<float>(1 - k), 0.5f});
        toggle.SetGroup(&group);
        engine::ui::Label& code =
            kit::label(*engine::ui::RectOf(toggle.Owner()), "Code", shown[k], kit::TextStyle::Button);
        // The code letters lie over the switch and would otherwise catch its taps.
        code.raycastTarget = false;
        // English first and Turkish second, the same order as in every Texts list.
        languages.languages.push_back(toggle.Owner().AddComponent<rw::LanguageToggleView>());
    }
    // A quarter step more than a fifth row would have, 1680 + 105 = 1785 units down, sets the quit
    // button apart from the settings.
    rw::menuscreen::quitButton(popup.content, -4.0f * kSettingRowStep - kSettingRowStep * 0.25f);
    popup.close.Owner().AddComponent<rw::SettingsPopupCloseButtonView>();
    // BuildMapTab casts this back to SettingsPopupCloseButtonView without a check and gives it its
    // background and body, so a view of another type must not be put here.
    settings.closeButton = popup.close.Owner().GetComponent<rw::SettingsPopupCloseButtonView>();
    settings.languagePanelView = languages;
    // Hidden only once it is complete. Later lookups inside it have to ask for inactive children
    // too.
    popup.root.Owner().SetActive(false);
    return settings;
}

// --- map tab

// An arrow at one side of the map carousel that turns it one card toward `step`.
template <class Arrow>
Arrow& CarouselArrow(RectTransform& content, const kit::CarouselParts& cards, const std::string& name, int step) {
    const bool back = step < 0;
    kit::ButtonParts arrow =
        kit::iconButton(content, name, back ? "arrow_back" : "arrow_forward", kit::ButtonRole::Neutral, kArrowSize);
    const float side = back ? -1.0f : 1.0f;
    // Inside the card's edge at its middle, clear of the tab's corner buttons.
    arrow.rect.Place({0.5f, 0.6f}, glm::vec2(kArrowSize),
                     {side * ((kMapCardSize.x * kMapFrameShare - kArrowSize) * 0.5f - kArrowInset), 0.0f});
    // The listener outlives `cards`, which is a local of BuildMapCards, so it captures a pointer
    // to the carousel component and not the parts. The current page is read at each tap, so arrows
    // and swipes can be mixed.
    engine::ui::Carousel* carousel = &cards.carousel;
    arrow.button.onClick.AddListener(
        carousel, "Step", [carousel, step] { carousel->SelectPage(carousel->CurrentPage() + step); },
        /*persistent=*/true);
    // The arrow's view is added beside the button, so a tap reaches both the carousel and whatever
    // listens to the view.
    return arrow.rect.Owner().AddComponent<Arrow>();
}

void BuildMapCards(rw::MapPanelViews& map, RectTransform& content) {
    kit::CarouselParts cards = kit::carousel(content, "Maps", kMapCardSize);
    cards.view.Place({0.5f, 0.6f}, kMapCardSize);
    // The card is 1900 * 0.9 = 1710 units in a page of 1900, which leaves 95 free on each side.
    // The title and text stay empty, since the land's name is shown above the carousel.
    kit::CardParts templ = kit::card(cards.content, "Template", "pin", "", "", kMapCardSize * kMapFrameShare);
    templ.icon.Owner().SetActive(false); // the map's own picture stands in its place
    auto& card = templ.rect.Owner().AddComponent<rw::MapSinglePanelView>();
    RectTransform& picture = kit::node(templ.rect, "Picture", kMapCardSize * 0.7f);
    card.mapImage = picture.Owner().AddComponent<engine::ui::RawImage>();
    // The same size as the picture and made after it, so the fog covers the picture exactly; the
    // lock comes last and lies over both.
    RectTransform& shade = kit::node(templ.rect, "Closed", kMapCardSize * 0.7f);
    // A land still to be opened shows an island under fog: the lock says how it stands.
    auto& fog = shade.Owner().AddComponent<engine::ui::Image>();
    fog.sprite = engine::ui::IconCache::Get("land_unknown", kMapPicturePixels);
    fog.preserveAspect = true;
    fog.raycastTarget = false;
    card.closeImage = fog;
    card.lockImage = kit::icon(templ.rect, "Lock", "lock", 400.0f);
    // The template stands in the same container that the view is given for its cards.
    map.mapContainer = cards.content.Owner();
    map.mapTemplate = card;
    map.mapScrollRect = cards.carousel;
    // Runs begin on the meadow; the desert, reached through the portals, is shown still to be opened.
    map.MapSettings = {
        {engine::ui::IconCache::Get("land_meadow", kMapPicturePixels), {"Meadow Isle", "Çayır Adası"}, true},
        {engine::ui::IconCache::Get("land_desert", kMapPicturePixels), {"Sun Dunes", "Güneş Kumulları"}, false}};
    // The map tab wires the carousel's selection to itself.
    cards.view.Owner().AddComponent<rw::ImplementEventScrollUI>();
    engine::ui::Label& title = kit::label(content, "MapTitle", "", kit::TextStyle::Title);
    // 1900 * 0.55 = 1045 units above the cards' middle. With half its height of 260 taken off, the
    // title's lower edge is at 915, 60 above the frame's edge at 855.
    engine::ui::RectOf(title.Owner())->Place({0.5f, 0.6f}, {2200.0f, 260.0f}, {0.0f, kMapCardSize.y * 0.55f});
    map.mapTitleText = title;
    // The arrows are made after the carousel, so they lie over the cards and get the tap first.
    // BuildMenuScreen later reads both from these fields to connect the host.
    map.scrollBackButton = CarouselArrow<rw::ScrollBackButtonView>(content, cards, "ScrollBack", -1).Owner();
    map.scrollForwardButton = CarouselArrow<rw::ScrollForwardButtonView>(content, cards, "ScrollForward", 1).Owner();
}

// Every hero's portrait on its plate, in the unlock record's order: one round of the parade.
void ParadeRound(RectTransform& band) {
    // The width of 0 is only a start: the fitter below sets it from the plates.
    RectTransform& round = kit::node(band, "Round", glm::vec2(0.0f, kParadePlate));
    auto& row = round.Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = kParadeGap;
    // Half a gap at each end, so that two rounds side by side show a full gap of 40 at the seam. A
    // round is then 320 units for each hero: five heroes take 5 * 280 + 4 * 40 + 40 = 1600.
    row.padding = {kParadeGap * 0.5f, kParadeGap * 0.5f, 0.0f, 0.0f};
    row.childAlignment = engine::ui::ChildAlignment::MiddleLeft;
    round.Owner().AddComponent<engine::ui::ContentSizeFitter>().horizontalFit = engine::ui::FitMode::PreferredSize;
    const rw::DraftTuning draft = rw::DraftTuning::Load(engine::TuningLoader());
    // The unlock record sets the order, and the draft's squad cards only supply the icons. A hero
    // without a squad card or without an icon is left out, and the row closes up with no empty
    // plate.
    for (const rw::CharacterCards& hero : content::HeroUnlocks()) {
        auto card = draft.SquadCards.find(hero.Card);
        if (card == draft.SquadCards.end() || card->second.Icon.empty()) continue;
        RectTransform& plate = kit::panel(round, card->first, kit::PanelTone::Inset);
        plate.sizeDelta = glm::vec2(kParadePlate);
        // Plates and portraits let the finger through, so a drag that starts on a hero still moves
        // the band.
        plate.Owner().GetComponent<engine::ui::Image>()->raycastTarget = false;
        kit::icon(plate, "Portrait", card->second.Icon, kParadePortrait).raycastTarget = false;
    }
}

// The heroes' parade: a band of every hero's portrait that a finger flicks along and that never runs
// out, another round of the heroes joining at its end whenever the end comes into view.
void BuildHeroParade(RectTransform& content) {
    RectTransform& view = kit::node(content, "HeroParade", kParadeSize);
    view.Place({0.5f, kParadeAnchor}, kParadeSize, {0.0f, -kParadeDrop});
    view.Owner().AddComponent<engine::ui::Image>().color.a = 0.0f; // the finger can drag anywhere on it
    // Cuts the band off at the view's edges; the band is usually free to be wider than the view.
    view.Owner().AddComponent<engine::ui::Mask>();
    auto& scroll = view.Owner().AddComponent<engine::ui::ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    RectTransform& band = kit::node(view, "Band");
    // Fixed to the view's left edge at its full height and pivoted there, the band grows to the
    // right only. A round joining at the end does not move the ones already on the screen.
    band.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    band.pivot = {0.0f, 0.5f};
    band.sizeDelta = glm::vec2(0.0f);
    auto& row = band.Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.childAlignment = engine::ui::ChildAlignment::MiddleLeft;
    // The band takes its width from its rounds, so the scrolling range follows by itself when one
    // is added.
    band.Owner().AddComponent<engine::ui::ContentSizeFitter>().horizontalFit = engine::ui::FitMode::PreferredSize;
    scroll.content = band;
    // The first round has to exist before the endless view is set up, because child 0 of the band
    // is its template.
    ParadeRound(band);
    auto& endless = view.Owner().AddComponent<rw::InfiniteScrollUI>();
    endless.scrollRect = scroll;
    endless.container = band;
    endless.template_ = band.Owner().Child(0);
}

void BuildMapTab(rw::MapPanelViews& map, RectTransform& panel, rw::SettingsPanelView& settings) {
    // Child 1 is the content node that TabPanel adds after the title.
    RectTransform& content = *engine::ui::RectOf(panel.Owner().Child(1));
    BuildMapCards(map, content);
    BuildHeroParade(content);
    kit::ButtonParts battle = kit::button(content, "BattleButton", "Battle", kit::ButtonRole::Battle, kBattleSize);
    battle.rect.Place({0.5f, 0.0f}, kBattleSize, {0.0f, kBattleLift});
    battle.label->Owner().AddComponent<rw::TextViewBase>().names = {"Battle", "Savaş"};
    // The word moves 1500 * 0.15 = 225 units left of the middle to free the right end for the
    // price.
    engine::ui::RectOf(battle.label->Owner())->anchoredPosition.x = -kBattleSize.x * 0.15f;
    auto& button = battle.rect.Owner().AddComponent<rw::BattleButtonView>();
    // The price sits at the button's right end: the energy icon and its amount, or the advertisement mark.
    engine::ui::Image& energy = kit::icon(battle.rect, "EnergyIcon", "energy", kBattleSize.y * 0.5f);
    // The icon is 190 units wide and stands 330 right of the middle, with the amount's box around
    // 540. The advertisement mark below is centred at 450, over the same stretch, since it takes
    // their place.
    engine::ui::RectOf(energy.Owner())->anchoredPosition = {kBattleSize.x * 0.22f, 0.0f};
    engine::ui::Label& price = kit::label(battle.rect, "Price", "", kit::TextStyle::Button);
    engine::ui::RectOf(price.Owner())
        ->Place({0.5f, 0.5f}, {300.0f, kBattleSize.y * 0.6f}, {kBattleSize.x * 0.36f, 0.0f});
    // The amount lies on the battle button and must not keep a tap from it.
    price.raycastTarget = false;
    engine::ui::Image& ad = kit::icon(battle.rect, "AdMark", "ad", kBattleSize.y * 0.55f);
    engine::ui::RectOf(ad.Owner())->anchoredPosition = {kBattleSize.x * 0.3f, 0.0f};
    button.energyText = price;
    button.energyImage = energy.Owner();
    button.rewardedImage = ad.Owner();
    map.battleButton = button;
    map.energyCost = kBattleEnergy;
    // The corner buttons are children of the page and not of its content, so they are placed from
    // the page's own top edge. This one is row 0 of the right-hand column, 640 units down.
    kit::ButtonParts open = kit::iconButton(panel, "SettingsButton", "settings");
    open.rect.Place({1.0f, 1.0f}, open.rect.sizeDelta, {-kEdge, -kTopBarHeight - kEdge});
    open.rect.pivot = {1.0f, 1.0f};
    auto& opener = open.rect.Owner().AddComponent<rw::SettingPopupButtonView>();
    // The dim image is on the popup's root and the body is its first child, so the popup has to be
    // built before this tab.
    opener.background = settings.Owner().GetComponent<engine::ui::Image>();
    opener.popupRect = engine::ui::RectOf(settings.Owner().Child(0));
    map.settingsPopupButton = opener;
    // The popup holds no music and sound switches of its own: the scene prepares them at each opening.
    std::vector<engine::Ref<rw::ToggleViewBase>> switches{
        settings.Owner().GetComponentInChildren<rw::SettingsMusicToggle>(true),
        settings.Owner().GetComponentInChildren<rw::SettingsSoundToggle>(true)};
    // The switches are held as Refs and resolved at each tap, so one that has been destroyed is
    // passed over. The lookup above includes inactive children because the popup is already
    // hidden.
    open.button.onClick.AddListener(
        &opener, "PrepareSoundSwitches",
        [switches] {
            for (const engine::Ref<rw::ToggleViewBase>& onOff : switches)
                if (rw::ToggleViewBase* live = onOff.Get()) live->Initialize();
        },
        /*persistent=*/true);
    // The close button gets the opener's own dim and body, so that both act on the same popup. The
    // casts hold because BuildSettingsPopup stored exactly this type.
    auto* closer = settings.closeButton.Get();
    static_cast<rw::SettingsPopupCloseButtonView*>(closer)->background = opener.background;
    static_cast<rw::SettingsPopupCloseButtonView*>(closer)->popupRect = opener.popupRect;
    map.settingsCloseButton = settings.closeButton;
}

// --- the removal of advertisements

// A confirmation popup under `canvas` that sells the removal of advertisements, and the map tab's
// button that opens it (a corner button of the tab's right-hand column, `row` buttons down).
void BuildNoAdsOffer(RectTransform& canvas, rw::MapPanelViews& map, RectTransform& panel, int row) {
    kit::PopupParts popup = kit::popup(canvas, "NoAdsPopup", "Remove ads", kNoAdsBodySize);
    popup.title.Owner().AddComponent<rw::TextViewBase>().names = {"Remove ads", "Reklamları kaldır"};
    // Picture, price and purchase all come from this one entry of the tuning, so what is shown and
    // what is bought cannot drift apart.
    const rw::BuyShopSettings& product = Tuning().noAds;
    engine::ui::Image& picture = kit::icon(popup.content, "Picture", product.MainIcon, kNoAdsPicture);
    engine::ui::RectOf(picture.Owner())->pivot = {0.5f, 1.0f};
    engine::ui::RectOf(picture.Owner())->Place({0.5f, 1.0f}, glm::vec2(kNoAdsPicture));
    picture.raycastTarget = false;
    engine::ui::Label& pitch = Translated(popup.content, "Pitch",
                                          {"No more advertisements between chapters or when you continue a run.",
                                           "Bölümler arasında ve oyuna devam ederken artık reklam yok."});
    // The sentence is longer than one line of its box, in Turkish above all.
    pitch.wrap = true;
    engine::ui::RectOf(pitch.Owner())->Place({0.5f, 0.5f}, kNoAdsPitchSize, {0.0f, -kNoAdsPitchDrop});
    kit::PriceButtonParts pay = kit::priceButton(popup.content, "Buy", "money", std::to_string(product.Spend),
                                                 kit::ButtonRole::Act, kNoAdsButtonSize);
    pay.rect.pivot = {0.0f, 0.0f};
    // Buy stands in the lower left corner and cancel mirrors it in the lower right, both 80 units
    // in from the edges.
    pay.rect.Place({0.0f, 0.0f}, kNoAdsButtonSize, {kEdge, kEdge});
    auto& buy = pay.rect.Owner().AddComponent<rw::NoAdsSurePanelBuyButtonView>();
    buy.noAds = product;
    kit::ButtonParts cancel = kit::button(popup.content, "Cancel", "Cancel", kit::ButtonRole::Close, kNoAdsButtonSize);
    cancel.rect.pivot = {1.0f, 0.0f};
    cancel.rect.Place({1.0f, 0.0f}, kNoAdsButtonSize, {-kEdge, kEdge});
    cancel.label->Owner().AddComponent<rw::TextViewBase>().names = {"Cancel", "Vazgeç"};
    // Two ways out, the corner cross and the cancel button, each with a view of its own but of the
    // same type and role.
    auto& cross = popup.close.Owner().AddComponent<rw::NoAdsSurePanelCancelButtonView>();
    cross.buttonType = rw::ButtonType::CloseButton;
    auto& back = cancel.rect.Owner().AddComponent<rw::NoAdsSurePanelCancelButtonView>();
    back.buttonType = rw::ButtonType::CloseButton;

    // The opener belongs to the map page and hides with it, while the popup hangs on the canvas
    // and can cover the bars too. With row 4 the button is 640 + 4 * 380 = 2160 units below the
    // page's top.
    kit::ButtonParts open = kit::iconButton(panel, "NoAdsButton", "noads");
    open.rect.pivot = {1.0f, 1.0f};
    open.rect.Place({1.0f, 1.0f}, open.rect.sizeDelta,
                    {-kEdge, -kTopBarHeight - kEdge - kCornerButtonStep * static_cast<float>(row)});
    // The opener is given the views of the popup's three buttons, so it can reach them while the
    // popup is hidden.
    auto& offer = open.rect.Owner().AddComponent<rw::NoAdsButtonView>();
    offer.xcancelButtonView = cross;
    offer.cancelButtonView = back;
    offer.buyButton = buy;
    for (rw::SurePopupButtonView* part : std::initializer_list<rw::SurePopupButtonView*>{&offer, &cross, &back, &buy}) {
        // The opener, both cancels and the buy button share one dim and one body. A view left out
        // of the list above would have no popup to act on.
        part->background = popup.dim;
        part->surePanel = popup.body;
    }
    map.noAdsButton = offer;
    popup.root.Owner().SetActive(false);
}

// --- start overlay

rw::GameStartPanelView& BuildStartOverlay(RectTransform& canvas) {
    RectTransform& overlay = kit::panel(canvas, "StartOverlay", kit::PanelTone::Body);
    overlay.Stretch(0.0f);
    auto& start = overlay.Owner().AddComponent<rw::GameStartPanelView>();
    // The background goes into the list of images and the text into a field of its own, so
    // anything added to the overlay has to be registered as well to fade with it.
    start.allImagesToFade.push_back(overlay.Owner().GetComponent<engine::ui::Image>());
    start.loadingTextToFade = Translated(overlay, "Loading", {"Loading...", "Yükleniyor..."}, kit::TextStyle::Title);
    return start;
}

} // namespace

void BuildMenuScreen(RectTransform& canvas, rw::GameManager& game, rw::UIManager& ui) {
    (void)game;
    RectTransform& menu = Stretched(canvas, "Menu");
    // The menu covers the battle display beneath it and keeps its taps from reaching it.
    menu.Owner().AddComponent<engine::ui::Image>().color = kMenuBackground;
    auto& host = menu.Owner().AddComponent<rw::MenuPanelView>();
    RectTransform& tabs = Stretched(menu, "Tabs");
    // Stretched fills the whole menu first; Band then draws the area in to what the two bars leave
    // free.
    Band(tabs, kBottomBarHeight, kTopBarHeight);
    // Filled in the order of kTabs, so panels[0] is the map and panels[4] the knowledge page.
    std::vector<RectTransform*> panels;
    for (const TabSpec& entry : kTabs)
        panels.push_back(&TabPanel(tabs, entry));
    auto& map = panels[0]->Owner().AddComponent<rw::MapPanelViews>();
    host.mapPanel = map;
    host.heroePanel = panels[1]->Owner().AddComponent<rw::HeroePanelView>();
    host.shopPanel = panels[2]->Owner().AddComponent<rw::ShopPanelView>();
    // The upgrade page gets the plain base view here, where the other pages get a view of their
    // own type.
    host.upgradePanel = panels[3]->Owner().AddComponent<rw::PanelViewBase>();
    auto& knowledge = panels[4]->Owner().AddComponent<rw::KnowledgePanelView>();
    host.knowledgePanel = knowledge;
    host.topPanel = BuildTopBar(menu);
    // Needs the pages to exist already, since the bar stores each page's object next to its
    // button.
    rw::BottomPanelView& bottom = BuildBottomBar(menu, panels);
    host.bottomPanel = bottom;
    // The bar keeps the button under a more general type. The cast holds because BuildBottomBar
    // made it as a KnowledgeButtonView.
    static_cast<rw::KnowledgeButtonView*>(bottom.knowladgeButton.Get())->knowledgePanelView = knowledge;
    // Built on the canvas after the menu, so that the popup lies over it, and before the map tab,
    // which takes the popup's parts for its opener.
    rw::SettingsPanelView& settings = BuildSettingsPopup(canvas);
    BuildMapTab(map, *panels[0], settings);
    BuildNoAdsOffer(canvas, map, *panels[0], kNoAdsRow);
    // The host counts the carousel's turns, one step for each arrow's tap.
    for (auto [arrow, step] : {std::pair{map.scrollForwardButton.Get(), &rw::MenuPanelView::SelectionChangedRight},
                               std::pair{map.scrollBackButton.Get(), &rw::MenuPanelView::SelectionChangedLeft}})
        if (auto* button = arrow ? arrow->GetComponent<engine::ui::Button>() : nullptr)
            button->onClick.AddListener(&host, step, /*persistent=*/true);
    // ConnectMenuPopups starts from this field and does nothing while it is empty.
    ui.MenuPanel = host;
    // The overlay is the last object made here, so it covers the menu and the popups built above.
    ui.GameStartPanel = BuildStartOverlay(canvas);
}

namespace {

// A popup opener in one of the map tab's top corners, `row` buttons below the first.
template <class Opener>
Opener& CornerOpener(RectTransform& panel, const std::string& name, const std::string& icon, float side, int row) {
    kit::ButtonParts open = kit::iconButton(panel, name, icon);
    // Pivot and anchor share the same corner, so `side` 0 hugs the left edge and 1 the right,
    // whatever the button's size.
    open.rect.pivot = {side, 1.0f};
    // The inset has to point toward the middle: -80 at the right edge, 80 at the left.
    float inward = side > 0.5f ? -kEdge : kEdge;
    open.rect.Place({side, 1.0f}, open.rect.sizeDelta,
                    {inward, -kTopBarHeight - kEdge - kCornerButtonStep * static_cast<float>(row)});
    return open.rect.Owner().AddComponent<Opener>();
}

template <class Opener> void AimAt(Opener& opener, rw::PanelViewBase& popup) {
    // Every popup passed here must carry its dim image on the view's own object and have its body
    // as the first child.
    opener.background = popup.Owner().GetComponent<engine::ui::Image>();
    opener.popupRect = engine::ui::RectOf(popup.Owner().Child(0));
}

} // namespace

void ConnectMenuPopups(rw::UIManager& ui, rw::MissionPopupPanelView& missions, rw::MapStatsPopUpPanelView& statistics,
                       rw::WeeklyRewardsPanelView& weekly) {
    auto* host = ui.MenuPanel.Get();
    // Without a menu, or with a map page of another type, the function returns and no opener is
    // made.
    auto* map = host ? dynamic_cast<rw::MapPanelViews*>(host->GetMapPanel()) : nullptr;
    if (!map) return;
    RectTransform& panel = *engine::ui::RectOf(map->Owner());
    // Row 0 on the right belongs to the settings button, so the missions take row 1, at 640 + 380
    // = 1020 units down, and the statistics row 2, at 1400.
    auto& mission = CornerOpener<rw::MissionPopupButtonView>(panel, "MissionsButton", "list", 1.0f, 1);
    AimAt(mission, missions);
    mission.missionPopupPanelView = missions;
    rw::menuscreen::Marker marker = rw::menuscreen::notificationMarker(*engine::ui::RectOf(mission.Owner()));
    // Both halves of the marker are handed over: the object to show or hide and the pulse to play
    // on it.
    mission.notificationObject = marker.object;
    mission.markerTween = marker.pulse;
    map->missionPopupButton = mission;
    map->missionCloseButton = missions.descriptionCloseButton;
    auto& stats = CornerOpener<rw::StatsPopupButtonView>(panel, "StatisticsButton", "chart", 1.0f, 2);
    AimAt(stats, statistics);
    map->statsPopupButton = stats;
    // The search includes inactive children, so the close button is found in a popup that is
    // already hidden.
    map->statsCloseButton = statistics.Owner().GetComponentInChildren<rw::StatsPopupCloseButtonView>(true);
    // The calendar's opener stands alone in the left-hand column, level with the settings button.
    auto& week = CornerOpener<rw::OpenWeeklyRewardsPanelView>(panel, "WeeklyRewardsButton", "gift", 0.0f, 0);
    AimAt(week, weekly);
    // The button sits on the map page, but the top panel is the one that keeps it; with a top
    // panel of another type it is left unregistered.
    if (auto* top = dynamic_cast<rw::TopPanelView*>(host->topPanel.Get())) top->weeklyRewardsButton = week;
}

} // namespace content
