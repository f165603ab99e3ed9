#include "content/screens/battle/BattlePieces.h"
#include "interface/battle/LoadingPanelView.h"

namespace rw::battlescreen {

namespace {
constexpr float kHalfWidth = 1400.0f; // each half covers a little more than half the canvas
constexpr glm::vec4 kCurtainColour{0.09f, 0.13f, 0.36f, 1.0f};
constexpr glm::vec4 kBackdrop{0.02f, 0.03f, 0.10f, 0.0f};
constexpr glm::vec2 kBarSize{1600.0f, 120.0f};
constexpr glm::vec4 kCurtainShade{0.05f, 0.07f, 0.22f, 1.0f};
constexpr glm::vec4 kTrimGold{1.0f, 0.8f, 0.28f, 1.0f};
constexpr float kShadeWidth = 150.0f; // canvas units of the darker seam along the meeting edge
constexpr float kTrimInset = 60.0f;   // from the edge to the gold trim
constexpr float kTrimWidth = 34.0f;

// A vertical band of one colour along a half's edge at `side` (0 left, 1 right), `inset` units in.
void band(RectTransform& half, const std::string& name, float side, float inset, float width, glm::vec4 colour) {
    RectTransform& rect = kit::node(half, name);
    rect.SetAnchors({side, 0.0f}, {side, 1.0f});
    rect.pivot = {side, 0.5f};
    rect.sizeDelta = {width, 0.0f};
    rect.anchoredPosition.x = side > 0.5f ? -inset : inset;
    auto& image = rect.Owner().AddComponent<engine::ui::Image>();
    image.color = colour;
    image.raycastTarget = false;
}

// A half of the curtain; where the two meet, each carries a gold trim inside a darker seam, so
// that the closed curtain reads as two heavy doors rather than one flat sheet.
RectTransform& half(RectTransform& body, const std::string& name, float parkedX) {
    RectTransform& rect = kit::panel(body, name, kit::PanelTone::Header);
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    rect.sizeDelta = {kHalfWidth, 200.0f};
    rect.anchoredPosition.x = parkedX;
    rect.Owner().GetComponent<engine::ui::Image>()->color = kCurtainColour;
    const float inner = parkedX > 0.0f ? 0.0f : 1.0f; // the side that meets the other half
    band(rect, "Shade", inner, 0.0f, kShadeWidth, kCurtainShade);
    band(rect, "Trim", inner, kTrimInset, kTrimWidth, kTrimGold);
    band(rect, "OuterTrim", 1.0f - inner, kTrimInset, kTrimWidth * 0.5f, kTrimGold);
    rect.Owner().SetActive(false);
    return rect;
}

// A word of the logo: a plate that fades with the curtain, carrying the word.
engine::ui::Image& word(RectTransform& body, const std::string& text, float y) {
    RectTransform& plate = kit::node(body, text, {1400.0f, 360.0f});
    plate.anchoredPosition.y = y;
    auto& image = plate.Owner().AddComponent<engine::ui::Image>();
    const kit::SlicedSprite& look = kit::Theme::Default().Button(kit::ButtonRole::Battle);
    image.sprite = look.image;
    image.type = engine::ui::ImageType::Sliced;
    image.border = glm::vec4(look.border);
    image.borderScale = kit::Theme::Default().sliceScale;
    image.color.a = 0.0f;
    image.raycastTarget = false;
    engine::ui::Label& label = kit::label(plate, "Word", text, kit::TextStyle::Title);
    label.fontSize *= 2.0f;
    return image;
}
} // namespace

LoadingPanelView& loadingCurtain(RectTransform& parent) {
    // The root stays active and takes no taps; its body shows only while the curtain is closed.
    RectTransform& root = kit::node(parent, "LoadingCurtain");
    root.Stretch();
    RectTransform& body = kit::node(root, "Body");
    body.Stretch();
    auto& curtain = root.Owner().AddComponent<LoadingPanelView>();
    auto& backdrop = body.Owner().AddComponent<engine::ui::Image>();
    backdrop.color = kBackdrop;
    curtain.backgroundImage = &backdrop;
    curtain.rightBackground = &half(body, "Right", LoadingPanelView::kRightOpenX);
    curtain.leftBackground = &half(body, "Left", LoadingPanelView::kLeftOpenX);
    curtain.rightBackgroundXEndValue = kHalfWidth * 0.5f;
    curtain.leftBackgroundXEndValue = -kHalfWidth * 0.5f;
    curtain.tolvenText = &word(body, "RING", 420.0f);
    curtain.dravText = &word(body, "WARD", 0.0f);
    kit::ProgressBarParts bar = kit::progressBar(body, "Bar", kBarSize);
    bar.rect.anchoredPosition.y = -500.0f;
    bar.slider.SetRange(0.0f, 100.0f);
    curtain.loadingSlider = &bar.slider;
    curtain.sliderBackground = bar.rect.Owner().GetComponent<engine::ui::Image>();
    curtain.sliderFill = &bar.fill;
    curtain.sliderText = &bar.text;
    for (engine::ui::Graphic* g :
         {static_cast<engine::ui::Graphic*>(curtain.sliderBackground.Get()),
          static_cast<engine::ui::Graphic*>(&bar.fill), static_cast<engine::ui::Graphic*>(&bar.text)})
        g->color.a = 0.0f;
    bar.text.Owner().SetActive(false);
    bar.rect.Owner().SetActive(false);
    RectTransform& iris = kit::node(body, "Iris", glm::vec2(LoadingPanelView::kIrisSize));
    curtain.circlePoint = &iris;
    body.Owner().SetActive(false);
    return curtain;
}

} // namespace rw::battlescreen
