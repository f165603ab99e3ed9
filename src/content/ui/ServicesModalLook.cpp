// The theme's sprites, text looks and sizes handed to the services' modal screens.
#include "content/ui/ServicesModalLook.h"

#include "content/ui/Theme.h"

namespace rw::kit {

namespace {

constexpr glm::vec2 kCardSize{2200.0f, 1600.0f}; // canvas units: two lines of notice and a row of buttons

Trelmore::ModalSurface Surface(const SlicedSprite& sprite) {
    return {sprite.image, sprite.border, glm::vec4(1.0f)}; // the sprite carries its colours
}

Trelmore::ModalText Text(const Theme& theme, TextStyle style) {
    TextLook look = theme.Text(style);
    return {look.size, look.colour, look.outlined, theme.outlineColour};
}

} // namespace

Trelmore::ModalLook servicesModalLook() {
    const Theme& theme = Theme::Default();
    Trelmore::ModalLook look;
    look.dim = theme.dim;
    look.card = Surface(theme.Panel(PanelTone::Body));
    look.header = Surface(theme.Panel(PanelTone::Header));
    look.well = Surface(theme.Panel(PanelTone::Inset));
    look.act = Surface(theme.Button(ButtonRole::Act));
    look.close = Surface(theme.Button(ButtonRole::Close));
    look.borderScale = theme.sliceScale;
    look.title = Text(theme, TextStyle::Title);
    look.body = Text(theme, TextStyle::Body);
    look.button = Text(theme, TextStyle::Button);
    look.cardSize = kCardSize;
    look.buttonSize = {theme.buttonWidth, theme.buttonHeight};
    look.headerHeight = theme.titleHeight;
    look.padding = theme.padding;
    look.spacing = theme.spacing;
    return look;
}

} // namespace rw::kit
