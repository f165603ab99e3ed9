// The endless list: at either end it gains one copy of its item per visit to that end, without the
// content jumping, and the next only after leaving that end and coming back.
#include "engine/ui/UiFixture.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "interface/scroll/InfiniteScrollUI.h"

namespace uitest {

struct InfiniteScrollFixture : UiFixture {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    rw::InfiniteScrollUI* list = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        RectTransform& view = Make("view");
        view.Place({0.5f, 0.5f}, {1000, 400});
        view.Owner().AddComponent<Image>().color.a = 0.0f;
        scroll = &view.Owner().AddComponent<ScrollRect>();
        scroll->horizontal = true;
        scroll->vertical = false;
        content = &Make("content", &view);
        content->SetAnchors({0, 0}, {0, 1});
        content->pivot = {0, 0.5f};
        content->Owner().AddComponent<HorizontalLayoutGroup>();
        content->Owner().AddComponent<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
        scroll->content = *content;
        RectTransform& item = Make("Item", content);
        item.sizeDelta = {600, 400};
        item.Owner().AddComponent<Image>();
        for (int i = 0; i < 3; ++i)
            engine::World::Current().Instantiate(item.Owner(), &content->Owner(), false);
        LayoutRebuilder::ForceRebuild(*content);
        list = &view.Owner().AddComponent<rw::InfiniteScrollUI>();
        list->scrollRect = *scroll;
        list->container = *content;
        list->template_ = item.Owner();
    }
    size_t Items() const { return content->Owner().ChildCount(); }
    // The list's frame at the normalised horizontal position `x`.
    void At(float x) {
        scroll->SetNormalizedPosition({x, 0.0f});
        list->OnScroll();
    }
};

TEST_F(InfiniteScrollFixture, AnEndGainsOneItemPerVisit) {
    At(0.5f);
    const size_t start = Items();
    scroll->SetNormalizedPosition({0.95f, 0.0f});
    const glm::vec2 kept = content->anchoredPosition;
    list->OnScroll();
    EXPECT_EQ(Items(), start + 1);
    EXPECT_EQ(content->anchoredPosition, kept) << "the new item does not move the content";
    At(0.97f);
    At(0.99f);
    EXPECT_EQ(Items(), start + 1) << "one item per visit to the right end";
    At(0.5f);
    At(0.95f);
    EXPECT_EQ(Items(), start + 2) << "back below 0.9 and above it again";
    At(0.5f);
    At(0.05f);
    EXPECT_EQ(Items(), start + 3) << "the left end adds its own, as the last child too";
    At(0.02f);
    EXPECT_EQ(Items(), start + 3);
}

// Standing still past an end adds nothing: only a move toward it does.
TEST_F(InfiniteScrollFixture, StandingStillPastAnEndAddsNothing) {
    At(0.95f);
    const size_t start = Items();
    list->OnScroll();
    list->OnScroll();
    EXPECT_EQ(Items(), start);
}

} // namespace uitest
