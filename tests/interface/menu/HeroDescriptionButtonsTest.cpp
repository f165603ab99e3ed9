// The hero description popup's page and close buttons and the small hero cells' select button.
#include "interface/menu/MenuButtonFixture.h"

#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "interface/menu/CharacterSelectButtonView.h"
#include "interface/menu/DescriptionCloseButtonView.h"
#include "interface/menu/DescriptionInfoButtonView.h"

namespace {

using rw::EventTypes;

// Presses buttons built on bare scene objects, then checks which pages, popup or carousels changed
// and which events were heard. The two page objects are shared by every button that Page makes, so
// one button's press shows in the state left by another. Recorded event names are cleared before
// the press under test, which keeps earlier presses out of the counts.
struct HeroDescriptionButtonsTest : menutest::MenuButtonFixture {
    engine::SceneObject* info = nullptr;
    engine::SceneObject* skins = nullptr;

    void SetUp() override {
        MenuButtonFixture::SetUp();
        info = &Node("InfoPage");
        skins = &Node("SkinPage");
    }
    // Each call creates one more object named Page; earlier buttons stay in the scene and point at
    // the same two page objects.
    rw::DescriptionInfoButtonView& Page(int32_t index) {
        auto& page = Button<rw::DescriptionInfoButtonView>("Page");
        page.infoParent = *info;
        page.skinParent = *skins;
        page.index = index;
        page.Initialize();
        return page;
    }
};

TEST_F(HeroDescriptionButtonsTest, PageButtonsShowTheirPageAndAnyOtherIndexOnlyGivesFeedback) {
    struct Case {
        int32_t index;
        bool infoShown, skinsShown;
    };
    events->Watch({EventTypes::ClickAnyButton});
    for (Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}}) {
        // Both pages are shown again for each case, so a hidden one can only be the work of this
        // press. Index 2 must leave both as they are.
        info->SetActive(true);
        skins->SetActive(true);
        events->names.clear();
        Page(c.index).button->Press();
        EXPECT_EQ(info->ActiveSelf(), c.infoShown) << c.index;
        EXPECT_EQ(skins->ActiveSelf(), c.skinsShown) << c.index;
        EXPECT_EQ(events->Count("ClickAnyButton"), 1) << c.index;
    }
}

TEST_F(HeroDescriptionButtonsTest, ClosingHidesThePopupGivesFeedbackTwiceAndReturnsToTheInformationPage) {
    rw::DescriptionInfoButtonView& infoButton = Page(0);
    // Leaves the skin page showing, so the final checks prove that closing switched back to the
    // information page.
    Page(1).button->Press();
    engine::SceneObject& popup = Node("DescriptionPopup");
    auto& close = Button<rw::DescriptionCloseButtonView>("Close");
    close.descriptionPanel = popup.AddComponent<engine::ui::Image>();
    close.infoButton = infoButton;
    close.Initialize();
    events->Watch({EventTypes::ClickAnyButton, EventTypes::CloseDescriptionPopup});
    events->names.clear();
    close.button->Press();
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_TRUE(info->ActiveSelf());
    EXPECT_FALSE(skins->ActiveSelf());
    // Comparing the whole list checks order as well as count: the close event must come after both
    // clicks.
    EXPECT_EQ(events->names, (std::vector<std::string>{"ClickAnyButton", "ClickAnyButton", "CloseDescriptionPopup"}));
}

TEST_F(HeroDescriptionButtonsTest, SelectButtonTurnsBothCarouselsToItsHero) {
    auto carousel = [&](const std::string& name) -> engine::ui::Carousel& {
        engine::SceneObject& view = Node(name);
        view.AddComponent<engine::ui::ScrollRect>();
        engine::SceneObject& content = Node("Content", &view);
        view.GetComponent<engine::ui::ScrollRect>()->content = *content.GetComponent<engine::ui::RectTransform>();
        // Three pages make 2 the last valid index, and they exist before the carousel is added.
        for (int i = 0; i < 3; ++i)
            Node("Page" + std::to_string(i), &content);
        return view.AddComponent<engine::ui::Carousel>();
    };
    engine::ui::Carousel& big = carousel("Big");
    engine::ui::Carousel& small = carousel("Small");
    auto& select = Button<rw::CharacterSelectButtonView>("Cell");
    select.bigScrollRect = big;
    select.smallScrollRect = small;
    select.SetIndex(2);
    select.Initialize();
    select.button->Press();
    // Lets frames pass so both carousels can finish turning before their page is read.
    Step(30);
    EXPECT_EQ(big.CurrentPage(), 2);
    EXPECT_EQ(small.CurrentPage(), 2);
}

} // namespace
