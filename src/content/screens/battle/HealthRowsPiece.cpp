#include "content/screens/battle/BattlePieces.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "interface/battle/HeartPanelView.h"
#include "interface/battle/HeartSliderView.h"

namespace rw::battlescreen {

namespace {
constexpr glm::vec2 kRowSize{520.0f, 70.0f};
constexpr glm::vec4 kHealthLeft{0.36f, 0.86f, 0.30f, 1.0f};
constexpr glm::vec4 kHealthLost{0.55f, 0.06f, 0.08f, 1.0f};
} // namespace

HeartPanelView& healthRows(RectTransform& parent) {
    RectTransform& root = kit::node(parent, "HealthRows");
    root.SetAnchors({0, 1}, {0, 1});
    root.pivot = {0.0f, 1.0f};
    root.sizeDelta = {kRowSize.x, 1400.0f};
    root.anchoredPosition = {60.0f, -700.0f};
    root.Owner().AddComponent<engine::ui::Image>().color = {0, 0, 0, 0};
    RectTransform& rows = kit::node(root, "Rows");
    rows.Stretch();
    auto& column = rows.Owner().AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = 18.0f;
    column.childAlignment = engine::ui::ChildAlignment::UpperLeft;
    auto& hearts = root.Owner().AddComponent<HeartPanelView>();
    hearts.heartContainer = &rows.Owner();
    // The bar's back is the health left and its fill the health lost.
    kit::ProgressBarParts row = kit::progressBar(rows, "Row", kRowSize, kHealthLost);
    row.rect.Owner().GetComponent<engine::ui::Image>()->color = kHealthLeft;
    row.rect.Owner().AddComponent<HeartSliderView>();
    row.rect.Owner().SetActive(false);
    hearts.heartOrderTemplate = &row.rect.Owner();
    return hearts;
}

} // namespace rw::battlescreen
