/*
 * Draws the test console with Dear ImGui, in a context of its own, and turns the result into flat
 * quads for the component's list. Install makes Draw the console's drawer, so it runs from
 * SampleTest::Update. A frame goes in a fixed order: skin and font, input, the two columns,
 * render, then the copy into the quads. A press in the left column stores a panel in the console's
 * testModule, the right column runs it, and the panel's buttons call the console's actions
 * directly while drawing.
 */
#include "services/console/program/ConsolePanels.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Font.h"
#include "services/ads/Ad.h"
#include "services/console/SampleTest.h"
#include "services/playservices/GameServices.h"

#include <fmt/format.h>
#include <imgui.h>

namespace Trelmore {

namespace {

constexpr float kDefaultFontPixels = 13.0f; // the widget library's built-in face

// One full-width button of the columns; true when pressed.
bool Button(const std::string& label) {
    // A width of -1 stretches the button to the right edge of the column. A height of 0 lets ImGui
    // work it out from the text and the frame padding, so labels with line breaks get taller
    // buttons.
    return ImGui::Button(label.c_str(), ImVec2(-1.0f, 0.0f));
}

void Title(const char* text) {
    ImGui::TextUnformatted(text);
}

void AdPanel(SampleTest& c) {
    ImGui::TextUnformatted(fmt::format("Ad is online :{}", Ad::IsOnline() ? "True" : "False").c_str());
    if (Button("Initialize")) c.AdInitialize();
    if (Button("Show/Hide Banner")) c.AdToggleBanner();
    // Asked anew on each draw, so the label follows the ad's state. ImGui also derives a button's
    // identity from its label, so a changed state makes it a different button to the library.
    const char* ready = Ad::IsLoaded(Ad::Type::Interstitial) ? "True" : "False";
    if (Button(fmt::format("Show Interstitial\nis ready: {}", ready))) c.AdShowInterstitial();
    ready = Ad::IsLoaded(Ad::Type::Rewarded) ? "True" : "False";
    if (Button(fmt::format("Show Rewarded is\nready: {}", ready))) c.AdShowRewarded();
    if (Button("Test AdMob Mediation")) c.AdMobDebugger();
    if (Button("Test AppLovin Mediation")) c.AppLovinDebugger();
}

void BillingPanel(SampleTest& c) {
    Title("[Test] Billing GooglePlay");
    if (Button("Initialize")) c.BillingInitialize();
    if (Button("Get Purchases")) c.BillingGetPurchases();
    if (Button("Get Sku Details")) c.BillingGetSkuDetails();
    // Copies: a press may change the lists while they are drawn.
    const std::vector<std::string> tokens = c.marketModel.purchased;
    for (size_t i = 0; i < tokens.size(); ++i) {
        // Skipped before PushID, so that each push below keeps its matching pop.
        if (tokens[i].empty()) continue;
        // Labels show only the first 12 characters of a token, so two tokens can have the same
        // label. The index gives each button its own ImGui id, and a press reaches the right one.
        ImGui::PushID(static_cast<int>(i));
        if (Button(SampleTest::FinishLabel(tokens[i]))) c.BillingFinish(tokens[i]);
        ImGui::PopID();
    }
    const std::vector<std::string> skus = c.marketModel.skus;
    for (const std::string& sku : skus)
        if (Button("Purchase\n" + sku)) c.BillingPurchase(sku);
}

void GeneralAnalyticsPanel(SampleTest& c) {
    Title("General Analytics");
    if (Button("Initialize")) c.AnalyticsInitialize();
    if (Button("Set User Property")) c.AnalyticsSetUserProperty();
    if (Button("Log Event")) c.AnalyticsLogEvent();
    if (Button("Track Revenue")) c.AnalyticsTrackRevenue();
    if (Button("Remote Config Fetch")) c.RemoteConfigFetch();
    if (Button("Remote Config Get")) c.RemoteConfigGet();
}

void GameAnalyticsPanel(SampleTest& c) {
    Title("Game Analytics");
    if (Button("Initialize")) c.GameAnalyticsInitialize();
    for (int which = 1; which <= 3; ++which)
        if (Button(fmt::format("Set Custom Dimension0{}", which))) c.GameAnalyticsDimension(which);
    if (Button("Business Event")) c.GameAnalyticsBusiness(false);
    if (Button("Business Event + Receipt")) c.GameAnalyticsBusiness(true);
    if (Button("Resource Event")) c.GameAnalyticsResource();
    if (Button("Progression Event")) c.GameAnalyticsProgression(false);
    if (Button("Progression Event + Score")) c.GameAnalyticsProgression(true);
    if (Button("Design Event")) c.GameAnalyticsDesign(false);
    if (Button("Design Event + Value")) c.GameAnalyticsDesign(true);
    if (Button("Error Event")) c.GameAnalyticsError();
    if (Button("Ad Event")) c.GameAnalyticsAd();
    if (Button("Is RemoteConfigs Ready")) c.GameAnalyticsRemoteReady();
    if (Button("Remote Configs Get")) c.GameAnalyticsRemoteGet();
    if (Button("AB Testing Id")) c.GameAnalyticsAbId();
    if (Button("AB Variant Id")) c.GameAnalyticsAbVariant();
}

void GameServicesPanel(SampleTest& c) {
    ImGui::TextUnformatted(
        fmt::format("Game Services\nIsSignedIn:{}", GameServices::IsSignedIn() ? "True" : "False").c_str());
    if (Button("Signin")) c.GameServicesSignIn();
    if (Button("Save")) c.GameServicesSave();
    if (Button("Load")) c.GameServicesLoad();
}

void UmpPanel(SampleTest& c) {
    Title("Google Ump");
    if (Button("Can Request Ads")) c.UmpCanRequestAds();
    if (Button("Is Privacy Options\nRequired")) c.UmpPrivacyRequired();
    if (Button("Request Consent\nInfo Update")) c.UmpRequestUpdate();
    if (Button("Load And Show\nConsent Form\nIf Required")) c.UmpLoadAndShow();
    if (Button("Show Privacy\nOptions Form")) c.UmpPrivacyForm();
    if (Button("Reset Consent\nInformation")) c.UmpReset();
}

void UtilsPanel(SampleTest& c) {
    Title("Utils");
    if (Button("Show RateUs")) c.UtilsRateUs();
    if (Button("Share Text")) c.UtilsShare();
}

void PushPanel(SampleTest& c) {
    Title("Push Notification");
    if (Button("Get Token")) c.PushGetToken();
}

using Panel = void (*)(SampleTest&);
// A row of the left column: the button's text and the panel it opens. It is a different type from
// SampleTest::Module, the std::function that testModule holds.
struct Module {
    const char* name;
    Panel panel;
};
// The order here is the order of the buttons on screen. A new facade needs a panel function and a
// row in this table.
constexpr Module kModules[] = {
    {"Ad", AdPanel},
    {"Billing", BillingPanel},
    {"General Analytics", GeneralAnalyticsPanel},
    {"Game Analytics", GameAnalyticsPanel},
    {"Game Services", GameServicesPanel},
    {"Google Ump", UmpPanel},
    {"Utils", UtilsPanel},
    {"Push Notification", PushPanel},
};

// The columns are placed by code on each frame, so moving and resizing by hand are off. The scroll
// bar is always shown, so the buttons keep their width when the content grows past the column's
// height.
constexpr ImGuiWindowFlags kColumnFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysVerticalScrollbar;

// Opens a column window at a rectangle; the widget library keeps its scroll position.
bool BeginColumn(const char* id, ImVec2 at, ImVec2 size) {
    // Position and size apply to the next Begin, so they must come before it. Setting them on each
    // draw lets the columns follow a change of screen size or orientation.
    ImGui::SetNextWindowPos(at);
    ImGui::SetNextWindowSize(size);
    // False means that the content need not be drawn, but ImGui still requires the matching End.
    // That is why callers put EndColumn outside the if.
    return ImGui::Begin(id, nullptr, kColumnFlags);
}

void EndColumn(glm::vec2& scroll) {
    // The scroll getters answer for the current window, so they must be read before End. The value
    // is a copy for the component; it is not fed back into ImGui here.
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::End();
}

} // namespace

ConsolePanels::ConsolePanels() {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGuiStyle& style = ImGui::GetStyle();
    // One colour per triangle: the flat quads carry no per-corner colour.
    style.AntiAliasedFill = false;
    style.AntiAliasedLines = false;
    style.AntiAliasedLinesUseTex = false;
    style.FrameRounding = 6.0f;
    if (previous) ImGui::SetCurrentContext(previous);
}

ConsolePanels::~ConsolePanels() {
    // The installed drawer holds a pointer to this object, so it is cleared before the object
    // goes; a later Update then finds no drawer to call.
    if (SampleTest::drawer) SampleTest::drawer = nullptr;
    ImGui::DestroyContext(context_);
}

void ConsolePanels::Install() {
    // The lambda captures this, so the object must stay at its address for as long as the drawer
    // is set. The drawer is static: installing again replaces the earlier one for all consoles.
    SampleTest::drawer = [this](SampleTest& console, engine::DrawList2D& out) { Draw(console, out); };
}

void ConsolePanels::ApplySkin() {
    const engine::Screen& screen = engine::World::Current().Get<engine::Screen>();
    const SampleTest::Skin skin = SampleTest::SkinFor(screen.Width(), screen.Height());
    ImGuiStyle& style = ImGui::GetStyle();
    style.FramePadding = ImVec2(0.0f, skin.buttonPadding);
    style.ItemSpacing = ImVec2(0.0f, skin.buttonMargin);
    style.ScrollbarSize = skin.scrollbarWidth;
    // The sizes above are cheap and set on each draw; the font atlas below is rebuilt only when
    // the font size changes.
    if (skin.fontSize == fontSize_) return;
    // The face is made at the skin's size, so that text stays sharp on every screen.
    fontSize_ = skin.fontSize;
    ImGuiIO& io = ImGui::GetIO();
    // Without this the earlier faces would stay in the atlas, and ImGui would go on using the
    // first of them as its default. The atlas must not change between NewFrame and Render, so Draw
    // calls ApplySkin before NewFrame.
    io.Fonts->Clear();
    const std::filesystem::path face = engine::ui::Font::FindDefaultFile();
    if (face.empty() || !io.Fonts->AddFontFromFileTTF(face.string().c_str(), static_cast<float>(fontSize_))) {
        io.Fonts->AddFontDefault();
        // The built-in face is scaled up to the wanted size: a skin font of 38 gives 38 / 13,
        // about 2.92.
        io.FontGlobalScale = static_cast<float>(fontSize_) / kDefaultFontPixels;
    } else {
        // Resets the scale, which an earlier size may have left at the built-in face's value.
        io.FontGlobalScale = 1.0f;
    }
    // Comes after the faces are in place, because the new atlas puts the glyphs at new positions.
    quads_.BuildFontAtlas();
}

void ConsolePanels::Feed(float seconds) {
    auto& world = engine::World::Current();
    const engine::Screen& screen = world.Get<engine::Screen>();
    const engine::Input& input = world.Get<engine::Input>();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    // ImGui needs a time step above zero, so a frame that reports none counts as a sixtieth of a
    // second.
    io.DeltaTime = seconds > 0.0f ? seconds : 1.0f / 60.0f;
    // The finger. A press and release inside one frame are held for that frame and let go at the next,
    // so that a quick tap still presses.
    bool down = input.PointerHeld() || releaseNext_;
    releaseNext_ = false;
    for (const engine::PointerSample& sample : input.PointerSamples()) {
        io.MousePos = ImVec2(sample.position.x, sample.position.y);
        if (sample.phase == engine::PointerPhase::Down) down = true;
        if (sample.phase == engine::PointerPhase::Up && down && !input.PointerHeld()) releaseNext_ = true;
    }
    // The loop leaves the position of the frame's last sample; a frame without samples takes the
    // pointer's current position instead.
    if (input.PointerSamples().empty()) io.MousePos = ImVec2(input.PointerPosition().x, input.PointerPosition().y);
    io.MouseDown[0] = down;
}

void ConsolePanels::Columns(SampleTest& console) {
    const engine::PixelRect area = engine::World::Current().Get<engine::Screen>().SafeArea();
    // Each column takes 0.48 of the safe area, and the second starts at its middle. An area 1000
    // wide from x = 0 gives columns at 0 to 480 and 500 to 980, with a gap of 20 between them.
    const ImVec2 size(area.width * SampleTest::kColumnWidthShare, area.height);
    if (BeginColumn("Modules", ImVec2(area.x, area.y), size)) {
        for (const Module& module : kModules)
            if (Button(module.name)) {
                Panel panel = module.panel;
                engine::Ref<SampleTest> self(console);
                // The function is stored inside the component it draws, so it holds a Ref and not
                // an owning handle. It is replaced while the left column is drawn, never from
                // within its own call, and the right column shows the new panel in the same frame.
                console.testModule = [self, panel] {
                    if (SampleTest* live = self.Get()) panel(*live);
                };
            }
    }
    EndColumn(console.leftScroll);
    if (BeginColumn("Panel", ImVec2(area.x + area.width * 0.5f, area.y), size))
        if (console.testModule) console.testModule();
    EndColumn(console.rightScroll);
}

void ConsolePanels::Draw(SampleTest& console, engine::DrawList2D& out) {
    if (covered_ && covered_()) {
        // While the console is covered it draws nothing, and a tap still waiting for its release
        // is dropped, so that it does not press a button once the console shows again.
        releaseNext_ = false;
        return;
    }
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context_);
    ApplySkin();
    // Unscaled time keeps the widgets responsive when game time is slowed or stopped.
    Feed(engine::World::Current().Time().unscaledDeltaTime);
    ImGui::NewFrame();
    Columns(console);
    ImGui::Render();
    // The draw data exists after Render and stays valid only until the next NewFrame, so it is
    // copied into the quads at once.
    quads_.Append(*ImGui::GetDrawData(), out);
    // Hands back the context the caller had, null included, so that other ImGui users in the
    // program are not left drawing into this one.
    ImGui::SetCurrentContext(previous);
}

} // namespace Trelmore
