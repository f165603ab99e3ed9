#include "content/screens/battle/BattlePieces.h"
#include "interface/battle/HeartPanelView.h"
#include "interface/battle/HeartRowFollower.h"
#include "interface/battle/HeartSliderView.h"

namespace rw::battlescreen {

namespace {
// Slim: the overhead bar already carries the health, so the row under the feet stays quiet.
constexpr glm::vec2 kRowSize{240.0f, 30.0f};
// Under the hero's feet, clear of its overhead bars and of the ring's edge.
constexpr glm::vec2 kBelowFeet{0.0f, -70.0f};
constexpr glm::vec4 kHealthLeft{0.36f, 0.86f, 0.30f, 1.0f};
constexpr glm::vec4 kHealthLost{0.55f, 0.06f, 0.08f, 1.0f};
} // namespace

HeartPanelView& healthRows(RectTransform& parent) {
    // The rows stand where their heroes stand, so the panel spans the screen and lets touches through.
    RectTransform& root = kit::node(parent, "HealthRows");
    root.Stretch();
    auto& backing = root.Owner().AddComponent<engine::ui::Image>();
    backing.color = {0, 0, 0, 0};
    backing.raycastTarget = false;
    RectTransform& rows = kit::node(root, "Rows");
    rows.Stretch();
    auto& hearts = root.Owner().AddComponent<HeartPanelView>();
    hearts.heartContainer = &rows.Owner();
    // The bar's back is the health left and its fill the health lost.
    kit::ProgressBarParts row = kit::progressBar(rows, "Row", kRowSize, kHealthLost);
    row.rect.Owner().GetComponent<engine::ui::Image>()->color = kHealthLeft;
    row.rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    row.rect.pivot = {0.5f, 0.5f};
    for (auto* image : row.rect.Owner().GetComponentsInChildren<engine::ui::Image>())
        image->raycastTarget = false;
    row.rect.Owner().AddComponent<HeartSliderView>();
    row.rect.Owner().AddComponent<HeartRowFollower>().canvasOffset = kBelowFeet;
    row.rect.Owner().SetActive(false);
    hearts.heartOrderTemplate = &row.rect.Owner();
    return hearts;
}

} // namespace rw::battlescreen
