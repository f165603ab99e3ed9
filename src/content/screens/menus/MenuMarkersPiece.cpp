// Small menu pieces of the progression screens: the pulsing notification marker of a button, the
// settings popup's quit button and the map tab's button that opens the last-run popup.
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/menus/MenuPieces.h"
#include "engine/tweens/Tweens.h"
#include "interface/menu/QuitGameButtonView.h"
#include "menus/rewards/LastPlayedRewardsPanelView.h"

namespace rw::menuscreen {
namespace {
constexpr float kMarkerShare = 0.38f; // of the button's height
constexpr float kMarkerPulse = 1.25f;
constexpr float kMarkerSeconds = 0.6f;
constexpr glm::vec4 kMarkerColour{1.0f, 0.25f, 0.2f, 1.0f};
constexpr float kCornerButtonStep = 380.0f; // between stacked corner buttons
} // namespace

Marker notificationMarker(RectTransform& button) {
    const float size = button.sizeDelta.y * kMarkerShare;
    engine::ui::Image& dot = kit::icon(button, "Marker", "dot", size);
    dot.color = kMarkerColour;
    dot.raycastTarget = false;
    engine::ui::RectOf(dot.Owner())->Place({1.0f, 1.0f}, glm::vec2(size), {-size * 0.25f, -size * 0.25f});
    auto& pulse = dot.Owner().AddComponent<engine::TweenPlayer>();
    pulse.recipe = [](engine::SceneObject& o, float seconds) {
        return engine::Tweens::Scale(o, kMarkerPulse, seconds);
    };
    pulse.duration = kMarkerSeconds;
    dot.Owner().SetActive(false);
    return {dot.Owner(), pulse};
}

void quitButton(RectTransform& content, float y) {
    kit::ButtonParts quit = kit::button(content, "QuitButton", "Quit Game", kit::ButtonRole::Close);
    quit.rect.Place({0.5f, 1.0f}, quit.rect.sizeDelta, {0.0f, y});
    battlescreen::bilingualCaption(*quit.label, "Quit Game", "Oyundan Çık");
    quit.rect.Owner().AddComponent<QuitGameButtonView>();
}

void lastRunButton(RectTransform& below, LastPlayedRewardsPanelView& popup) {
    RectTransform& parent = *below.ParentRect();
    kit::ButtonParts open = kit::iconButton(parent, "LastRunButton", "flag");
    open.rect.SetAnchors(below.anchorMin, below.anchorMax);
    open.rect.pivot = below.pivot;
    open.rect.sizeDelta = below.sizeDelta;
    open.rect.anchoredPosition = below.anchoredPosition - glm::vec2(0.0f, kCornerButtonStep);
    auto& click = open.rect.Owner().AddComponent<ButtonViewBase>();
    click.Initialize();
    LastPlayedRewardsPanelView* shown = &popup;
    // After the base's feedback, the popup shows what the last run left to collect.
    open.button.onClick.AddListener(
        shown, "ShowLastRun", [shown] { shown->Initialize(); }, /*persistent=*/true);
}

} // namespace rw::menuscreen
