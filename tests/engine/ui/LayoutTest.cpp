// Row, column and grid layout, content fitting, layout on demand and each frame's layout.
#include "UiFixture.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace uitest {

struct LayoutFixture : UiFixture {
    RectTransform* box = nullptr;
    std::vector<RectTransform*> items;

    void MakeBox(glm::vec2 size, int count, glm::vec2 itemSize) {
        box = &Make("box");
        box->Place({0, 0}, size);
        for (int i = 0; i < count; ++i) {
            items.push_back(&Make("item" + std::to_string(i), box));
            items.back()->sizeDelta = itemSize;
        }
    }
    // An item's rectangle relative to the box's top-left, y down: x, y, width, height.
    glm::vec4 Slot(int i) {
        auto c = items[i]->CanvasCorners();
        float top = box->Size().y;
        return {c[1].x, top - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
    }
};

TEST_F(LayoutFixture, HorizontalRowWithPaddingSpacingAndAlignment) {
    MakeBox({1000, 300}, 3, {100, 50});
    auto& row = box->Owner().AddComponent<HorizontalLayoutGroup>();
    row.padding = {10, 20, 30, 40};
    row.spacing = 15;
    row.childAlignment = ChildAlignment::MiddleRight;
    LayoutRebuilder::ForceRebuild(*box);
    // Content: 3 x 100 + 2 x 15 = 330 wide, ending at 1000 - 20; centred in the 230 inner height.
    EXPECT_EQ(Slot(0), glm::vec4(650, 120, 100, 50));
    EXPECT_EQ(Slot(2), glm::vec4(880, 120, 100, 50));
}

TEST_F(LayoutFixture, VerticalColumnControlsAndExpandsChildSizes) {
    MakeBox({400, 1000}, 2, {100, 50});
    items[1]->Owner().AddComponent<LayoutElement>().preferredHeight = 200;
    auto& column = box->Owner().AddComponent<VerticalLayoutGroup>();
    column.spacing = 10;
    column.childControlSize = {true, true};
    column.childForceExpand = {true, false};
    LayoutRebuilder::ForceRebuild(*box);
    EXPECT_EQ(Slot(0), glm::vec4(0, 0, 400, 50));
    EXPECT_EQ(Slot(1), glm::vec4(0, 60, 400, 200));
    EXPECT_EQ(column.PreferredSize(), glm::vec2(400, 260));
}

TEST_F(LayoutFixture, GridFillsRowsOfFixedColumns) {
    MakeBox({1000, 1000}, 5, {10, 10});
    auto& grid = box->Owner().AddComponent<GridLayoutGroup>();
    grid.cellSize = {200, 100};
    grid.spacing = {20, 30};
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 2;
    grid.childAlignment = ChildAlignment::UpperCenter;
    LayoutRebuilder::ForceRebuild(*box);
    // Two columns 420 wide, centred: start at 290.
    EXPECT_EQ(Slot(0), glm::vec4(290, 0, 200, 100));
    EXPECT_EQ(Slot(3), glm::vec4(510, 130, 200, 100));
    EXPECT_EQ(Slot(4), glm::vec4(290, 260, 200, 100));
    EXPECT_EQ(grid.PreferredSize(), glm::vec2(420, 360));
}

TEST_F(LayoutFixture, ContentSizeFitterGrowsWithItsRowsEachFrame) {
    MakeBox({600, 10}, 3, {600, 100});
    auto& column = box->Owner().AddComponent<VerticalLayoutGroup>();
    column.padding.top = 20;
    box->Owner().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    Step();
    EXPECT_FLOAT_EQ(box->Size().y, 320.0f);
    items[2]->Owner().SetActive(false); // hidden rows take no room
    Step();
    EXPECT_FLOAT_EQ(box->Size().y, 220.0f);
}

// Each frame lays out the groups and fitters it knows of, not every rectangle of every canvas:
// an element resized or moved by hand after a frame is still placed by the next one.
TEST_F(LayoutFixture, AMovedOrResizedElementIsLaidOutByTheNextFrame) {
    MakeBox({1000, 300}, 3, {100, 50});
    box->Owner().AddComponent<HorizontalLayoutGroup>().spacing = 10;
    Step();
    EXPECT_EQ(Slot(2), glm::vec4(220, 0, 100, 50));
    items[0]->sizeDelta = {300, 60};
    items[1]->anchoredPosition = {700, -200}; // the row puts it back
    Step();
    EXPECT_EQ(Slot(1), glm::vec4(310, 0, 100, 50));
    EXPECT_EQ(Slot(2), glm::vec4(420, 0, 100, 50));
}

// A fitted row inside a column settles in one frame, as a walk down the tree would lay it out: the
// row is sized to its cells before the column places it, and a cell added later grows it.
TEST_F(LayoutFixture, NestedGroupsSettleInOneFrameOuterFirst) {
    MakeBox({1000, 1000}, 1, {1000, 100});
    box->Owner().AddComponent<VerticalLayoutGroup>();
    RectTransform& row = Make("row", box);
    row.sizeDelta = {10, 80};
    row.pivot = {0, 1}; // placed by its top-left corner, whatever its width
    row.Owner().AddComponent<HorizontalLayoutGroup>();
    row.Owner().AddComponent<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i)
        Make("cell", &row).sizeDelta = {50, 80};
    Step();
    items.push_back(&row);
    EXPECT_EQ(Slot(1), glm::vec4(0, 100, 150, 80));
    Make("late cell", &row).sizeDelta = {50, 80};
    Step();
    EXPECT_EQ(Slot(1), glm::vec4(0, 100, 200, 80));
    EXPECT_EQ(row.Owner().Child(3).GetComponent<RectTransform>()->CanvasCorners()[1], glm::vec2(150, 900));
}

// A group below a disabled canvas is not laid out until the canvas is enabled again.
TEST_F(LayoutFixture, AGroupBelowADisabledCanvasWaitsForIt) {
    MakeBox({1000, 300}, 2, {100, 50});
    box->Owner().AddComponent<HorizontalLayoutGroup>();
    canvasRect->Owner().GetComponent<Canvas>()->SetEnabled(false);
    Step();
    EXPECT_EQ(Slot(1), Slot(0)) << "both still stand where they were made";
    canvasRect->Owner().GetComponent<Canvas>()->SetEnabled(true);
    Step();
    EXPECT_EQ(Slot(1), glm::vec4(100, 0, 100, 50));
}

} // namespace uitest
