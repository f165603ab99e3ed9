// The no-ads popup's buttons (the buy asks the store without a click sound and closes the popup, a
// completed purchase closes it too) and a hero's skin buttons (a skin the record does not list as
// owned is only previewed).
#include "interface/menu/MenuButtonFixture.h"

#include "core/flow/GameManager.h"
#include "engine/ui/Image.h"
#include "interface/menu/NoAdsButtonView.h"
#include "interface/menu/SkinSelectButtonView.h"
#include "menus/heroes/SkinManager.h"

namespace {

using rw::EventTypes;

constexpr int kCloseFrames = 30; // past the popup's quarter-second close

struct MenuOfferButtonsTest : menutest::MenuButtonFixture {
    static void Press(rw::ButtonViewBase& button) { button.Owner().GetComponent<engine::ui::Button>()->Press(); }
};

TEST_F(MenuOfferButtonsTest, TheNoAdsBuyAsksTheStoreSilentlyAndAFinishedPurchaseClosesThePopup) {
    engine::SceneObject& dim = Node("Dim");
    auto& backdrop = dim.AddComponent<engine::ui::Image>();
    auto& body = *engine::ui::RectOf(Node("Body", &dim));
    dim.SetActive(false);
    auto& offer = Button<rw::NoAdsButtonView>("NoAds");
    auto& buy = Button<rw::NoAdsSurePanelBuyButtonView>("Buy");
    auto& cancel = Button<rw::NoAdsSurePanelCancelButtonView>("Cancel");
    buy.noAds.Id = "noads";
    offer.buyButton = buy;
    offer.cancelButtonView = cancel;
    for (rw::SurePopupButtonView* part : std::initializer_list<rw::SurePopupButtonView*>{&offer, &buy, &cancel}) {
        part->background = backdrop;
        part->surePanel = body;
    }
    // The cancel button lives in the popup: it hears the purchase only while the popup shows.
    cancel.Owner().SetParent(&dim);
    offer.Initialize();
    events->Watch({EventTypes::ClickAnyButton, EventTypes::Purchase});

    Press(offer);
    Step(kCloseFrames);
    EXPECT_TRUE(dim.ActiveSelf());
    Press(buy); // prepared by the opening
    EXPECT_EQ(events->texts, std::vector<std::string>{"noads"});
    EXPECT_EQ(events->Count("ClickAnyButton"), 1) << "only the opening clicks";
    Step(kCloseFrames);
    EXPECT_FALSE(dim.ActiveSelf()) << "closed when the purchase is asked for";

    Press(offer);
    Step(kCloseFrames);
    rw::EventManager::InvokeEvent(EventTypes::TurnOffAds);
    Step(kCloseFrames);
    EXPECT_FALSE(dim.ActiveSelf()) << "the completed purchase closes the popup";
}

TEST_F(MenuOfferButtonsTest, ASkinTheRecordDoesNotListAsOwnedIsOnlyPreviewed) {
    engine::SceneObject& managers = world->CreateObject("Managers");
    auto& game = managers.AddComponent<rw::GameManager>();
    auto& skins = managers.AddComponent<rw::SkinManager>();
    game.SkinManager = skins;
    // The Archer's stored record is shorter than its skins: its second skin is not owned.
    skins.AllSkins = {{rw::ObjectType::Archer, 0, {true}}, {rw::ObjectType::Bomber, 0, {true, true}}};
    events->Watch({EventTypes::ClickedOnSkin});
    struct Case {
        rw::ObjectType hero;
        int32_t id;
        bool owned, ticked;
        int32_t wornAfter; // the hero's chosen skin after the tap
    };
    for (const Case& c :
         {Case{rw::ObjectType::Archer, 1, false, false, 0}, Case{rw::ObjectType::Archer, 0, true, true, 0},
          Case{rw::ObjectType::Bomber, 1, true, false, 1}}) {
        auto& skin = Button<rw::SkinSelectButtonView>("Skin");
        skin.lockImage = Node("Lock", &skin.Owner());
        skin.tickImage = Node("Tick", &skin.Owner()).AddComponent<engine::ui::Image>();
        skin.SetID(c.id);
        skin.SetType(c.hero);
        skin.Initialize();
        skin.SetProduct({});
        EXPECT_EQ(skin.lockImage->ActiveSelf(), !c.owned) << c.id;
        EXPECT_EQ(skin.tickImage->Owner().ActiveSelf(), c.ticked) << c.id;
        events->names.clear();
        Press(skin);
        EXPECT_EQ(events->Count("ClickedOnSkin"), 1) << c.id;
        EXPECT_EQ(skins.AllSkins[c.hero == rw::ObjectType::Archer ? 0 : 1].Index, c.wornAfter) << c.id;
    }
}

} // namespace
