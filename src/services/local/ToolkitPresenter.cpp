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

// The modal's look, in canvas units (the canvas is 2600 wide).
constexpr glm::vec4 kDimColour{0.02f, 0.03f, 0.08f, 0.7f};
constexpr glm::vec4 kPanelColour{0.09f, 0.16f, 0.42f, 1.0f}; // the theme's deep blue
constexpr glm::vec4 kActColour{0.22f, 0.72f, 0.28f, 1.0f};   // green: act
constexpr glm::vec4 kCloseColour{0.86f, 0.22f, 0.2f, 1.0f};  // red: close
constexpr glm::vec2 kPanelSize{2200.0f, 1500.0f};
constexpr glm::vec2 kButtonSize{760.0f, 260.0f};
constexpr float kTitleSize = 120.0f;
constexpr float kTextSize = 80.0f;
constexpr float kButtonTextSize = 90.0f;
constexpr glm::vec2 kCentreButton{0.0f, -500.0f};
constexpr glm::vec2 kLeftButton{-450.0f, -500.0f};
constexpr glm::vec2 kRightButton{450.0f, -500.0f};

RectTransform& Rect(engine::World& world, const char* name, engine::SceneObject& parent) {
    return world.CreateObject(name, &parent).AddComponent<RectTransform>();
}

Label& AddLabel(engine::World& world, RectTransform& parent, const char* name, float size, glm::vec2 position,
                float height) {
    RectTransform& rect = Rect(world, name, parent.Owner());
    rect.Place({0.5f, 0.5f}, {kPanelSize.x - 200.0f, height}, position);
    Label& label = rect.Owner().AddComponent<Label>();
    label.fontSize = size;
    label.autoSize = true;
    label.maxSize = size;
    return label;
}

} // namespace

void ToolkitPresenter::EnsureBuilt() {
    if (root_) return;
    engine::SceneObject& root = world_.CreateObject("ServicesModal");
    root.AddComponent<RectTransform>();
    root.AddComponent<engine::ui::Canvas>().sortingOrder = kSortingOrder;
    world_.KeepAcrossLoads(root);
    RectTransform& dim = Rect(world_, "Dim", root);
    dim.Stretch();
    dim.Owner().AddComponent<Image>().color = kDimColour; // blocks the game's pointer while up
    root_ = root;
    ad_ = BuildPanel("AdCard");
    AddButton(*RectOf(*ad_.root), "Close", "Close", kCloseColour, kCentreButton, &ToolkitPresenter::CloseAd);
    store_ = BuildPanel("StoreSheet");
    AddButton(*RectOf(*store_.root), "Buy", "Buy", kActColour, kLeftButton, &ToolkitPresenter::Buy);
    AddButton(*RectOf(*store_.root), "Cancel", "Cancel", kCloseColour, kRightButton, &ToolkitPresenter::Cancel);
    HideAll();
}

ToolkitPresenter::Panel ToolkitPresenter::BuildPanel(const char* name) {
    RectTransform& panel = Rect(world_, name, *root_);
    panel.Place({0.5f, 0.5f}, kPanelSize);
    panel.Owner().AddComponent<Image>().color = kPanelColour;
    Panel built;
    built.root = panel.Owner();
    built.title = AddLabel(world_, panel, "Title", kTitleSize, {0.0f, 520.0f}, 200.0f);
    built.notice = AddLabel(world_, panel, "Notice", kTextSize, {0.0f, 220.0f}, 320.0f);
    built.detail = AddLabel(world_, panel, "Detail", kTextSize, {0.0f, -120.0f}, 240.0f);
    return built;
}

void ToolkitPresenter::AddButton(RectTransform& parent, const char* name, const char* text, glm::vec4 colour,
                                 glm::vec2 position, void (ToolkitPresenter::*onClick)()) {
    RectTransform& rect = Rect(world_, name, parent.Owner());
    rect.Place({0.5f, 0.5f}, kButtonSize, position);
    rect.Owner().AddComponent<Image>().color = colour;
    Button& button = rect.Owner().AddComponent<Button>();
    button.onClick.AddListener(&button, name, [this, onClick] { (this->*onClick)(); });
    RectTransform& labelRect = Rect(world_, "Label", rect.Owner());
    labelRect.Stretch(20.0f);
    Label& label = labelRect.Owner().AddComponent<Label>();
    label.fontSize = kButtonTextSize;
    label.autoSize = true;
    label.maxSize = kButtonTextSize;
    label.SetText(text);
}

void ToolkitPresenter::Show(Panel& panel) {
    EnsureBuilt();
    ad_.root->SetActive(&panel == &ad_);
    store_.root->SetActive(&panel == &store_);
    root_->SetActive(true);
}

void ToolkitPresenter::HideAll() {
    if (!root_) return;
    ad_.root->SetActive(false);
    store_.root->SetActive(false);
    root_->SetActive(false);
}

std::string ToolkitPresenter::CountdownText(const AdCard& card) {
    if (card.kind != "rewarded") return "You can close it at any time.";
    if (card.secondsLeft <= 0.0f) return "Reward earned: close to collect.";
    return fmt::format("Reward in {} s - closing now earns nothing.", static_cast<int>(std::ceil(card.secondsLeft)));
}

void ToolkitPresenter::ShowAd(const AdCard& card) {
    Show(ad_);
    ad_.title->SetText(card.title);
    ad_.notice->SetText(card.notice);
    ad_.detail->SetText(CountdownText(card));
}

void ToolkitPresenter::UpdateAd(const AdCard& card) {
    if (ad_.detail) ad_.detail->SetText(CountdownText(card));
}

void ToolkitPresenter::HideAd() {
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
    if (services_) services_->CloseAd();
}

void ToolkitPresenter::Buy() {
    if (services_) services_->Buy();
}

void ToolkitPresenter::Cancel() {
    if (services_) services_->CancelPurchase();
}

} // namespace Trelmore
