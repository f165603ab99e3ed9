// Scroll views: the band pulls overscrolled content back, a flick glides on, the normalized
// position reads back what was set, and a row inside a column leaves the column's drags to it.
#include "UiFixture.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace uitest {

struct ScrollFixture : UiFixture {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        RectTransform& view = Make("view");
        view.Place({0.5f, 0.5f}, {1000, 2000});
        view.Owner().AddComponent<Image>().color.a = 0.0f;
        scroll = &view.Owner().AddComponent<ScrollRect>();
        content = &Make("content", &view);
        content->SetAnchors({0, 1}, {1, 1});
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 6000};
        scroll->content = *content;
    }
    void Settle(float seconds) {
        for (int i = 0; i < int(seconds / kFrame); ++i)
            Step();
    }
    glm::vec2 ViewCenter() { return RectOf(scroll->Owner())->ScreenRect().Center(); }
};

TEST_F(ScrollFixture, OverscrollPullsBackElastically) {
    glm::vec2 from = ViewCenter();
    Drag(from, from + glm::vec2(0, 300), 10); // pull down past the top
    float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -600.0f); // the band gives less than the finger moved
    Settle(1.0f);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
}

TEST_F(ScrollFixture, FlickGlidesOnAndSlowsDown) {
    glm::vec2 from = ViewCenter();
    Drag(from, from - glm::vec2(0, 400), 4); // a quick upward flick
    float released = content->anchoredPosition.y;
    Settle(0.2f);
    float soon = content->anchoredPosition.y;
    Settle(3.0f);
    float later = content->anchoredPosition.y;
    EXPECT_GT(soon, released);
    EXPECT_GT(later, soon);
    EXPECT_LT(later - soon, (soon - released) * 15.0f); // it slows down
    EXPECT_LE(later, 4000.0f + 0.5f);                   // never past the end for long
}

TEST_F(ScrollFixture, NormalizedPositionRoundTrips) {
    Step();
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1.0f, 1e-4f); // at the top
    for (float v : {0.0f, 0.25f, 0.5f, 1.0f}) {
        scroll->SetNormalizedPosition({0, v});
        EXPECT_NEAR(scroll->NormalizedPosition().y, v, 1e-4f);
        EXPECT_NEAR(content->anchoredPosition.y, (1.0f - v) * 4000.0f, 0.05f);
    }
}

TEST_F(ScrollFixture, ScrollbarAndContentFollowEachOther) {
    RectTransform& barRect = Make("bar");
    barRect.Place({1, 0.5f}, {60, 2000});
    auto& bar = barRect.Owner().AddComponent<Scrollbar>();
    bar.direction = ScrollbarDirection::BottomToTop;
    RectTransform& handle = Make("handle", &barRect);
    bar.handleRect = handle;
    scroll->verticalScrollbar = bar;
    std::vector<float> heard;
    bar.onValueChanged.AddListener(&bar, "note", [&](float v) { heard.push_back(v); });
    Step();
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f); // the top
    EXPECT_NEAR(bar.Size(), 2000.0f / 6000.0f, 1e-4f);
    EXPECT_NEAR(handle.Size().y, 2000.0f / 3.0f, 0.01f);
    bar.SetValue(0.25f); // a paging view moves the bar
    Step();
    EXPECT_NEAR(content->anchoredPosition.y, 3000.0f, 0.05f);
    scroll->SetNormalizedPosition({0, 0.5f}); // scrolling moves the bar
    Step();
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-4f);
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 0.25f, 0.5f}));
}

// A sideways row inside the column: a drag along the row scrolls the row alone, a drag up or down
// that starts on the row scrolls the column.
TEST_F(ScrollFixture, ARowInsideTheColumnLeavesItTheDragsAcrossIt) {
    RectTransform& rowView = Make("row", content);
    rowView.SetAnchors({0, 1}, {1, 1});
    rowView.pivot = {0.5f, 1};
    rowView.sizeDelta = {0, 600};
    rowView.anchoredPosition = {0, -700};
    rowView.Owner().AddComponent<Image>().color.a = 0.0f;
    auto& row = rowView.Owner().AddComponent<ScrollRect>();
    row.horizontal = true;
    row.vertical = false;
    row.inertia = false;
    RectTransform& strip = Make("strip", &rowView);
    strip.SetAnchors({0, 0}, {0, 1});
    strip.pivot = {0, 0.5f};
    strip.sizeDelta = {4000, 0};
    row.content = strip;
    scroll->inertia = false;
    Step();
    const glm::vec2 onRow = RectOf(rowView.Owner())->ScreenRect().Center();
    Drag(onRow, onRow + glm::vec2(-100.0f, 10.0f));
    Step();
    EXPECT_LT(strip.anchoredPosition.x, -50.0f);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.01f) << "the column stays";
    const float rowAt = strip.anchoredPosition.x;
    Drag(onRow, onRow + glm::vec2(10.0f, -100.0f));
    Step();
    EXPECT_GT(content->anchoredPosition.y, 50.0f) << "a drag up on the row scrolls the column";
    EXPECT_FLOAT_EQ(strip.anchoredPosition.x, rowAt);
}

} // namespace uitest
