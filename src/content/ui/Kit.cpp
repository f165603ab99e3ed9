// The builder pieces in the theme's look.
#include "content/ui/Kit.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/IconCache.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cmath>

namespace rw::kit {

using namespace engine::ui;

namespace {

constexpr float kButtonTextShrink = 0.6f; // button text may shrink to this share of its size
constexpr float kLabelInset = 36.0f;      // canvas units kept free inside a button's edge
// Lowest pixel size asked of the icon cache, however small the icon or the screen.
constexpr int kIconPixelsMin = 16;

const Theme& T() {
    return Theme::Default();
}

// Puts a nine-slice image on the rect's own object and hands it back, so callers can still tint it
// or take it out of touch handling.
engine::ui::Image& Sliced(RectTransform& rect, const SlicedSprite& sprite) {
    auto& image = rect.Owner().AddComponent<engine::ui::Image>();
    image.sprite = sprite.image;
    image.type = ImageType::Sliced;
    image.border = glm::vec4(sprite.border);
    image.borderScale = T().sliceScale;
    return image;
}

// Sets the style's full size. Callers that let text shrink read l.fontSize afterwards as their
// upper limit, so this has to run first.
void Style(Label& l, TextStyle style) {
    TextLook look = T().Text(style);
    l.fontSize = look.size;
    l.color = look.colour;
    l.outline = look.outlined;
    l.outlineColor = T().outlineColour;
}

// Only the width decides: a size with no positive width is replaced as a whole, its height
// included.
glm::vec2 OrDefault(glm::vec2 size, glm::vec2 fallback) {
    return size.x > 0.0f ? size : fallback;
}

// A clipped view that scrolls sideways over a row of pages sized to fit them, for the carousels
// and the paged rows alike.
struct SidewaysRow {
    ScrollRect& scroll;
    RectTransform& content;
    HorizontalLayoutGroup& row;
};

// Builds what the carousel and the paged row share. The caller still has to add the size fitter
// and set scroll.content, because the content starts with no width of its own.
SidewaysRow sidewaysRow(RectTransform& view) {
    view.Owner().AddComponent<engine::ui::Image>().color.a = 0.0f;
    view.Owner().AddComponent<Mask>();
    auto& scroll = view.Owner().AddComponent<ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    RectTransform& content = node(view, "Pages");
    // Anchored along the left edge over the view's full height, with the pivot on that edge, so
    // the row grows to the right as pages are added.
    content.SetAnchors({0, 0}, {0, 1});
    content.pivot = {0.0f, 0.5f};
    content.sizeDelta = glm::vec2(0.0f);
    auto& row = content.Owner().AddComponent<HorizontalLayoutGroup>();
    row.childAlignment = ChildAlignment::MiddleLeft;
    return {scroll, content, row};
}

} // namespace

// Creates a root object in the current world, with no parent; the pieces below are then hung under
// the rect it returns.
RectTransform& canvas(const std::string& name, int sortingOrder) {
    engine::SceneObject& o = engine::World::Current().CreateObject(name);
    auto& rect = o.AddComponent<RectTransform>();
    o.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return rect;
}

// Every other piece starts here. The new object becomes a child of the parent's object in the
// current world, and the returned reference belongs to that object.
RectTransform& node(RectTransform& parent, const std::string& name, glm::vec2 size) {
    engine::SceneObject& o = engine::World::Current().CreateObject(name, &parent.Owner());
    auto& rect = o.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    return rect;
}

engine::ui::Image& icon(RectTransform& parent, const std::string& name, const std::string& iconName, float size) {
    RectTransform& rect = node(parent, name, glm::vec2(size));
    auto& image = rect.Owner().AddComponent<engine::ui::Image>();
    float pixelsPerUnit = float(engine::World::Current().Get<engine::Screen>().Width()) / Theme::kCanvasWidth;
    // Converts canvas units to screen pixels, so the picture is fetched at the size it is shown.
    // On a screen half as wide as the canvas, an icon of 100 units asks for 50 pixels, and one of
    // 20 units would need 10 and gets 16. The screen is measured once, when the icon is built.
    int pixels = std::max(kIconPixelsMin, int(std::ceil(size * pixelsPerUnit)));
    image.sprite = IconCache::Get(iconName, pixels);
    image.preserveAspect = true;
    // Icons let touches through to the button or tab that holds them.
    image.raycastTarget = false;
    return image;
}

RectTransform& panel(RectTransform& parent, const std::string& name, PanelTone tone) {
    RectTransform& rect = node(parent, name);
    Sliced(rect, T().Panel(tone));
    return rect;
}

// The label first fills its parent. Callers that want it elsewhere change its rect after this
// returns.
Label& label(RectTransform& parent, const std::string& name, const std::string& text, TextStyle style) {
    RectTransform& rect = node(parent, name);
    rect.Stretch();
    auto& l = rect.Owner().AddComponent<Label>();
    l.text = text;
    Style(l, style);
    return l;
}

// The returned icon pointer is null here, as the label pointer is for iconButton, so code handling
// both kinds must check before use.
ButtonParts button(RectTransform& parent, const std::string& name, const std::string& text, ButtonRole role,
                   glm::vec2 size) {
    RectTransform& rect = node(parent, name, OrDefault(size, {T().buttonWidth, T().buttonHeight}));
    auto& face = Sliced(rect, T().Button(role));
    auto& b = rect.Owner().AddComponent<Button>();
    Label& l = label(rect, "Label", text, TextStyle::Button);
    // Replaces the full stretch that label() gave. A button 400 units wide leaves 400 - 2 * 36 =
    // 328 for its text.
    RectOf(l.Owner())->Stretch(kLabelInset);
    RectOf(l.Owner())->anchoredPosition.y = 6.0f; // sits on the face, above the lip
    l.autoSize = true;
    // The style's size is the ceiling and 60% of it the floor: 50 may shrink to 30. With wrapping
    // off, a long text gets smaller instead of breaking into a second line.
    l.maxSize = l.fontSize;
    l.minSize = l.fontSize * kButtonTextShrink;
    l.wrap = false;
    return {rect, b, face, &l, nullptr};
}

ButtonParts iconButton(RectTransform& parent, const std::string& name, const std::string& iconName, ButtonRole role,
                       float size) {
    // Zero or a negative size means the theme's close button size.
    float side = size > 0.0f ? size : T().closeSize;
    RectTransform& rect = node(parent, name, glm::vec2(side));
    auto& face = Sliced(rect, T().Button(role));
    auto& b = rect.Owner().AddComponent<Button>();
    // On a side of 100 the icon is 62, which leaves 19 free on each side; it is then lifted by the
    // same 6 units as a button's text.
    auto& image = icon(rect, "Icon", iconName, side * 0.62f);
    RectOf(image.Owner())->anchoredPosition.y = 6.0f;
    return {rect, b, face, nullptr, &image};
}

// Starts from a plain text button, then moves that button's label into a row beside the icon. The
// label keeps its style and stays the same object; only its parent and its sizing change.
PriceButtonParts priceButton(RectTransform& parent, const std::string& name, const std::string& iconName,
                             const std::string& amount, ButtonRole role, glm::vec2 size) {
    ButtonParts base = button(parent, name, amount, role, size);
    // Icon and amount side by side, centred together.
    RectTransform& row = node(base.rect, "Row");
    row.Stretch(kLabelInset);
    auto& layout = row.Owner().AddComponent<HorizontalLayoutGroup>();
    layout.childAlignment = ChildAlignment::MiddleCenter;
    layout.spacing = T().spacing * 0.5f;
    // Created before the label joins the row, so the icon comes first and the amount follows it.
    auto& image = icon(row, "Icon", iconName, T().iconSize);
    RectTransform& labelRect = *RectOf(base.label->Owner());
    labelRect.Owner().SetParent(&row.Owner(), false);
    // The fitter below sizes the rect from the text. Automatic text sizing works the other way
    // round, from the rect to the text, so the two must not run together; the font goes back to
    // the style's full size.
    base.label->autoSize = false;
    base.label->fontSize = T().Text(TextStyle::Button).size;
    // Point anchors replace the stretch, since the row now places the label. The width of 100 is
    // only a start that the fitter replaces with the text's own width.
    labelRect.Place({0.5f, 0.5f}, {100.0f, T().buttonHeight - 2 * kLabelInset});
    labelRect.Owner().AddComponent<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
    return {base.rect, base.button, image, *base.label};
}

IconLabelParts iconLabel(RectTransform& parent, const std::string& name, const std::string& iconName,
                         const std::string& text, TextStyle style) {
    // The line's height follows the font: a size of 40 gives 72, and the icon is a square of that
    // height.
    float height = T().Text(style).size * 1.8f;
    RectTransform& rect = node(parent, name, {600.0f, height});
    auto& layout = rect.Owner().AddComponent<HorizontalLayoutGroup>();
    layout.childAlignment = ChildAlignment::MiddleLeft;
    layout.spacing = T().spacing * 0.5f;
    // The width of 600 is provisional too: the whole piece shrinks or grows to its icon, gap and
    // text.
    rect.Owner().AddComponent<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
    auto& image = icon(rect, "Icon", iconName, height);
    Label& l = label(rect, "Label", text, style);
    l.alignment = TextAlign::Left;
    l.wrap = false;
    // label() stretched the text over the whole piece; here it becomes a row item with a fixed
    // height and a width taken from its text.
    RectOf(l.Owner())->Place({0.5f, 0.5f}, {100.0f, height});
    l.Owner().AddComponent<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
    return {rect, image, l};
}

ProgressBarParts progressBar(RectTransform& parent, const std::string& name, glm::vec2 size, glm::vec4 fillColour) {
    RectTransform& rect = node(parent, name, size);
    Sliced(rect, T().Bar()).color = T().barBack;
    auto& slider = rect.Owner().AddComponent<Slider>();
    // The slider only displays progress: the player can't move it, and code sets its value.
    slider.draggable = false;
    RectTransform& area = node(rect, "FillArea");
    // The inset of 10 units leaves the darker back visible as a rim around the fill.
    area.Stretch(10.0f);
    RectTransform& fillRect = node(area, "Fill");
    auto& fill = Sliced(fillRect, T().Bar());
    fill.color = fillColour;
    fill.raycastTarget = false;
    slider.fillRect = fillRect;
    // Starts empty without telling listeners, as nothing has really changed yet.
    slider.SetValueWithoutNotify(0.0f);
    Label& text = label(rect, "Text", "", TextStyle::Small);
    text.autoSize = true;
    // The text must fit a thin bar: at a height of 40 it is at most 32, or the style's size if
    // that is smaller. The floor is 60% of this limit, so 32 may shrink to 19.2.
    text.maxSize = std::min(T().Text(TextStyle::Small).size, size.y * 0.8f);
    text.minSize = text.maxSize * 0.6f;
    text.wrap = false;
    return {rect, slider, fill, text};
}

// Each tab is a toggle in one shared group. The returned list holds the toggles in the order of
// the given tabs, so an index into one is an index into the other.
TabBarParts tabBar(RectTransform& parent, const std::string& name, const std::vector<TabSpec>& tabs) {
    RectTransform& rect = node(parent, name, {Theme::kCanvasWidth, T().tabHeight});
    auto& layout = rect.Owner().AddComponent<HorizontalLayoutGroup>();
    layout.childControlSize = {true, true};
    layout.childForceExpand = {true, true};
    layout.spacing = T().spacing * 0.25f;
    auto& group = rect.Owner().AddComponent<ToggleGroup>();
    TabBarParts parts{rect, group, {}};
    for (const TabSpec& entry : tabs) {
        // A tab without text is named after its icon.
        RectTransform& tab = node(rect, entry.text.empty() ? entry.icon : entry.text);
        // With no preferred width of its own, a tab doesn't get more room for a longer caption;
        // the forced expansion then shares the bar out evenly.
        tab.Owner().AddComponent<LayoutElement>().preferredWidth = 0.0f;
        Sliced(tab, T().Button(ButtonRole::Neutral));
        auto& toggle = tab.Owner().AddComponent<Toggle>();
        RectTransform& lit = node(tab, "Selected");
        // A negative inset makes the highlight reach 8 units beyond the tab on every side. It is
        // built before the icon and the caption, so those come after it among the tab's children.
        lit.Stretch(-8.0f);
        Sliced(lit, T().Button(ButtonRole::Battle)).raycastTarget = false;
        // The toggle shows this object while its tab is chosen and hides it otherwise.
        toggle.checkmark = lit.Owner();
        auto& image = icon(tab, "Icon", entry.icon, T().tabHeight * 0.5f);
        RectOf(image.Owner())->anchoredPosition.y = T().tabHeight * 0.1f;
        if (!entry.text.empty()) {
            Label& l = label(tab, "Label", entry.text, TextStyle::Small);
            RectTransform& lr = *RectOf(l.Owner());
            // The caption is a strip along the tab's bottom edge. For a tab height of 200 it is 60
            // high, starts 14 above the edge and is 24 narrower than the tab.
            lr.SetAnchors({0, 0}, {1, 0});
            lr.pivot = {0.5f, 0};
            lr.sizeDelta = {-24.0f, T().tabHeight * 0.3f};
            lr.anchoredPosition.y = 14.0f;
            l.autoSize = true;
            l.maxSize = l.fontSize;
            l.minSize = l.fontSize * kButtonTextShrink;
            l.wrap = false;
        }
        toggle.SetGroup(&group);
        // The list is still empty only for the first tab, so that one starts selected and the rest
        // start off. The toggle must therefore be added to the list after this line. Listeners
        // aren't told of this first choice.
        toggle.SetIsOnWithoutNotify(parts.tabs.empty());
        parts.tabs.push_back(&toggle);
    }
    return parts;
}

// Icon, title and caption are all placed by shares of the given size, and unlike button() there is
// no fallback for a missing one. On a card of 300 by 400 the icon is 165 square, the title band
// runs from 80 to 144 above the bottom, and the caption band below it is 72 high.
CardParts card(RectTransform& parent, const std::string& name, const std::string& iconName, const std::string& title,
               const std::string& caption, glm::vec2 size) {
    RectTransform& rect = node(parent, name, size);
    auto& frame = Sliced(rect, T().Panel(PanelTone::Header));
    auto& image = icon(rect, "Icon", iconName, size.x * 0.55f);
    RectTransform& iconRect = *RectOf(image.Owner());
    iconRect.Place({0.5f, 1.0f}, glm::vec2(size.x * 0.55f), {0.0f, -T().padding});
    // Set after Place so that the offset counts from the icon's top edge: it hangs one padding
    // below the card's top.
    iconRect.pivot = {0.5f, 1.0f};
    Label& t = label(rect, "Title", title, TextStyle::Button);
    RectTransform& tr = *RectOf(t.Owner());
    tr.SetAnchors({0, 0}, {1, 0});
    tr.pivot = {0.5f, 0};
    // Comes to one padding less than the card's width, which is half a padding free on each side.
    tr.sizeDelta = {-2 * T().padding * 0.5f, size.y * 0.16f};
    tr.anchoredPosition.y = size.y * 0.2f;
    t.autoSize = true;
    t.maxSize = t.fontSize;
    t.minSize = t.fontSize * kButtonTextShrink;
    Label& c = label(rect, "Caption", caption, TextStyle::Small);
    RectTransform& cr = *RectOf(c.Owner());
    cr.SetAnchors({0, 0}, {1, 0});
    cr.pivot = {0.5f, 0};
    cr.sizeDelta = {-T().padding, size.y * 0.18f};
    cr.anchoredPosition.y = T().padding * 0.5f;
    c.autoSize = true;
    c.maxSize = c.fontSize;
    c.minSize = c.fontSize * kButtonTextShrink;
    return {rect, frame, image, t, c};
}

// Callers add their rows to the returned content, not to the view; the column stacks them and the
// fitter makes the content as tall as they need.
ScrollListParts scrollList(RectTransform& parent, const std::string& name, glm::vec2 size) {
    RectTransform& view = node(parent, name, size);
    view.Owner().AddComponent<engine::ui::Image>().color.a = 0.0f; // the finger can drag anywhere on it
    view.Owner().AddComponent<Mask>();
    auto& scroll = view.Owner().AddComponent<ScrollRect>();
    RectTransform& content = node(view, "Content");
    // Pinned to the view's top edge with the pivot there, so a growing list extends downwards and
    // its first row stays in place. The width follows the view.
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0.5f, 1.0f};
    content.sizeDelta = glm::vec2(0.0f);
    auto& column = content.Owner().AddComponent<VerticalLayoutGroup>();
    column.spacing = T().spacing;
    // Keeps the first and last rows one gap away from the clipped edges.
    column.padding = {0, 0, T().spacing, T().spacing};
    column.childAlignment = ChildAlignment::UpperCenter;
    content.Owner().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    scroll.content = content;
    return {view, scroll, content};
}

CarouselParts carousel(RectTransform& parent, const std::string& name, glm::vec2 size) {
    RectTransform& view = node(parent, name, size);
    // The bound names refer to the components themselves, so the settings made here reach the live
    // objects.
    auto [scroll, content, row] = sidewaysRow(view);
    content.Owner().AddComponent<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
    scroll.content = content;
    auto& snapping = view.Owner().AddComponent<Carousel>();
    return {view, scroll, snapping, content};
}

// Stacks the view of pages over a touch bar. With pages 800 high, a gap of 20 and a bar of 60 the
// whole piece is 880 high: the view hangs from the top, the bar stands on the bottom, and the gap
// is what remains between them.
PagedRowParts pagedRow(RectTransform& parent, const std::string& name, glm::vec2 pageSize, float width,
                       float barHeight) {
    const float gap = T().spacing;
    RectTransform& rect = node(parent, name, {width, pageSize.y + gap + barHeight});
    RectTransform& view = node(rect, "View", {width, pageSize.y});
    view.Place({0.5f, 1.0f}, {width, pageSize.y});
    view.pivot = {0.5f, 1.0f};
    auto [scroll, content, row] = sidewaysRow(view);
    // The page bar alone moves the row once the finger lifts: no flight, no rubber band to fight it.
    scroll.inertia = false;
    scroll.movementType = MovementType::Clamped;
    row.spacing = gap;
    // Half a view less half a page at each end: every page, the first and last too, can be centred,
    // and the pages lie evenly over the bar's range.
    const float side = std::max(0.0f, (width - pageSize.x) * 0.5f);
    // With a view of 1000 and pages of 600 the side is 200. Three pages with gaps of 20 make the
    // content 400 + 1800 + 40 = 2240 wide, so it travels 1240, exactly two steps of a page and a
    // gap. A page wider than the view gets no side padding.
    row.padding = {side, side, 0.0f, 0.0f};
    content.Owner().AddComponent<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
    scroll.content = content;

    RectTransform& barRect = node(rect, "PageBar", {pageSize.x, barHeight});
    barRect.Place({0.5f, 0.0f}, {pageSize.x, barHeight});
    barRect.pivot = {0.5f, 0.0f};
    barRect.Owner().AddComponent<engine::ui::Image>().color.a = 0.0f; // the whole height takes the finger
    // The visible track is thinner than the area that takes the touch.
    RectTransform& track = node(barRect, "Track", {pageSize.x, T().barHeight * 0.5f});
    Sliced(track, T().Bar()).color = T().barBack;
    RectTransform& handle = node(track, "Handle");
    auto& face = Sliced(handle, T().Bar());
    face.color = T().barFill;
    // Touches on the handle go through to the bar's own rect, which carries the scrollbar.
    face.raycastTarget = false;
    auto& bar = barRect.Owner().AddComponent<engine::ui::Scrollbar>();
    bar.handleRect = handle;
    // Ties the bar to the row, so that moving one moves the other.
    scroll.horizontalScrollbar = bar;
    return {rect, scroll, content, bar};
}

JoystickParts joystick(RectTransform& parent, const std::string& name, float areaHeightShare) {
    RectTransform& area = node(parent, name);
    // The touch area spans the full width and rises from the bottom: a share of 0.5 covers the
    // lower half of the parent.
    area.SetAnchors({0, 0}, {1, areaHeightShare});
    area.sizeDelta = glm::vec2(0.0f);
    area.Owner().AddComponent<engine::ui::Image>().color.a = 0.0f; // catches the finger, shows nothing
    auto& stick = area.Owner().AddComponent<Joystick>();
    float radius = T().joystickRadius;
    // A radius of 150 gives a ring 420 across, which reaches 60 beyond the radius on every side,
    // and a knob 135 across.
    RectTransform& ring = node(area, "Ring", glm::vec2(2.0f * radius + 120.0f));
    // At rest the ring sits in the middle of the area's width, 30% of the way up.
    ring.anchorMin = ring.anchorMax = glm::vec2(0.5f, 0.3f);
    auto& ringImage = ring.Owner().AddComponent<engine::ui::Image>();
    ringImage.sprite = T().JoystickRing().image;
    ringImage.raycastTarget = false;
    RectTransform& knob = node(ring, "Knob", glm::vec2(radius * 0.9f));
    auto& knobImage = knob.Owner().AddComponent<engine::ui::Image>();
    knobImage.sprite = T().JoystickKnob().image;
    knobImage.raycastTarget = false;
    stick.background = ring;
    stick.knob = knob;
    stick.radius = radius;
    return {area, stick};
}

// Nests everything under one full-size root, so showing or hiding that root handles the dimming
// and the window together. Callers fill the returned content and attach their own action to the
// returned close button, as none is set here.
PopupParts popup(RectTransform& parent, const std::string& name, const std::string& title, glm::vec2 bodySize) {
    RectTransform& root = node(parent, name);
    root.Stretch();
    auto& dim = root.Owner().AddComponent<engine::ui::Image>();
    dim.color = T().dim; // also keeps taps off what lies behind
    RectTransform& body = panel(root, "Body", PanelTone::Body);
    body.sizeDelta = bodySize;
    RectTransform& header = panel(body, "Header", PanelTone::Header);
    header.SetAnchors({0, 1}, {1, 1});
    header.pivot = {0.5f, 1};
    // Half a padding stays free on each side of the header, and the same above it through the
    // offset below.
    header.sizeDelta = {-T().padding, T().titleHeight};
    header.anchoredPosition.y = -T().padding * 0.5f;
    Label& titleLabel = label(header, "Title", title, TextStyle::Title);
    RectOf(titleLabel.Owner())->Stretch(T().padding * 0.5f);
    // Overrides only the width from the stretch above and keeps its vertical inset. With a close
    // size of 100 and a padding of 40 the title is 240 narrower than the header, 120 on each side,
    // so it stays centred and clear of the close button.
    RectOf(titleLabel.Owner())->sizeDelta.x = -2.0f * (T().closeSize + T().padding * 0.5f);
    titleLabel.autoSize = true;
    titleLabel.maxSize = titleLabel.fontSize;
    titleLabel.minSize = titleLabel.fontSize * kButtonTextShrink;
    titleLabel.wrap = false;
    ButtonParts close = iconButton(body, "Close", "close", ButtonRole::Close);
    // Moved a quarter of its size out past the body's top right corner, so it overlaps the frame.
    close.rect.Place({1, 1}, glm::vec2(T().closeSize), {T().closeSize * 0.25f, T().closeSize * 0.25f});
    RectTransform& content = node(body, "Content");
    content.SetAnchors({0, 0}, {1, 1});
    // Room taken above the content: half a padding, the header, then one more padding. A title
    // height of 120 and a padding of 40 give 180.
    float top = T().titleHeight + T().padding * 1.5f;
    content.sizeDelta = {-2 * T().padding, -(top + T().padding)};
    // The margins differ at top and bottom, so the centre shifts down by half the difference. With
    // 180 above and 40 below that is 70: in a body 1000 high the content is 780 high and runs from
    // 180 to 960 below the top.
    content.anchoredPosition = {0, -(top - T().padding) * 0.5f};
    return {root, dim, body, titleLabel, close.button, content};
}

// Gives code outside this namespace the same nine-slice set-up that the pieces above use.
engine::ui::Image& sliced(RectTransform& rect, const SlicedSprite& sprite) {
    return Sliced(rect, sprite);
}

} // namespace rw::kit
