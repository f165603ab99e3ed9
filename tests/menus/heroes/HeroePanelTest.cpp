// The heroes screen: the offer shown for the hero and skin on show, locks that follow the unlock
// record, the shown models dressed in the saved skin, the translated texts and the model placement.
#include "core/support/CoreFixture.h"

#include "core/events/IntTypeArgs.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "engine/ui/Button.h"
#include "interface/menu/SkinSelectButtonView.h"
#include "interface/views/TextViewBase.h"
#include "menus/heroes/CharacterCardsOpenManager.h"
#include "menus/heroes/CharacterSinglePanelView.h"
#include "menus/heroes/CharacterSingleSmallPanelView.h"
#include "menus/heroes/CharacterStatPanel.h"
#include "menus/heroes/HeroePanelView.h"
#include "menus/heroes/RawCharacterController.h"
#include "menus/heroes/SkinManager.h"
#include "menus/shop/OpenBuyPanelButtonView.h"

namespace {

using rw::EventManager;
using rw::EventTypes;
using rw::ObjectType;
using rw::ShopType;

// Sizes both the card's skin list and the model's costumes, so one index means the same skin in
// both. The ownership flags in SetUp are written out by hand with three entries and have to be
// kept in step with it.
constexpr int kSkinsPerHero = 3;

// The screen is built in two stages: SetUp brings up the managers and their records, then Build
// assembles the panel over them. A hero's position in the panel's list is the index used for
// selection, models and strip cells alike.
struct HeroePanelTest : coretest::CoreFixture {
    rw::GameManager* game = nullptr;
    rw::UIManager* ui = nullptr;
    rw::CharacterCardsOpenManager* cards = nullptr;
    rw::SkinManager* skins = nullptr;
    rw::HeroePanelView* panel = nullptr;

    void SetUp() override {
        CoreFixture::SetUp();
        BootRecord();
        engine::SceneObject& managers = world->CreateObject("Managers");
        game = &managers.AddComponent<rw::GameManager>();
        // The manager is disabled because the tests need it only for the references to the other
        // managers set below.
        game->SetEnabled(false);
        cards = &managers.AddComponent<rw::CharacterCardsOpenManager>();
        skins = &managers.AddComponent<rw::SkinManager>();
        ui = &managers.AddComponent<rw::UIManager>();
        game->CharacterCardsOpenManager = *cards;
        game->SkinManager = *skins;
        game->UIManager = *ui;
        // Archer open, Bomber and Tank locked; the Tank has no skin record.
        cards->Cards = {{"Archer", "", true}, {"Bomber", "", false}, {"Tank", "", false}};
        // Skin 0 is the only owned skin of both heroes, so previewing skin 1 or 2 counts as a skin
        // not yet bought.
        skins->AllSkins = {{ObjectType::Archer, 0, {true, false, false}},
                           {ObjectType::Bomber, 0, {true, false, false}}};
        // Both lists must be filled first, as Initialize works on the heroes and skins it finds
        // there.
        cards->Initialize();
        skins->Initialize();
    }
    engine::SceneObject& Node(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = world->CreateObject(name, parent);
        object.AddComponent<engine::ui::RectTransform>();
        return object;
    }
    rw::OpenBuyPanelButtonView& Offer(const std::string& name) {
        engine::SceneObject& object = Node(name);
        object.AddComponent<engine::ui::Button>();
        return object.AddComponent<rw::OpenBuyPanelButtonView>();
    }
    // Builds a model with one child object per costume, the first marked as worn. The model is
    // left inactive, so a test that finds it active knows that the panel showed it.
    rw::RawCharacterController& Model(ObjectType kind) {
        engine::SceneObject& model = world->CreateObject(std::string(engine::EnumName(kind)) + "Model");
        auto& dress = model.AddComponent<rw::RawCharacterController>();
        dress.ObjectType = kind;
        for (int i = 0; i < kSkinsPerHero; ++i)
            dress.Skins.push_back({{world->CreateObject("Costume" + std::to_string(i), &model)}, i == 0});
        model.SetActive(false);
        return dress;
    }
    // The diamond price comes before the gold price in the arguments, so Hero(Bomber, 20, 200)
    // costs 20 diamonds or 200 gold.
    rw::SquadAndRawPlayer Hero(ObjectType kind, int diamond, int gold) {
        rw::SquadAndRawPlayer hero;
        hero.Card.Name = std::string(engine::EnumName(kind));
        hero.Card.SquadCardType = kind;
        hero.Card.Diamond = diamond;
        hero.Card.Gold = gold;
        // This text differs from both translations below, so a label filled from the wrong field
        // shows up in a comparison.
        hero.Card.Description = "single";
        // The position is the language number: 0 gives the English text and 1 the Turkish one.
        hero.Card.Descriptions = {"english", "türkçe"};
        hero.Card.Skins.resize(kSkinsPerHero);
        hero.RawCharacter = Model(kind);
        return hero;
    }
    // Everything the panel refers to is assigned before its Initialize at the end. The skin
    // popup's container and template are left out here, and the test that needs them adds them
    // itself.
    void Build() {
        engine::SceneObject& root = Node("Heroes");
        panel = &root.AddComponent<rw::HeroePanelView>();
        // The order fixes the indices used throughout: 0 is the Archer, 1 the Bomber and 2 the
        // Tank.
        panel->characters = {Hero(ObjectType::Archer, 10, 100), Hero(ObjectType::Bomber, 20, 200),
                             Hero(ObjectType::Tank, 30, 300)};
        // Two products for the Bomber: the one of the previewed skin is the one sold.
        panel->skinShopSettings = {
            {.SpendCount = 7, .SpendType = ShopType::Diamond, .SkinCount = 1, .PlayerType = ObjectType::Bomber},
            {.SpendCount = 9, .SpendType = ShopType::Gold, .SkinCount = 2, .PlayerType = ObjectType::Bomber}};
        panel->payGoldButton = Offer("PayGold");
        panel->payDiamondButton = Offer("PayDiamond");
        panel->buySkinButton = Offer("BuySkin");
        panel->avaliableText = Node("Available");
        panel->bigContainer = Node("Big", &root);
        panel->bigTemplate = Node("Page", panel->bigContainer.Get());
        panel->bigTemplate->AddComponent<rw::CharacterSinglePanelView>();
        panel->smallContainer = Node("Small", &root);
        panel->smallTemplate = Node("Cell", panel->smallContainer.Get());
        auto& cell = panel->smallTemplate->AddComponent<rw::CharacterSingleSmallPanelView>();
        // The lock is a child of the cell, so it can be switched off without hiding the cell
        // itself.
        cell.lockIcon = Node("Lock", panel->smallTemplate.Get()).AddComponent<engine::ui::Image>();
        panel->descriptionText = Node("Description").AddComponent<engine::ui::Label>();
        panel->classText = Node("Class").AddComponent<engine::ui::Label>();
        panel->Initialize();
    }
    // Accepts a component or a scene object. A component answers with its owner's own active flag,
    // and whatever is not a component is taken to be a scene object, so a part of another kind or
    // a null one must not be passed.
    bool Shown(engine::Object* part) {
        auto* component = dynamic_cast<engine::Component*>(part);
        return component ? component->Owner().ActiveSelf() : static_cast<engine::SceneObject*>(part)->ActiveSelf();
    }
    // Reads the model through the panel's own list, so a test changes and checks the one that the
    // panel shows. An index past the list throws instead of reading beyond it.
    rw::RawCharacterController& ShownModel(size_t hero) {
        return *panel->rawCharacters.at(hero)->GetComponent<rw::RawCharacterController>();
    }
    // The cell is found by its position among the strip's views, so the strip has to keep the
    // heroes' order.
    bool Locked(size_t hero) {
        auto cells = panel->smallContainer->GetComponentsInChildren<rw::CharacterSingleSmallPanelView>();
        return cells.at(hero)->lockIcon->Owner().ActiveSelf();
    }
};

TEST_F(HeroePanelTest, OfferFollowsTheHeroAndThePreviewedSkin) {
    Build();
    ASSERT_EQ(panel->rawCharacters.size(), 3u);
    // The gold flag stands for both unlock buttons, which appear and vanish together. The skin's
    // currency and price are compared only in cases where the skin offer is expected.
    struct Case {
        int hero, worn;
        bool gold, available, skin;
        ShopType skinSpend;
        int skinPrice;
    };
    // A skin that is not owned takes precedence over the hero's lock: the Bomber is locked in all
    // three of its cases, yet with costume 1 or 2 on show the unlock buttons give way to the skin
    // offer. With costume 2 that is the second product, 9 gold.
    for (Case c : {Case{0, 0, false, true, false, {}, 0},                // unlocked, owned skin
                   Case{1, 0, true, false, false, {}, 0},                // locked, owned skin: unlock offer
                   Case{1, 1, false, false, true, ShopType::Diamond, 7}, // previewed skin 1's own product
                   Case{1, 2, false, false, true, ShopType::Gold, 9},
                   Case{0, 1, false, false, false, {}, 0},   // no product for that skin: no offer
                   Case{2, 1, true, false, false, {}, 0}}) { // no skin record: default, owned
        // The preview exists only on the model and no event is sent, so the saved skin stays 0.
        // The costume must change before the selection call, which works out the offer from what
        // the model wears.
        ShownModel(size_t(c.hero)).ChangeCostume(c.worn);
        panel->OnSelectionChange(c.hero);
        SCOPED_TRACE(testing::Message() << "hero " << c.hero << " worn " << c.worn);
        EXPECT_EQ(Shown(panel->payGoldButton.Get()), c.gold);
        EXPECT_EQ(Shown(panel->payDiamondButton.Get()), c.gold);
        EXPECT_EQ(Shown(panel->avaliableText.Get()), c.available);
        EXPECT_EQ(Shown(panel->buySkinButton.Get()), c.skin);
        if (c.gold) {
            // The prices must be the selected hero's own: 200 gold or 20 diamonds for the Bomber,
            // 300 or 30 for the Tank.
            const rw::SquadCardSettings& card = panel->characters[size_t(c.hero)].Card;
            EXPECT_EQ(panel->payGoldButton->spendType, ShopType::Gold);
            EXPECT_EQ(panel->payGoldButton->spendCount, card.Gold);
            EXPECT_EQ(panel->payDiamondButton->spendCount, card.Diamond);
            EXPECT_EQ(panel->payGoldButton->squadCardType, card.SquadCardType);
            EXPECT_EQ(panel->payGoldButton->earnType[0], ShopType::Character);
        }
        if (c.skin) {
            EXPECT_EQ(panel->buySkinButton->spendType, c.skinSpend);
            EXPECT_EQ(panel->buySkinButton->spendCount, c.skinPrice);
            // For a skin this slot carries the index of the skin being bought, not an amount.
            EXPECT_EQ(panel->buySkinButton->earnCount[0], c.worn);
        }
        // Puts the first costume back so that no preview is left on a model that a later case uses
        // again.
        ShownModel(size_t(c.hero)).ChangeCostume(0);
    }
}

TEST_F(HeroePanelTest, AnUnlockClearsTheLockAtOnceAndOneWonElsewhereOnTheNextOpening) {
    Build();
    panel->OnSelectionChange(1);
    EXPECT_TRUE(Locked(1));
    // The Bomber is the hero on show, so this one event has to refresh both its strip cell and the
    // offer, with no new selection.
    EventManager::InvokeEvent(EventTypes::EarnCharacter, rw::PoolTypeArgs(ObjectType::Bomber));
    EXPECT_FALSE(Locked(1));
    EXPECT_FALSE(Shown(panel->payGoldButton.Get()));
    EXPECT_TRUE(Shown(panel->avaliableText.Get()));
    // The Tank is won while the strip is hidden (a weekly reward): the next opening drops its lock.
    panel->smallContainer->SetActive(false);
    EventManager::InvokeEvent(EventTypes::EarnCharacter, rw::PoolTypeArgs(ObjectType::Tank));
    panel->smallContainer->SetActive(true);
    // Showing the strip again does not refresh it by itself, so the Tank keeps its old lock until
    // the tab's opening event reads the unlock record.
    EXPECT_TRUE(Locked(2));
    EventManager::InvokeEvent(EventTypes::ClickedHeroeButton);
    EXPECT_FALSE(Locked(2));
}

TEST_F(HeroePanelTest, OpeningTheTabDressesTheShownModelsInTheSavedSkin) {
    Build();
    // The skin is earned and chosen by events alone, before the tab has been opened. The opening
    // event then has to bring the models in line with the record.
    EventManager::InvokeEvent(EventTypes::EarnSkin, rw::IntTypeArgs(2, ObjectType::Archer));
    EventManager::InvokeEvent(EventTypes::SelectedSkin, rw::IntTypeArgs(2, ObjectType::Archer));
    EventManager::InvokeEvent(EventTypes::ClickedHeroeButton);
    EXPECT_EQ(ShownModel(0).WornCostume(), 2);
    EXPECT_TRUE(panel->rawCharacters[0]->ActiveSelf()) << "opening the tab shows the models";
}

TEST_F(HeroePanelTest, DescriptionStaysInThePlayersLanguageAfterASkinIsChosen) {
    Build();
    // Language 1 is set after the panel was built, so the texts must be looked up when they are
    // shown and not kept from Initialize.
    ui->LanguageCount = 1;
    panel->OnSelectionChange(0);
    EXPECT_EQ(panel->classText->text, "Elementalist");
    panel->ClickCharacter();
    EXPECT_EQ(panel->descriptionText->text, "türkçe");
    EXPECT_FALSE(panel->rawCharacters[0]->ActiveSelf()) << "the popup hides the model";
    // Choosing a skin fills the description again while the popup is open, even though skin 0 is
    // already worn. The text must stay the Turkish entry and not fall back to the English one or
    // the card's single text.
    EventManager::InvokeEvent(EventTypes::SelectedSkin, rw::IntTypeArgs(0, ObjectType::Archer));
    EXPECT_EQ(panel->descriptionText->text, "türkçe");
    // Closing the popup undoes the hiding done by ClickCharacter.
    EventManager::InvokeEvent(EventTypes::CloseDescriptionPopup);
    EXPECT_TRUE(panel->rawCharacters[0]->ActiveSelf());
}

TEST_F(HeroePanelTest, EverySkinButtonOfThePopupNamesItsSkinInThePlayersLanguage) {
    Build();
    // The names are ordered by language like the descriptions, so "Ember" is shown for 0 and "Kor"
    // for 1.
    panel->skinShopSettings[0].SkinNames = {"Ember", "Kor"}; // the Bomber's skin 1; skin 2's has no name
    // The popup's parts are added after Initialize, which is early enough because the skin buttons
    // are read only after ClickCharacter.
    panel->skinContainer = Node("Skins");
    panel->skinTemplate = Node("Skin", panel->skinContainer.Get());
    auto& button = panel->skinTemplate->AddComponent<rw::SkinSelectButtonView>();
    engine::SceneObject& name = Node("Name", panel->skinTemplate.Get());
    name.AddComponent<engine::ui::Label>();
    button.nameText = name.AddComponent<rw::TextViewBase>();
    panel->OnSelectionChange(1);
    panel->ClickCharacter();
    // The template sits in the same container as the buttons made from it and has to be skipped,
    // or it would add a name of its own. The rest are read in child order, which is the order of
    // the skins.
    auto names = [&] {
        std::vector<std::string> shown;
        for (const auto& child : panel->skinContainer->Children())
            if (child.get() != panel->skinTemplate.Get())
                shown.push_back(child->GetComponent<rw::SkinSelectButtonView>()->nameText->textLabel->text);
        return shown;
    };
    // Skin 0 has no product to take a name from and gets the fixed word for the default skin. Skin
    // 2 has a product without names and yields an empty text, not an error.
    EXPECT_EQ(names(), (std::vector<std::string>{"Classic", "Ember", ""}));
    ui->LanguageCount = 1;
    // The popup stays open and ClickCharacter is not called again, so the existing buttons have to
    // be renamed in place.
    EventManager::InvokeEvent(EventTypes::TextChange);
    EXPECT_EQ(names(), (std::vector<std::string>{"Klasik", "Kor", ""}));
}

// These rules are static functions of their arguments, so the test needs neither a world nor a
// record.
TEST(HeroeScreenRules, ClassNamesModelPlacementAndAttackSeconds) {
    EXPECT_EQ(rw::HeroePanelView::ClassName(rw::ClassType::Warrior, 0), "Warrior");
    EXPECT_EQ(rw::HeroePanelView::ClassName(rw::ClassType::Warrior, 1), "Yakın Dövüşçü");
    EXPECT_EQ(rw::HeroePanelView::ClassName(rw::ClassType::Support, 1), "Destek");
    struct Case {
        int width, height;
        float y, scale;
    };
    // The width is the same throughout and only the height decides: 1560 and 1440 share the tall
    // placement while 1280 gets the lower scale, so the switch lies above 1280 and no higher than
    // 1440.
    for (Case c :
         {Case{720, 1560, -1000.0f, 750.0f}, Case{720, 1440, -1000.0f, 750.0f}, Case{720, 1280, -450.0f, 500.0f}}) {
        // Both results start at zero, which no case expects, so a value that Placement leaves
        // unset fails the check.
        glm::vec3 position{0.0f};
        float scale = 0.0f;
        rw::CharacterSinglePanelView::Placement(c.width, c.height, position, scale);
        EXPECT_EQ(position.y, c.y) << c.height;
        EXPECT_EQ(scale, c.scale) << c.height;
    }
    rw::PlayeerSettings stats;
    stats.AttackFrameCount = 36;
    stats.ExtraAttackSpeed = 0.5f;
    // 36 frames with 0.5 extra speed come to 1.0 in both languages; the flag changes only the unit
    // after the number.
    EXPECT_EQ(rw::CharacterStatPanel::AttackSeconds(stats, false), "1.0 sec");
    EXPECT_EQ(rw::CharacterStatPanel::AttackSeconds(stats, true), "1.0 sn");
}

} // namespace
