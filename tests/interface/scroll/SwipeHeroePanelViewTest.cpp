// The paged scrollbar: pages spread over the bar, short drags keep the page, long ones turn it and
// wrap at the ends, and no children or one child or children removed under it do no harm.
#include "core/support/CoreFixture.h"

#include "engine/ui/Scrollbar.h"
#include "interface/scroll/SwipeHeroePanelView.h"

namespace {

struct SwipeHeroePanelViewTest : coretest::CoreFixture {
    rw::SwipeHeroePanelView* swipe = nullptr;
    engine::ui::Scrollbar* bar = nullptr;

    void Make(int pages) {
        engine::SceneObject& panel = world->CreateObject("Pages");
        swipe = &panel.AddComponent<rw::SwipeHeroePanelView>();
        for (int i = 0; i < pages; ++i)
            world->CreateObject("Page" + std::to_string(i), &panel);
        engine::SceneObject& barObject = world->CreateObject("Bar");
        barObject.AddComponent<engine::ui::RectTransform>();
        bar = &barObject.AddComponent<engine::ui::Scrollbar>();
        swipe->scrollbar = barObject;
    }
    // The finger lifts after dragging the bar to `value` (beyond the ends as a finger may).
    void Release(float value) {
        swipe->scroll_pos = value;
        swipe->Step(false, true);
    }
};

TEST_F(SwipeHeroePanelViewTest, DragsTurnPagesAndWrapAtTheEnds) {
    Make(3);
    swipe->Step(false, false);
    EXPECT_EQ(swipe->pos, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    Release(0.005f);
    EXPECT_EQ(swipe->lastIndex, 0) << "shorter than the snap distance";
    Release(0.3f);
    EXPECT_EQ(swipe->lastIndex, 1);
    Release(0.2f);
    EXPECT_EQ(swipe->lastIndex, 0);
    Release(-0.2f);
    EXPECT_EQ(swipe->lastIndex, 2) << "back from the first page wraps to the last";
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    Release(1.2f);
    EXPECT_EQ(swipe->lastIndex, 0) << "forward from the last page wraps to the first";
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
}

TEST_F(SwipeHeroePanelViewTest, NoPagesOnePageOrPagesRemovedDoNoHarm) {
    Make(0);
    Release(0.6f);
    EXPECT_TRUE(swipe->pos.empty());
    world->CreateObject("Only", &swipe->Owner());
    swipe->Step(false, false);
    EXPECT_EQ(swipe->pos, std::vector<float>{0.0f}) << "one page lies at 0, no division by zero";
    swipe->lastIndex = 5; // a page that is no longer there
    swipe->Step(false, false);
    EXPECT_EQ(swipe->lastIndex, 0);
}

} // namespace
