/*
 * Builds the screen-wide tint: two red bands, one down each side edge, that start fully
 * transparent and are handed to the DamagePanelView on the root.
 */
#include "content/screens/battle/BattlePieces.h"
#include "interface/battle/DamagePanelView.h"

namespace rw::battlescreen {

namespace {
constexpr float kEdgeWidth = 260.0f; // canvas units

// A side of 0 is left and 1 is right. Used as both anchor and pivot, it pins the band's outer edge
// to the parent's, so its 260 units run inward.
engine::ui::Image& edge(RectTransform& parent, const std::string& name, float side) {
    RectTransform& rect = kit::node(parent, name);
    rect.SetAnchors({side, 0.0f}, {side, 1.0f});
    rect.pivot = {side, 0.5f};
    rect.sizeDelta = {kEdgeWidth, 0.0f};
    auto& image = rect.Owner().AddComponent<engine::ui::Image>();
    image.color = {1.0f, 0.0f, 0.0f, 0.0f};
    image.raycastTarget = false; // the tint never takes a tap
    return image;
}
} // namespace

DamagePanelView& edgeTint(RectTransform& parent) {
    RectTransform& root = kit::node(parent, "DamageTint");
    root.Stretch();
    kit::node(root, "Body").Stretch();
    auto& tint = root.Owner().AddComponent<DamagePanelView>();
    tint.leftPanel = &edge(root, "Left", 0.0f);
    tint.rightPanel = &edge(root, "Right", 1.0f);
    return tint;
}

} // namespace rw::battlescreen
