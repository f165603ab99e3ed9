// The Gold Drav screen pieces.
#include "content/screens/eventmap/GoldDravScreens.h"

#include "content/ui/Kit.h"
#include "engine/scene/SceneObject.h"
#include "interface/eventmap/EventTimerTextView.h"
#include "interface/eventmap/GoldDravGameEndPanelView.h"
#include "interface/eventmap/GoldDravHomeButtonView.h"
#include "interface/eventmap/GoldDravPopUpButton.h"

namespace content {

namespace {

using engine::ui::RectTransform;

// The timer's start-up place: large in the upper middle; it settles to the top bar's row at 0.
constexpr glm::vec2 kTimerSize{900.0f, 260.0f};
constexpr float kTimerStartY = -900.0f;
constexpr float kTimerTopInset = -120.0f;
constexpr float kTimerStartScale = 1.6f;
constexpr glm::vec2 kEndPanelSize{2100.0f, 1800.0f};
constexpr glm::vec2 kResultRowSize{1700.0f, 220.0f};
constexpr float kFirstRowY = -180.0f;
constexpr float kResultRowGap = 300.0f;
constexpr float kHomeButtonBottom = 60.0f;
constexpr glm::vec2 kHomeButtonSize{900.0f, 260.0f};
constexpr float kEntryButtonSize = 300.0f;
constexpr float kMarkSize = 110.0f;

} // namespace

rw::EventTimerTextView& BuildEventTimerLabel(RectTransform& canvas) {
    RectTransform& place = rw::kit::node(canvas, "EventTimer", kTimerSize);
    place.Place({0.5f, 1.0f}, kTimerSize, {0.0f, kTimerTopInset});
    place.anchoredPosition.y = kTimerStartY;
    place.Owner().SetLocalScale(glm::vec3(kTimerStartScale));
    engine::ui::Label& text = rw::kit::label(place, "Text", "", rw::kit::TextStyle::Title);
    engine::ui::RectOf(text.Owner())->Stretch();
    auto& timer = place.Owner().AddComponent<rw::EventTimerTextView>();
    timer.textLabel = &text;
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
        rw::kit::iconButton(parent, "GoldDrav", "trophy", rw::kit::ButtonRole::Battle, kEntryButtonSize);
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

} // namespace content
