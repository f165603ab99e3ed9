// The builder pieces that screens are made of. Each makes a small named subtree in the theme's
// look and hands back its parts, so a screen reads as a few lines of pieces, not as coordinates:
//
//   auto shop = kit::popup(canvas, "ShopPopup", "Shop", {2200, 3000});
//   auto buy = kit::priceButton(shop.content, "Buy", "coin", "250", kit::ButtonRole::Act);
//   buy.button.onClick.AddListener(this, &ShopView::OnBuy);
#pragma once
#include "content/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>
#include <vector>

namespace rw::kit {

using engine::ui::RectTransform;

struct ButtonParts {
    RectTransform& rect;
    engine::ui::Button& button;
    engine::ui::Image& face;
    engine::ui::Label* label; // none on icon buttons
    engine::ui::Image* icon;  // none on text buttons
};

struct PriceButtonParts {
    RectTransform& rect;
    engine::ui::Button& button;
    engine::ui::Image& icon;
    engine::ui::Label& amount;
};

struct IconLabelParts {
    RectTransform& rect;
    engine::ui::Image& icon;
    engine::ui::Label& label;
};

struct ProgressBarParts {
    RectTransform& rect;
    engine::ui::Slider& slider;
    engine::ui::Image& fill;
    engine::ui::Label& text; // empty until set; centred on the bar
};

struct TabSpec {
    std::string icon;
    std::string text;
};

struct TabBarParts {
    RectTransform& rect;
    engine::ui::ToggleGroup& group;
    std::vector<engine::ui::Toggle*> tabs;
};

struct CardParts {
    RectTransform& rect;
    engine::ui::Image& frame;
    engine::ui::Image& icon;
    engine::ui::Label& title;
    engine::ui::Label& caption;
};

// The popup frame: child 0 of the root is the body, the root's image is the dim background.
struct PopupParts {
    RectTransform& root;
    engine::ui::Image& dim;
    RectTransform& body;
    engine::ui::Label& title;
    engine::ui::Button& close;
    RectTransform& content; // inside the body, under the title, padded
};

// A screen-overlay canvas at the top of the active scene.
RectTransform& canvas(const std::string& name, int sortingOrder = 0);
// A bare rectangle under `parent`, centred, of the given size.
RectTransform& node(RectTransform& parent, const std::string& name, glm::vec2 size = glm::vec2(100.0f));

RectTransform& panel(RectTransform& parent, const std::string& name, PanelTone tone = PanelTone::Body);
engine::ui::Label& label(RectTransform& parent, const std::string& name, const std::string& text,
                         TextStyle style = TextStyle::Body);
ButtonParts button(RectTransform& parent, const std::string& name, const std::string& text,
                   ButtonRole role = ButtonRole::Act, glm::vec2 size = glm::vec2(0.0f));
ButtonParts iconButton(RectTransform& parent, const std::string& name, const std::string& icon,
                       ButtonRole role = ButtonRole::Neutral, float size = 0.0f);
PriceButtonParts priceButton(RectTransform& parent, const std::string& name, const std::string& icon,
                             const std::string& amount, ButtonRole role = ButtonRole::Act,
                             glm::vec2 size = glm::vec2(0.0f));
IconLabelParts iconLabel(RectTransform& parent, const std::string& name, const std::string& icon,
                         const std::string& text, TextStyle style = TextStyle::Amount);
ProgressBarParts progressBar(RectTransform& parent, const std::string& name, glm::vec2 size,
                             glm::vec4 fillColour = Theme::Default().barFill);
TabBarParts tabBar(RectTransform& parent, const std::string& name, const std::vector<TabSpec>& tabs);
CardParts card(RectTransform& parent, const std::string& name, const std::string& icon, const std::string& title,
               const std::string& caption, glm::vec2 size = glm::vec2(700.0f, 900.0f));
PopupParts popup(RectTransform& parent, const std::string& name, const std::string& title, glm::vec2 bodySize);

// A clipped list that scrolls vertically: rows go under `content`, which grows with them.
struct ScrollListParts {
    RectTransform& view;
    engine::ui::ScrollRect& scroll;
    RectTransform& content;
};
ScrollListParts scrollList(RectTransform& parent, const std::string& name, glm::vec2 size);

// A clipped row of pages that snaps to one page: pages go under `content`, one viewport wide each.
struct CarouselParts {
    RectTransform& view;
    engine::ui::ScrollRect& scroll;
    engine::ui::Carousel& carousel;
    RectTransform& content;
};
CarouselParts carousel(RectTransform& parent, const std::string& name, glm::vec2 size);

// A clipped row of pages the finger turns one at a time, and under it a bar whose handle shows, and
// drags, the place in the row. Pages go under `content`, `pageSize` each, the one on show centred;
// the bar's touch area stands `barHeight` high around its thin track.
struct PagedRowParts {
    RectTransform& rect; // the row and its bar
    engine::ui::ScrollRect& scroll;
    RectTransform& content;
    engine::ui::Scrollbar& bar;
};
PagedRowParts pagedRow(RectTransform& parent, const std::string& name, glm::vec2 pageSize, float width,
                       float barHeight);

// The battle's joystick: it takes the lower part of `parent`; ring and knob appear under the finger.
struct JoystickParts {
    RectTransform& area;
    engine::ui::Joystick& joystick;
};
JoystickParts joystick(RectTransform& parent, const std::string& name, float areaHeightShare = 0.6f);

// A nine-slice image of `sprite` on `rect`, its border scaled as the theme's are.
engine::ui::Image& sliced(RectTransform& rect, const SlicedSprite& sprite);

// An icon image drawn sharp for its size on the current screen.
engine::ui::Image& icon(RectTransform& parent, const std::string& name, const std::string& iconName, float size);

} // namespace rw::kit
