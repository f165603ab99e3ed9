#include "content/scenes/LoadScene.h"

#include "content/scenes/NewPlayerRecord.h"
#include "content/scenes/ScenePieces.h"
#include "core/flow/GameServicesManager.h"
#include "core/flow/StartLoadingScreen.h"
#include "core/input/InternetController.h"
#include "core/input/NoConnectionPanel.h"
#include "core/save/SaveManager.h"
#include "core/save/SavesTerm.h"
#include "engine/scene/World.h"
#include "interface/settings/TermsButtonView.h"
#include "interface/settings/TermsToggleView.h"

namespace content {

using namespace pieces;

namespace {

constexpr int kBootCanvasOrder = 0;
constexpr int kConnectionCanvasOrder = 1000; // above every screen of every scene
constexpr float kLoadingSpeed = 45.0f;       // bar units per second
constexpr glm::vec2 kBarSize{1800.0f, 90.0f};
constexpr glm::vec2 kTermsCardSize{2200.0f, 1500.0f};
constexpr glm::vec2 kConnectionCardSize{2100.0f, 900.0f};

void BuildServices(rw::StartLoadingScreen& screen) {
    auto& world = engine::World::Current();
    engine::SceneObject& object = world.CreateObject("GameServices");
    auto& save = object.AddComponent<rw::SaveManager>();
    FillNewPlayerRecord(save);
    auto& services = object.AddComponent<rw::GameServicesManager>();
    services.SaveManager = save;
    services.startLoadingScreen = screen;
    screen.GameServicesManager = services;
    world.CreateObject("SavesTerm").AddComponent<rw::SavesTerm>();
}

rw::InternetController& BuildConnectionWatch() {
    engine::SceneObject& root = canvas("InternetController", kConnectionCanvasOrder);
    auto& watch = root.AddComponent<rw::InternetController>();
    engine::ui::Image& dim = screenFill(root, "NoConnectionPanel", {0.0f, 0.0f, 0.0f, 0.6f});
    auto& panel = dim.Owner().AddComponent<rw::NoConnectionPanel>();
    engine::ui::Image& body =
        card(dim.Owner(), "Card", {0.5f, 0.5f}, kConnectionCardSize, {0.0f, 0.0f}, colours::kPanelBlue);
    text(body.Owner(), "Title", "No Connection", sizes::kHeading, {0.5f, 1.0f}, {1900.0f, 260.0f}, {0.0f, -80.0f});
    panel.message = text(body.Owner(), "Message", "", sizes::kBody, {0.5f, 0.4f}, {1900.0f, 420.0f});
    panel.messages = {"Check your internet connection. The game goes on as soon as you are back online.",
                      "İnternet bağlantını kontrol et. Bağlantı gelir gelmez oyun kaldığı yerden sürer."};
    watch.NoConnectionPanel = dim.Owner();
    return watch;
}

void BuildTermsPopup(engine::SceneObject& parent, rw::StartLoadingScreen& screen) {
    engine::SceneObject& holder = node(&parent, "Terms");
    engine::ui::RectOf(holder)->Stretch();
    engine::ui::Image& dim = screenFill(holder, "TermsBackground", {0.0f, 0.0f, 0.0f, 0.0f});
    dim.Owner().SetActive(false);
    engine::ui::Image& body =
        card(dim.Owner(), "TermsCard", {0.5f, 0.5f}, kTermsCardSize, {0.0f, 0.0f}, colours::kPanelBlue);
    text(body.Owner(), "Title", "Welcome!", sizes::kHeading, {0.5f, 1.0f}, {2000.0f, 260.0f}, {0.0f, -90.0f});
    text(body.Owner(), "Text",
         "By playing you accept our terms of use and privacy policy. / Oynayarak kullanım koşullarını ve gizlilik "
         "politikasını kabul edersin.",
         sizes::kSmall, {0.5f, 0.62f}, {1950.0f, 520.0f});
    CheckBoxParts agree =
        checkBox(body.Owner(), "TermsToggle", "I agree / Kabul ediyorum", {0.2f, 0.36f}, {0.0f, 0.0f}, true);
    ButtonParts accept = actionButton(body.Owner(), "AcceptButton", "Accept", {0.5f, 0.0f}, {0.0f, 150.0f});
    screen.buttonView = accept.button.Owner().AddComponent<rw::TermsButtonView>();
    screen.toggleView = agree.toggle.Owner().AddComponent<rw::TermsToggleView>();
    screen.popupBackground = dim;
    screen.popupRectTransform = engine::ui::RectOf(body.Owner());
}

rw::StartLoadingScreen& BuildBootScreen() {
    engine::SceneObject& root = canvas("Canvas", kBootCanvasOrder);
    engine::SceneObject& screenObject = node(&root, "StartLoadingScreen");
    engine::ui::RectOf(screenObject)->Stretch();
    auto& screen = screenObject.AddComponent<rw::StartLoadingScreen>();
    screen.loadingSpeed = kLoadingSpeed;

    screen.backgroundImage = screenFill(screenObject, "Background", colours::kNight);
    engine::ui::Image& band =
        card(screenObject, "Band", {0.5f, 0.56f}, {2600.0f, 1300.0f}, {0.0f, 0.0f}, colours::kDeepBlue);
    band.raycastTarget = false;
    screen.secondBackgroundImage = band;
    text(band.Owner(), "Title", "RINGWARD", sizes::kTitle * 1.4f, {0.5f, 0.62f}, {2400.0f, 480.0f});
    engine::ui::Label& subtitle =
        text(band.Owner(), "Subtitle", "Lead the ring. Hold the line.", sizes::kBody, {0.5f, 0.3f}, {2200.0f, 200.0f});
    subtitle.color = colours::kGold;

    BarParts loading = bar(screenObject, "LoadingBar", {0.5f, 0.18f}, kBarSize, {0.0f, 0.0f}, 100.0f);
    loading.background.color.a = 0.0f;
    loading.fill.color.a = 0.0f;
    screen.loadingSlider = loading.slider;
    screen.sliderBackground = loading.background;
    screen.sliderFill = loading.fill;
    engine::ui::Label& percent =
        text(screenObject, "Percent", "%0", sizes::kBody, {0.5f, 0.18f}, {900.0f, 160.0f}, {0.0f, 170.0f});
    percent.color.a = 0.0f;
    screen.sliderText = percent;
    engine::ui::Label& debug =
        text(screenObject, "LoadResult", "", sizes::kSmall * 0.75f, {0.5f, 0.05f}, {1600.0f, 100.0f});
    debug.color = {1.0f, 1.0f, 1.0f, 0.45f};
    screen.debugText = debug;
    BuildTermsPopup(screenObject, screen);
    return screen;
}

} // namespace

void BuildLoadScene(engine::Scene&) {
    rw::StartLoadingScreen& screen = BuildBootScreen();
    BuildServices(screen);
    screen.InternetController = BuildConnectionWatch();
}

} // namespace content
