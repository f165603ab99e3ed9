/*
 * Assembles the boot scene in code: a loading screen, the objects that carry the save record and
 * the services, and a no-connection popup on a canvas of its own. The loading screen is the hub.
 * It is built first, handed to the services step, which links the two in both directions, and last
 * given the connection watcher. The builders here only create objects, set starting looks and fill
 * in references; the components they attach do the work afterwards. Several pieces start hidden or
 * transparent, so a new element needs its starting state set here as well.
 */
#include "content/scenes/LoadScene.h"

#include "content/scenes/NewPlayerRecord.h"
#include "content/ui/Kit.h"
#include "core/flow/GameServicesManager.h"
#include "core/flow/StartLoadingScreen.h"
#include "core/input/InternetController.h"
#include "core/input/NoConnectionPanel.h"
#include "core/save/SaveManager.h"
#include "core/save/SavesTerm.h"
#include "engine/scene/World.h"
#include "interface/settings/TermsButtonView.h"
#include "interface/settings/TermsToggleView.h"
#include "services/glue/FirebaseManager.h"

namespace content {

using engine::ui::RectTransform;
namespace kit = rw::kit;

namespace {

constexpr int kBootCanvasOrder = 0;
constexpr int kConnectionCanvasOrder = 1000; // above every screen of every scene
// At 45 units a second a bar of 100 units takes about 2.2 seconds to fill, so a change to kBarMax
// alone also changes how long loading appears to take.
constexpr float kLoadingSpeed = 45.0f;       // bar units per second
constexpr float kBarMax = 100.0f;
constexpr glm::vec2 kBarSize{1800.0f, 120.0f};
constexpr glm::vec2 kTermsBodySize{2200.0f, 1700.0f};
// The title band keeps to the top of the screen and the terms popup sits under it, above the bar,
// so that the game's name reads while the terms are asked for, at 9:16 and taller.
constexpr float kBandTopGap = 160.0f; // canvas units from the top of the screen
constexpr glm::vec2 kBandSize{2600.0f, 1300.0f};
constexpr float kTermsDrop = 380.0f; // canvas units the popup sits below the middle of the screen
constexpr glm::vec2 kConnectionBodySize{2200.0f, 1100.0f};
constexpr glm::vec2 kCheckSize{170.0f, 170.0f};
constexpr float kTitleScale = 2.0f; // the game's name, larger than any title of a screen
constexpr glm::vec4 kNight{0.04f, 0.07f, 0.20f, 1.0f};
constexpr glm::vec4 kBand{0.09f, 0.17f, 0.45f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};

// Covers the whole parent with one flat colour. Siblings added later lie in front of it, so a
// background has to be made before the rest of its screen.
engine::ui::Image& fill(RectTransform& parent, const std::string& name, glm::vec4 colour) {
    RectTransform& rect = kit::node(parent, name);
    rect.Stretch();
    auto& image = rect.Owner().AddComponent<engine::ui::Image>();
    image.color = colour;
    return image;
}

// The box passed here replaces whatever size the kit gave the label, while the style still decides
// its look.
engine::ui::Label& placedLabel(RectTransform& parent, const std::string& name, const std::string& text,
                               kit::TextStyle style, glm::vec2 anchor, glm::vec2 size) {
    engine::ui::Label& label = kit::label(parent, name, text, style);
    engine::ui::RectOf(label.Owner())->Place(anchor, size);
    return label;
}

// Needs a finished boot screen, because the services and the screen each keep a reference to the
// other.
void BuildServices(rw::StartLoadingScreen& screen) {
    auto& world = engine::World::Current();
    engine::SceneObject& object = world.CreateObject("GameServices");
    auto& save = object.AddComponent<rw::SaveManager>();
    // The defaults go straight into the save component, which is itself the record, before the
    // services are given it. Values set later than this could overwrite a player's stored
    // progress.
    FillNewPlayerRecord(save);
    auto& services = object.AddComponent<rw::GameServicesManager>();
    // The analytics glue is kept across loads with the services object and made only here, once.
    object.AddComponent<rw::FirebaseManager>();
    services.SaveManager = save;
    services.startLoadingScreen = screen;
    screen.GameServicesManager = services;
    world.CreateObject("SavesTerm").AddComponent<rw::SavesTerm>();
}

// The watcher sits on a root canvas of its own, not under the boot screen, so its popup does not
// depend on which boot elements are active.
rw::InternetController& BuildConnectionWatch() {
    RectTransform& root = kit::canvas("InternetController", kConnectionCanvasOrder);
    auto& watch = root.Owner().AddComponent<rw::InternetController>();
    kit::PopupParts popup = kit::popup(root, "NoConnectionPanel", "No Connection", kConnectionBodySize);
    popup.close.Owner().SetActive(false); // it closes by itself when the connection returns
    auto& panel = popup.root.Owner().AddComponent<rw::NoConnectionPanel>();
    // The label starts empty and the panel gets both wordings, English first and Turkish second.
    // Keep that order, which the other two-language texts share.
    panel.message = kit::label(popup.content, "Message", "", kit::TextStyle::Body);
    panel.messages = {"Check your internet connection. The game goes on as soon as you are back online.",
                      "İnternet bağlantını kontrol et. Bağlantı gelir gelmez oyun kaldığı yerden sürer."};
    // The watcher holds the same object that carries the NoConnectionPanel component, the popup's
    // root, so the dim and the body are shown and hidden together.
    watch.NoConnectionPanel = popup.root.Owner();
    return watch;
}

// Builds one row with the tick box at its left end and the caption at its right. The box takes 170
// units and the caption 1560 of the row's 1800, which leaves 70 as the gap; widen one and the
// other has to shrink.
rw::TermsToggleView& BuildAgreeToggle(RectTransform& parent) {
    RectTransform& row = kit::node(parent, "Agree", {1800.0f, kCheckSize.y});
    row.Place({0.5f, 0.42f}, {1800.0f, kCheckSize.y});
    RectTransform& box = kit::panel(row, "TermsToggle", kit::PanelTone::Inset);
    box.Place({0.0f, 0.5f}, kCheckSize);
    RectTransform& mark = kit::panel(box, "Checkmark", kit::PanelTone::Header);
    mark.Stretch(34.0f);
    // The mark covers most of the box. Without this it would catch the taps meant for the toggle
    // on the box beneath it.
    mark.Owner().GetComponent<engine::ui::Image>()->raycastTarget = false;
    auto& toggle = box.Owner().AddComponent<engine::ui::Toggle>();
    toggle.checkmark = mark.Owner();
    // The box starts ticked, and no listener is told about this starting value.
    toggle.SetIsOnWithoutNotify(true);
    engine::ui::Label& caption = kit::label(row, "Caption", "I agree / Kabul ediyorum", kit::TextStyle::Small);
    engine::ui::RectOf(caption.Owner())->Place({1.0f, 0.5f}, {1560.0f, kCheckSize.y});
    caption.alignment = engine::ui::TextAlign::Left;
    // The view goes on the same object as the Toggle, and is added once the toggle has its mark
    // and its starting state.
    return box.Owner().AddComponent<rw::TermsToggleView>();
}

// Fills in the screen's toggleView, buttonView, popupBackground and popupRectTransform, then
// leaves the popup inactive. The accept button and the toggle are therefore reached through the
// screen.
void BuildTermsPopup(RectTransform& parent, rw::StartLoadingScreen& screen) {
    kit::PopupParts popup = kit::popup(parent, "Terms", "Welcome!", kTermsBodySize);
    popup.close.Owner().SetActive(false); // the terms are accepted, not dismissed
    engine::ui::Label& text = placedLabel(popup.content, "Text",
                                          "By playing you accept our terms of use and privacy policy.\nOynayarak "
                                          "kullanım koşullarını ve gizlilik politikasını kabul edersin.",
                                          kit::TextStyle::Body, {0.5f, 1.0f}, {1950.0f, 620.0f});
    // Both languages share this one box, so the text is allowed to change size to fit its 620
    // units of height.
    text.autoSize = true;
    screen.toggleView = BuildAgreeToggle(popup.content);
    kit::ButtonParts accept = kit::button(popup.content, "AcceptButton", "Accept", kit::ButtonRole::Act);
    accept.rect.Place({0.5f, 0.0f}, accept.rect.sizeDelta);
    screen.buttonView = accept.rect.Owner().AddComponent<rw::TermsButtonView>();
    // Only the body moves down; the dim stays where it is and goes on covering the screen. With a
    // body 1700 high centred 380 below the middle, its top edge lies 850 - 380 = 470 units above
    // the middle and its bottom edge 1230 below.
    popup.body.anchoredPosition.y = -kTermsDrop;
    screen.popupBackground = popup.dim;
    screen.popupRectTransform = popup.body;
    popup.root.Owner().SetActive(false);
}

// Creation order is drawing order here: background, band, bar, result line, then the popup. The
// one exception is the band, which is moved to the front at the end.
rw::StartLoadingScreen& BuildBootScreen() {
    RectTransform& root = kit::canvas("Canvas", kBootCanvasOrder);
    RectTransform& screenRect = kit::node(root, "StartLoadingScreen");
    screenRect.Stretch();
    auto& screen = screenRect.Owner().AddComponent<rw::StartLoadingScreen>();
    screen.loadingSpeed = kLoadingSpeed;
    screen.sliderMaxValue = kBarMax;

    screen.backgroundImage = fill(screenRect, "Background", kNight);
    RectTransform& band = kit::node(screenRect, "Band");
    band.Place({0.5f, 1.0f}, kBandSize, {0.0f, -kBandTopGap});
    auto& bandImage = band.Owner().AddComponent<engine::ui::Image>();
    bandImage.color = kBand;
    // The band ends up in front of the popup, so its image must let taps through to whatever it
    // overlaps.
    bandImage.raycastTarget = false;
    screen.secondBackgroundImage = bandImage;
    engine::ui::Label& title =
        placedLabel(band, "Title", "RINGWARD", kit::TextStyle::Title, {0.5f, 0.62f}, {2400.0f, 520.0f});
    title.fontSize *= kTitleScale;
    // The upper limit for automatic sizing moves up with the doubled font size; left at its old
    // value it could pull the title back to the normal size.
    title.maxSize = title.fontSize;
    engine::ui::Label& subtitle = placedLabel(band, "Subtitle", "Lead the ring. Hold the line.", kit::TextStyle::Body,
                                              {0.5f, 0.28f}, {2200.0f, 220.0f});
    subtitle.color = kGold;

    kit::ProgressBarParts bar = kit::progressBar(screenRect, "LoadingBar", kBarSize);
    bar.rect.Place({0.5f, 0.16f}, kBarSize);
    // The slider's range and the screen's sliderMaxValue both come from kBarMax and have to stay
    // equal, or a full count would not match a full bar.
    bar.slider.SetRange(0.0f, kBarMax);
    // The pointer is used unchecked, so this relies on the kit's progress bar having an Image on
    // its own object.
    auto* barBack = bar.rect.Owner().GetComponent<engine::ui::Image>();
    barBack->color.a = 0.0f; // faded in when loading starts
    bar.fill.color.a = 0.0f;
    bar.text.color.a = 0.0f;
    bar.text.text = "%0";
    screen.loadingSlider = bar.slider;
    screen.sliderBackground = *barBack;
    screen.sliderFill = bar.fill;
    screen.sliderText = bar.text;
    engine::ui::Label& result =
        placedLabel(screenRect, "LoadResult", "", kit::TextStyle::Small, {0.5f, 0.05f}, {1600.0f, 120.0f});
    // Starts without text and stays faint when some is written, since only the alpha is lowered.
    result.color.a = 0.45f;
    screen.debugText = result;
    // The popup must exist before the band is moved. ChildCount() - 1 is the last position at that
    // moment, so with five children the band goes to index 4, and anything added to the screen
    // later would cover it.
    BuildTermsPopup(screenRect, screen);
    // Over the popup's dim: the name stays bright while the terms are up.
    band.Owner().SetSiblingIndex(static_cast<int>(screenRect.Owner().ChildCount()) - 1);
    return screen;
}

} // namespace

// The order matters: both later steps need the screen that the first one returns. The scene
// argument goes unnamed because BuildServices creates its objects in World::Current().
void BuildLoadScene(engine::Scene&) {
    rw::StartLoadingScreen& screen = BuildBootScreen();
    BuildServices(screen);
    screen.InternetController = BuildConnectionWatch();
}

} // namespace content
