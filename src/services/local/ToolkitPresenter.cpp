// Building and filling the modal ad card and store sheet.
#include "services/local/ToolkitPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "services/local/LocalServices.h"

#include <cmath>
#include <fmt/format.h>

namespace Trelmore {
namespace {

using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::RectOf;
using engine::ui::RectTransform;

// Builds one modal root holding an ad card and a store sheet, then shows one of the two at a time
// and fills in its texts. Nothing is created until the first Show; later calls reuse the same
// objects. Button clicks go back to the services, which decide what happens next, so a click
// doesn't hide a panel by itself. Positions are measured from the parent's centre, with y growing
// upwards.
RectTransform& Rect(engine::World& world, const char* name, engine::SceneObject& parent) {
    return world.CreateObject(name, &parent).AddComponent<RectTransform>();
}

void Paint(Image& image, const ModalSurface& surface, float borderScale) {
    image.color = surface.colour;
    // Without a sprite the image stays a flat colour, and the border settings have nothing to
    // apply to.
    if (!surface.sprite) return;
    image.sprite = surface.sprite;
    image.type = engine::ui::ImageType::Sliced;
    image.border = glm::vec4(surface.border);
    image.borderScale = borderScale;
}

void Style(Label& label, const ModalText& text) {
    label.fontSize = text.size;
    label.color = text.colour;
    label.outline = text.outlined;
    label.outlineColor = text.outline;
    label.autoSize = true;
    // The styled size is also the upper limit for automatic sizing, so a short text doesn't grow
    // beyond the look's size.
    label.maxSize = text.size;
}

} // namespace

void ToolkitPresenter::EnsureBuilt() {
    if (root_) return;
    engine::SceneObject& root = world_.CreateObject("ServicesModal");
    root.AddComponent<RectTransform>();
    root.AddComponent<engine::ui::Canvas>().sortingOrder = kSortingOrder;
    // The panels are built only once, so they have to survive a scene change.
    world_.KeepAcrossLoads(root);
    RectTransform& dim = Rect(world_, "Dim", root);
    dim.Stretch();
    dim.Owner().AddComponent<Image>().color = look_.dim; // blocks the game's pointer while up
    // Has to be set before the panels are built, because BuildPanel parents them to it.
    root_ = root;
    // With the default look this is (760 + 40) / 2 = 400: button centres at -400 and 400, which
    // leaves a gap of 40 between their edges.
    const float beside = (look_.buttonSize.x + look_.spacing) * 0.5f; // two buttons side by side
    ad_ = BuildPanel("AdCard");
    AddButton(*RectOf(*ad_.root), "Close", "Close", look_.close, 0.0f, &ToolkitPresenter::CloseAd);
    store_ = BuildPanel("StoreSheet");
    AddButton(*RectOf(*store_.root), "Buy", "Buy", look_.act, -beside, &ToolkitPresenter::Buy);
    AddButton(*RectOf(*store_.root), "Cancel", "Cancel", look_.close, beside, &ToolkitPresenter::Cancel);
    // Both panels must exist by now, since HideAll reaches through their roots.
    HideAll();
}

// The card: a title band along its top, a well for the notice and the detail, the buttons below.
ToolkitPresenter::Panel ToolkitPresenter::BuildPanel(const char* name) {
    const glm::vec2 card = look_.cardSize;
    const float pad = look_.padding;
    RectTransform& panel = AddSurface(*RectOf(*root_), name, look_.card, card, {0.0f, 0.0f});
    // With the default look the card reaches from -750 to 750, so the band's top is at 750 - 32 =
    // 718 and its centre at 608.
    const float headerTop = card.y * 0.5f - pad * 0.5f;
    RectTransform& header = AddSurface(panel, "Header", look_.header, {card.x - pad, look_.headerHeight},
                                       {0.0f, headerTop - look_.headerHeight * 0.5f});
    const float wellTop = headerTop - look_.headerHeight - look_.spacing;
    // The well fills what is left between the band and the buttons. By default it runs from 718 -
    // 220 - 40 = 458 down to -750 + 64 + 260 + 40 = -386, so it is 844 high and centred at 36. A
    // taller button or band shrinks it.
    const float wellBottom = -card.y * 0.5f + pad + look_.buttonSize.y + look_.spacing;
    const glm::vec2 well{card.x - 2.0f * pad, wellTop - wellBottom};
    RectTransform& inset = AddSurface(panel, "Well", look_.well, well, {0.0f, (wellTop + wellBottom) * 0.5f});
    // Each line gets one half of the well less the padding: 844 / 2 - 64 = 358 high by default,
    // centred a quarter of the well's height above or below its middle.
    const glm::vec2 line{well.x - 2.0f * pad, well.y * 0.5f - pad};
    Panel built;
    built.root = panel.Owner();
    built.title =
        AddLabel(header, "Title", look_.title, {card.x - 3.0f * pad, look_.headerHeight - pad * 0.5f}, {0.0f, 0.0f});
    built.notice = AddLabel(inset, "Notice", look_.body, line, {0.0f, well.y * 0.25f});
    built.detail = AddLabel(inset, "Detail", look_.body, line, {0.0f, -well.y * 0.25f});
    return built;
}

RectTransform& ToolkitPresenter::AddSurface(RectTransform& parent, const char* name, const ModalSurface& surface,
                                            glm::vec2 size, glm::vec2 position) {
    RectTransform& rect = Rect(world_, name, parent.Owner());
    rect.Place({0.5f, 0.5f}, size, position);
    Image& image = rect.Owner().AddComponent<Image>();
    Paint(image, surface, look_.borderScale);
    return rect;
}

Label& ToolkitPresenter::AddLabel(RectTransform& parent, const char* name, const ModalText& text, glm::vec2 size,
                                  glm::vec2 position) {
    RectTransform& rect = Rect(world_, name, parent.Owner());
    rect.Place({0.5f, 0.5f}, size, position);
    Label& label = rect.Owner().AddComponent<Label>();
    Style(label, text);
    return label;
}

void ToolkitPresenter::AddButton(RectTransform& parent, const char* name, const char* text, const ModalSurface& face,
                                 float x, void (ToolkitPresenter::*onClick)()) {
    // Puts the button's lower edge one padding above the card's: -750 + 64 + 130 = -556 by
    // default. Its top is then at -426, one spacing below the well; BuildPanel's wellBottom relies
    // on the same sum.
    const float y = -look_.cardSize.y * 0.5f + look_.padding + look_.buttonSize.y * 0.5f;
    RectTransform& rect = AddSurface(parent, name, face, look_.buttonSize, {x, y});
    Button& button = rect.Owner().AddComponent<Button>();
    button.onClick.AddListener(&button, name, [this, onClick] { (this->*onClick)(); });
    RectTransform& labelRect = Rect(world_, "Label", rect.Owner());
    labelRect.Stretch(look_.padding * 0.5f);
    labelRect.anchoredPosition.y = look_.buttonLip; // on the face, above its lip
    Label& label = labelRect.Owner().AddComponent<Label>();
    Style(label, look_.button);
    label.wrap = false;
    label.SetText(text);
}

void ToolkitPresenter::Show(Panel& panel) {
    EnsureBuilt();
    // Panels are told apart by address, so the argument has to be ad_ or store_ itself, not a
    // copy. Showing one hides the other.
    ad_.root->SetActive(&panel == &ad_);
    store_.root->SetActive(&panel == &store_);
    root_->SetActive(true);
}

void ToolkitPresenter::HideAll() {
    // Hiding before anything was ever shown does nothing and builds nothing.
    if (!root_) return;
    ad_.root->SetActive(false);
    store_.root->SetActive(false);
    root_->SetActive(false);
}

std::string ToolkitPresenter::CountdownText(const AdCard& card) {
    if (card.kind != "rewarded") return "You can close it at any time.";
    if (card.secondsLeft <= 0.0f) return "Reward earned: close to collect.";
    // Rounded up, so 2.1 seconds left reads "3 s" and 0.2 reads "1 s"; zero is never shown while
    // the reward is still unearned.
    return fmt::format("Reward in {} s - closing now earns nothing.", static_cast<int>(std::ceil(card.secondsLeft)));
}

void ToolkitPresenter::ShowAd(const AdCard& card) {
    Show(ad_);
    ad_.title->SetText(card.title);
    ad_.notice->SetText(card.notice);
    ad_.detail->SetText(CountdownText(card));
}

void ToolkitPresenter::UpdateAd(const AdCard& card) {
    // Only the countdown line changes from frame to frame. The label is null until the panels are
    // built, and an update before then is ignored.
    if (ad_.detail) ad_.detail->SetText(CountdownText(card));
}

void ToolkitPresenter::HideAd() {
    // Takes down the root with both panels, so the dimming goes too; HideStore does the same.
    HideAll();
}

void ToolkitPresenter::ShowStore(const StoreSheet& sheet) {
    Show(store_);
    store_.title->SetText(sheet.title);
    store_.notice->SetText(sheet.notice);
    store_.detail->SetText(sheet.price);
}

void ToolkitPresenter::HideStore() {
    HideAll();
}

void ToolkitPresenter::CloseAd() {
    // Without services attached, a click has no effect; the other two buttons follow the same
    // rule.
    if (services_) services_->CloseAd();
}

void ToolkitPresenter::Buy() {
    if (services_) services_->Buy();
}

void ToolkitPresenter::Cancel() {
    if (services_) services_->CancelPurchase();
}

} // namespace Trelmore
