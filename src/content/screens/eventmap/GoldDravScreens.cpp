// The Gold Drav screen pieces.
#include "content/screens/eventmap/GoldDravScreens.h"

#include "content/ui/Kit.h"
#include "core/presentation/UIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "interface/battle/ChooseUpgradeTextView.h"
#include "interface/battle/GamePanelView.h"
#include "interface/battle/GameStatsPanelView.h"
#include "interface/eventmap/EventTimerTextView.h"
#include "interface/eventmap/GoldDravGameEndPanelView.h"
#include "interface/eventmap/GoldDravHomeButtonView.h"
#include "interface/eventmap/GoldDravPopUpButton.h"
#include "interface/views/TextViewBase.h"
#include "menus/frame/MenuPanelView.h"
#include "menus/frame/TopPanelView.h"

namespace content {

namespace {

using engine::ui::RectTransform;

// The timer's start-up place: large in the upper middle; it settles into its seat (anchored y 0).
constexpr glm::vec2 kTimerSize{1000.0f, 200.0f};
constexpr float kTimerSeatY = -220.0f; // the chapter countdown's row in the top bar
constexpr float kTimerStartY = -1100.0f;
constexpr float kTimerStartScale = 1.8f;
constexpr float kTimerFontSize = 150.0f;
constexpr glm::vec2 kEventTitleSize{1400.0f, 190.0f};
constexpr float kEventTitleY = -20.0f;
constexpr glm::vec2 kPauseButtonSize{1400.0f, 360.0f};
constexpr glm::vec2 kEndPanelSize{2100.0f, 1800.0f};
constexpr glm::vec2 kResultRowSize{1700.0f, 220.0f};
constexpr float kFirstRowY = -180.0f;
constexpr float kResultRowGap = 300.0f;
constexpr float kHomeButtonBottom = 60.0f;
constexpr glm::vec2 kHomeButtonSize{900.0f, 260.0f};
constexpr float kEntryButtonSize = 360.0f; // as the other corner buttons of the map tab
// At the map tab's left edge below the weekly rewards button and the two chest shortcuts, under
// the menu's top bar (the right edge holds settings, missions, statistics and the last run).
constexpr float kChestBarClearance = 100.0f; // the last chest's timer bar hangs below its button
constexpr glm::vec2 kEntryButtonPlace{80.0f, -560.0f - 80.0f - 3.0f * 380.0f - kChestBarClearance};
constexpr float kMarkSize = 110.0f;
// The picks-left banner rides on the card pick's top edge, so it scales in and out with the body.
constexpr glm::vec2 kPicksBannerSize{1100.0f, 230.0f};
constexpr float kPicksBannerRise = 30.0f;
constexpr float kPicksCaptionShare = 0.68f; // of the banner's width; the number takes the rest

} // namespace

namespace {

// Takes a piece of the game scene's battle display out of the event map: hidden at once, so that
// none of its views starts listening, and gone at the frame's end.
void Discard(engine::SceneObject* piece) {
    if (!piece) return;
    piece->SetActive(false);
    engine::World::Current().Destroy(*piece);
}

// The timer sits in the countdown's seat of the top bar; it starts large, low in the screen. The
// label is the view's own, as every text view's.
rw::EventTimerTextView& SeatEventTimer(RectTransform& topBar) {
    RectTransform& seat = rw::kit::node(topBar, "TimerSeat", kTimerSize);
    seat.Place({0.5f, 1.0f}, kTimerSize, {0.0f, kTimerSeatY});
    engine::ui::Label& text = rw::kit::label(seat, "EventTimer", "", rw::kit::TextStyle::Amount);
    text.fontSize = kTimerFontSize;
    text.raycastTarget = false;
    engine::ui::RectOf(text.Owner())->Place({0.5f, 0.5f}, kTimerSize, {0.0f, kTimerStartY});
    text.Owner().SetLocalScale(glm::vec3(kTimerStartScale));
    auto& timer = text.Owner().AddComponent<rw::EventTimerTextView>();
    timer.textLabel = &text;
    return timer;
}

void FitTopBar(rw::GameStatsPanelView& stats, rw::EventTimerTextView& timer) {
    engine::SceneObject* body = stats.Owner().Find("Body");
    Discard(body->Find("Chapter"));   // no chapters here
    Discard(body->Find("Countdown")); // the event timer counts instead
    engine::ui::Label& title = rw::kit::label(*engine::ui::RectOf(*body), "EventTitle", rw::GoldDravPopUpButton::kTitle,
                                              rw::kit::TextStyle::Title);
    engine::ui::RectOf(title.Owner())->Place({0.5f, 1.0f}, kEventTitleSize, {0.0f, kEventTitleY});
    stats.chapterTextView = nullptr;
    stats.timerTextView = &timer;
}

void FitPausePopup(rw::PanelViewBase& pause) {
    engine::SceneObject* content = pause.Owner().Find("Body/Content");
    Discard(content->Find("Restart"));
    Discard(content->Find("Home"));
    rw::kit::ButtonParts home =
        rw::kit::button(*engine::ui::RectOf(*content), "Home", "Home", rw::kit::ButtonRole::Neutral, kPauseButtonSize);
    home.label->Owner().AddComponent<rw::TextViewBase>().names = {"Home", "Ana Menü"};
    home.rect.Owner().AddComponent<rw::GoldDravHomeButtonView>();
}

// Each pick here raises the squad a level up to ten: the card pick counts down the picks left, the
// current one included.
void AddPicksLeft(rw::PanelViewBase& cardPick) {
    engine::SceneObject* body = cardPick.Owner().Find("Body");
    if (!body) return;
    RectTransform& banner = rw::kit::panel(*engine::ui::RectOf(*body), "PicksLeft", rw::kit::PanelTone::Header);
    banner.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    banner.pivot = {0.5f, 0.0f};
    banner.sizeDelta = kPicksBannerSize;
    banner.anchoredPosition = {0.0f, kPicksBannerRise};
    engine::ui::Label& caption = rw::kit::label(banner, "Caption", "Picks left", rw::kit::TextStyle::Button);
    RectTransform& captionRect = *engine::ui::RectOf(caption.Owner());
    captionRect.SetAnchors({0.0f, 0.0f}, {kPicksCaptionShare, 1.0f});
    captionRect.sizeDelta = glm::vec2(0.0f);
    caption.alignment = engine::ui::TextAlign::Right;
    caption.autoSize = true;
    caption.maxSize = caption.fontSize;
    caption.minSize = caption.fontSize * 0.6f;
    caption.wrap = false;
    caption.raycastTarget = false;
    caption.Owner().AddComponent<rw::TextViewBase>().names = {"Picks left", "Kalan seçim"};
    engine::ui::Label& count = rw::kit::label(banner, "Count", "", rw::kit::TextStyle::Amount);
    RectTransform& countRect = *engine::ui::RectOf(count.Owner());
    countRect.SetAnchors({kPicksCaptionShare, 0.0f}, {1.0f, 1.0f});
    countRect.sizeDelta = glm::vec2(0.0f);
    count.raycastTarget = false;
    count.Owner().AddComponent<rw::ChooseUpgradeTextView>();
}

} // namespace

rw::EventTimerTextView& FitBattleScreenToEventMap(rw::GamePanelView& panel) {
    engine::SceneObject* topBody = panel.statsPanel->Owner().Find("Body");
    rw::EventTimerTextView& timer = SeatEventTimer(*engine::ui::RectOf(*topBody));
    FitTopBar(*panel.statsPanel, timer);
    FitPausePopup(*panel.settingsPanel);
    if (panel.characterSelectPanel) AddPicksLeft(*panel.characterSelectPanel);
    return timer;
}

rw::GoldDravGameEndPanelView& BuildGoldDravEndPanel(RectTransform& canvas) {
    rw::kit::PopupParts popup = rw::kit::popup(canvas, "GoldDravEndPanel", "Gold Drav", kEndPanelSize);
    popup.close.Owner().SetActive(false); // the way out is the home button
    rw::kit::IconLabelParts time = rw::kit::iconLabel(popup.content, "Time", "clock", "");
    time.rect.Place({0.5f, 1.0f}, kResultRowSize, {0.0f, kFirstRowY});
    rw::kit::IconLabelParts gold = rw::kit::iconLabel(popup.content, "Gold", "coin", "");
    gold.rect.Place({0.5f, 1.0f}, kResultRowSize, {0.0f, kFirstRowY - kResultRowGap});
    rw::kit::ButtonParts home = rw::kit::button(popup.content, "Home", "OK", rw::kit::ButtonRole::Act, kHomeButtonSize);
    home.rect.Place({0.5f, 0.0f}, kHomeButtonSize, {0.0f, kHomeButtonBottom});
    auto& homeView = home.rect.Owner().AddComponent<rw::GoldDravHomeButtonView>();
    auto& panel = popup.root.Owner().AddComponent<rw::GoldDravGameEndPanelView>();
    panel.timeText = &time.label;
    panel.goldText = &gold.label;
    panel.button = &homeView;
    homeView.Initialize();
    popup.root.Owner().SetActive(false);
    return panel;
}

rw::GoldDravPopUpButton& BuildGoldDravButton(RectTransform& parent) {
    rw::kit::ButtonParts face =
        rw::kit::iconButton(parent, "GoldDrav", "coin", rw::kit::ButtonRole::Battle, kEntryButtonSize);
    auto& button = face.rect.Owner().AddComponent<rw::GoldDravPopUpButton>();
    engine::ui::Image& glow = rw::kit::icon(face.rect, "Glow", "glow", kEntryButtonSize * 1.4f);
    glow.raycastTarget = false;
    glow.Owner().SetSiblingIndex(0);
    engine::ui::Image& dot = rw::kit::icon(face.rect, "RedDot", "dot", kMarkSize);
    engine::ui::RectOf(dot.Owner())->Place({1.0f, 1.0f}, glm::vec2(kMarkSize));
    engine::ui::Image& ad = rw::kit::icon(face.rect, "AdMark", "ad", kMarkSize);
    engine::ui::RectOf(ad.Owner())->Place({0.0f, 1.0f}, glm::vec2(kMarkSize));
    engine::ui::Label& countdown = rw::kit::label(face.rect, "Countdown", "", rw::kit::TextStyle::Small);
    engine::ui::RectOf(countdown.Owner())
        ->Place({0.5f, 0.0f}, {kEntryButtonSize * 1.6f, kMarkSize}, {0.0f, -kMarkSize * 0.6f});
    button.countdownText = &countdown;
    button.lightIndicator = &glow.Owner();
    button.redDot = &dot.Owner();
    button.adImage = &ad.Owner();
    button.buttonType = rw::ButtonType::BattleButton;
    return button;
}

rw::GoldDravPopUpButton& PlaceGoldDravButton(rw::UIManager& ui) {
    rw::MenuPanelView& menu = *ui.MenuPanel;
    RectTransform& map = *engine::ui::RectOf(menu.mapPanel->Owner());
    rw::GoldDravPopUpButton& button = BuildGoldDravButton(map);
    RectTransform& rect = *engine::ui::RectOf(button.Owner());
    rect.pivot = {0.0f, 1.0f};
    rect.Place({0.0f, 1.0f}, glm::vec2(kEntryButtonSize), kEntryButtonPlace);
    if (auto* top = dynamic_cast<rw::TopPanelView*>(menu.topPanel.Get())) top->goldDravButton = button;
    return button;
}

} // namespace content
