// Films the heroes screen's live models into the picture laid over its large carousel. Each page's
// model stands in the world where its page stands on the canvas, relative to the carousel's window,
// so a swipe slides the models with their pages; the preview camera looks at the window from the
// front, on a layer of its own, and draws into a render texture the picture shows.
#pragma once
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace rw {

class HeroModelStage : public engine::Component {
    RW_COMPONENT(HeroModelStage)
public:
    // After the carousel has moved its pages this frame.
    static constexpr int kAfterCarousel = 2;
    // The models' layer: only the preview camera draws it.
    static constexpr int kLayer = 8;
    static constexpr float kCameraDistance = 3000.0f; // canvas units in front of the models
    static constexpr float kModelDepth = 500.0f;      // how far behind its page a model stands
    static constexpr float kPitch = 30.0f;            // degrees: looked at a little from above, into the key light
    static constexpr float kFarClip = 6000.0f;

    HeroModelStage() : engine::Component(engine::Ticks::LateUpdate, kAfterCarousel) {}

    engine::Ref<engine::ui::RectTransform> window; // the large carousel's viewport
    engine::Ref<engine::SceneObject> pages;        // the carousel's content: one page per hero
    engine::Ref<engine::ui::RawImage> picture;     // over the window, showing the film
    engine::Ref<engine::Camera> camera;            // the menu's preview camera

    // Lines the pages up and aims the camera; the picture shows the latest film.
    void Film();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Film(); }

private:
    void AlignPages(glm::vec2 windowCentre);
    void SizeFilm(const engine::ui::RectTransform& view);

    engine::RenderTexturePtr film_;
};

} // namespace rw
