// Ready-made popup tweens. Stand-in with the scale animation only, until the presentation managers land.
#pragma once
#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace rw {

class UIAnimationManager {
public:
    // Opens: background shown at alpha 0, body scaled from 0 to 1; closes: body scaled to 0, background
    // hidden at the end. The background fades to `fade` meanwhile.
    static void ScaleAnimation(engine::ui::Image& background, engine::ui::RectTransform& target, bool open, float fade,
                               float duration) {
        engine::Ref<engine::ui::Image> bg(background);
        if (open) {
            background.Owner().SetActive(true);
            background.color.a = 0.0f;
            target.Owner().SetLocalScale(0.0f);
        }
        engine::Tweens::Scale(target.Owner(), open ? 1.0f : 0.0f, duration)
            .SetEase(open ? engine::Ease::OutBack : engine::Ease::InBack)
            .OnStart([bg, fade, duration] {
                if (engine::ui::Image* image = bg.Get())
                    engine::Tweens::Fade(
                        engine::Ref<engine::Object>(image), [image] { return image->color; },
                        [image](const glm::vec4& c) { image->color = c; }, fade, duration);
                EventManager::InvokeEvent(EventTypes::UIFlipEvent);
            })
            .OnComplete([bg, open] {
                if (!open)
                    if (engine::ui::Image* image = bg.Get()) image->Owner().SetActive(false);
            });
    }
};

} // namespace rw
