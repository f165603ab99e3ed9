/*
 * Fades the start overlay out on OnGameStartFirstTime, which it hears only while enabled. Each
 * image's tween calls FadeText as it starts, so text and images fade together, and the end of the
 * text's fade switches the whole overlay object off.
 */
#include "menus/frame/GameStartPanelView.h"

#include "core/events/EventManager.h"
#include "engine/tweens/Tweens.h"

namespace rw {

void GameStartPanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::OnGameStartFirstTime, this, &GameStartPanelView::FadeAllElements);
}

void GameStartPanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::OnGameStartFirstTime, this, &GameStartPanelView::FadeAllElements);
}

void GameStartPanelView::FadeAllElements() {
    // The tween callbacks run later, so they hold a Ref and look the panel up again instead of
    // relying on `this` still existing.
    engine::Ref<GameStartPanelView> self(this);
    for (engine::Ref<engine::ui::Image>& ref : allImagesToFade) {
        engine::ui::Image* image = ref.Get();
        if (!image) continue;
        engine::Tweens::Fade(
            engine::Ref<engine::Object>(image), [image] { return image->color; },
            [image](const glm::vec4& c) { image->color = c; }, 0.0f, kFadeSeconds)
            .OnStart([self] {
                if (GameStartPanelView* panel = self.Get()) panel->FadeText();
            });
    }
}

void GameStartPanelView::FadeText() {
    engine::ui::Label* label = loadingTextToFade.Get();
    engine::Ref<GameStartPanelView> self(this);
    auto hide = [self] {
        if (GameStartPanelView* panel = self.Get()) panel->Owner().SetActive(false);
    };
    // Without a label there is no text tween whose end could hide the overlay, so it is hidden at
    // once.
    if (!label) {
        hide();
        return;
    }
    engine::Tweens::Fade(
        engine::Ref<engine::Object>(label), [label] { return label->color; },
        [label](const glm::vec4& c) { label->color = c; }, 0.0f, kFadeSeconds)
        .OnComplete(hide);
}

} // namespace rw
