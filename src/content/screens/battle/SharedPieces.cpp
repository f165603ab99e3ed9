/*
 * Helpers shared by the battle screen's pieces: captions in two languages, text that shrinks to
 * fit, and popups without a close button.
 */
#include "content/screens/battle/BattlePieces.h"
#include "interface/views/TextViewBase.h"

namespace rw::battlescreen {

namespace {
// A label may shrink to this share of its size before it would wrap or clip.
constexpr float kShrinkShare = 0.6f;
} // namespace

engine::ui::Label& bilingualLabel(RectTransform& parent, const std::string& name, const std::string& english,
                                  const std::string& turkish, kit::TextStyle style) {
    engine::ui::Label& label = kit::label(parent, name, english, style);
    bilingualCaption(label, english, turkish);
    return label;
}

void bilingualCaption(engine::ui::Label& label, const std::string& english, const std::string& turkish) {
    auto& text = label.Owner().AddComponent<TextViewBase>();
    // The order is fixed: English is entry 0, Turkish entry 1.
    text.names = {english, turkish};
}

void shrinkToFit(engine::ui::Label& label) {
    label.autoSize = true;
    // The present fontSize becomes the ceiling, so set it before the call: 150 gives a range of 90
    // to 150.
    label.maxSize = label.fontSize;
    label.minSize = label.fontSize * kShrinkShare;
    label.wrap = false;
}

void withoutClose(kit::PopupParts& popup) {
    popup.close.Owner().SetActive(false);
}

} // namespace rw::battlescreen
