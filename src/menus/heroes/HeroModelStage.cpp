#include "menus/heroes/HeroModelStage.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace rw {

namespace {

glm::vec2 Centre(const engine::ui::RectTransform& rect) {
    auto corners = rect.CanvasCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

} // namespace

void HeroModelStage::OnEnable() {
    // The camera draws to the screen until it has its film: it is switched on only once it has one.
    Film();
    if (camera && film_) camera->SetEnabled(true);
}

void HeroModelStage::OnDisable() {
    // Nothing is filmed while another tab is shown.
    if (camera) camera->SetEnabled(false);
}

void HeroModelStage::Film() {
    engine::ui::RectTransform* view = window.Get();
    engine::Camera* lens = camera.Get();
    if (!view || !lens) return;
    glm::vec2 centre = Centre(*view);
    AlignPages(centre);
    SizeFilm(*view);
    lens->orthographic = true;
    lens->orthographicSize = view->Size().y * 0.5f;
    lens->farClip = kFarClip;
    lens->cullingMask = 1u << kLayer;
    lens->clearFlags = engine::ClearFlags::Color;
    lens->clearColor = glm::vec4(0.0f); // the tab's own background shows around the models
    lens->targetTexture = film_;
    // The camera looks at the window's middle, a model's depth behind the canvas plane, from in
    // front and a little above, where the key light falls on the models' faces and heads.
    float pitch = glm::radians(kPitch);
    glm::vec3 aim(0.0f, 0.0f, -kModelDepth);
    lens->Owner().SetLocalEulerAngles(glm::vec3(kPitch, 0.0f, 0.0f));
    lens->Owner().SetPosition(aim + kCameraDistance * glm::vec3(0.0f, std::sin(pitch), -std::cos(pitch)));
    if (picture) picture->renderTexture = film_ ? film_->Id() : -1;
}

void HeroModelStage::AlignPages(glm::vec2 windowCentre) {
    engine::SceneObject* content = pages.Get();
    if (!content) return;
    for (const auto& child : content->Children()) {
        auto* page = engine::ui::RectOf(*child);
        if (!page || !child->ActiveSelf()) continue;
        glm::vec2 offset = Centre(*page) - windowCentre;
        child->SetPosition(glm::vec3(offset, 0.0f));
    }
}

void HeroModelStage::SizeFilm(const engine::ui::RectTransform& view) {
    engine::ui::UiRect onScreen = view.ScreenRect();
    int width = std::max(1, static_cast<int>(onScreen.Width()));
    int height = std::max(1, static_cast<int>(onScreen.Height()));
    if (!film_)
        film_ = std::make_shared<engine::RenderTexture>(width, height);
    else if (film_->Width() != width || film_->Height() != height)
        film_->SetSize(width, height);
}

} // namespace rw
