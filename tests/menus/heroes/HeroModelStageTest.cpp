// The heroes screen's film of its live models: each page's model stands where its page stands
// relative to the carousel's window, the preview camera frames the window on the models' layer
// into a texture the picture shows, and nothing is filmed while the tab is hidden.
#include "engine/ui/UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "menus/heroes/HeroModelStage.h"

namespace {

using namespace uitest;

struct HeroModelStageTest : UiFixture {
    static constexpr glm::vec2 kWindowSize{2000.0f, 1600.0f};

    rw::HeroModelStage* stage = nullptr;
    RectTransform* pages = nullptr;
    engine::Camera* lens = nullptr;

    void Build() {
        RectTransform& tab = Make("Tab");
        tab.Stretch();
        RectTransform& window = Make("Window", &tab);
        window.Place({0.5f, 0.5f}, kWindowSize, {100.0f, 0.0f});
        pages = &Make("Pages", &window);
        pages->Stretch();
        for (int i = 0; i < 3; ++i) {
            RectTransform& page = Make("Page", pages);
            page.Place({0.5f, 0.5f}, kWindowSize, {kWindowSize.x * static_cast<float>(i - 1), 0.0f});
        }
        RectTransform& film = Make("Film", &tab);
        SceneObject& camera = world->CreateObject("RawCamera");
        lens = &camera.AddComponent<engine::Camera>();
        lens->SetEnabled(false);
        tab.Owner().SetActive(false);
        stage = &tab.Owner().AddComponent<rw::HeroModelStage>();
        stage->window = window;
        stage->pages = pages->Owner();
        stage->picture = film.Owner().AddComponent<RawImage>();
        stage->camera = *lens;
        tab.Owner().SetActive(true);
    }
};

TEST_F(HeroModelStageTest, PagesStandWhereTheyAreRelativeToTheWindowAndTheCameraFramesIt) {
    Build();
    Step();
    for (int i = 0; i < 3; ++i) {
        glm::vec3 at = pages->Owner().Child(static_cast<size_t>(i)).Position();
        EXPECT_NEAR(at.x, kWindowSize.x * static_cast<float>(i - 1), 0.5f) << "page " << i;
        EXPECT_NEAR(at.y, 0.0f, 0.5f);
    }
    EXPECT_TRUE(lens->IsActiveAndEnabled());
    EXPECT_TRUE(lens->orthographic);
    EXPECT_FLOAT_EQ(lens->orthographicSize, kWindowSize.y * 0.5f);
    EXPECT_EQ(lens->cullingMask, 1u << rw::HeroModelStage::kLayer) << "only the models are filmed";
    ASSERT_TRUE(lens->targetTexture) << "never onto the screen";
    // The film has the window's size on screen (half a pixel per canvas unit here).
    EXPECT_EQ(lens->targetTexture->Width(), static_cast<int>(kWindowSize.x * 0.5f));
    EXPECT_EQ(lens->targetTexture->Height(), static_cast<int>(kWindowSize.y * 0.5f));
    EXPECT_EQ(stage->picture->renderTexture, lens->targetTexture->Id());

    // A swipe moves the pages; the models follow them.
    pages->anchoredPosition.x = -kWindowSize.x;
    Step();
    EXPECT_NEAR(pages->Owner().Child(1).Position().x, -kWindowSize.x, 0.5f);

    stage->Owner().SetActive(false);
    EXPECT_FALSE(lens->Enabled()) << "nothing is filmed behind another tab";
}

} // namespace
