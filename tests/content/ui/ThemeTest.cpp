// The theme and its pieces: readable text, big enough touch targets, the popup frame's structure,
// the icon set, and a picture of a themed popup drawn headless.
#include "engine/ui/SoftwareRaster.h"
#include "engine/ui/UiFixture.h"

#include "content/ui/Kit.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/IconCache.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <filesystem>

namespace uitest {

namespace kit = rw::kit;
using kit::Theme;

// Builds kit pieces in a test world and checks them by measuring, tapping and drawing them in
// software. BuildPopup gives three of the tests the same popup, which they lay out or draw before
// reading anything from it. The names below must keep step with the icon folder: a file added
// there without an entry here, or an entry without a file, fails the icon test. The tests that
// draw also save PNG pictures in the test's temporary folder for a person to look at.
const char* const kIcons[] = {
    "coin", "diamond", "energy", "money", "ad", "xp", "lock", "tick", "dot", "glow", "close", "settings", "pause",
    "play", "home", "restart", "heart", "sword", "shield", "boot", "clock", "chest", "gift", "trophy", "pin", "hero",
    "upgrade", "book", "list", "chart", "cart", "sound", "music", "vibration", "globe", "hand", "mushroom",
    "chest_silver", "chest_gold", "plus", "mushroom_frost", "unlock", "land_meadow", "land_desert", "noads",
    "arrow_back", "arrow_forward", "stat_regen", "stat_lifesteal", "stat_range", "stat_crit", "stat_dodge",
    "stat_harvest", "skull", "badge_skill", "land_unknown", "adventure", "skills", "info", "flag",
    // the heroes' portraits, and the Archer's second skin
    "hero_archer", "hero_archer_violet", "hero_bomber", "hero_crossbowman", "hero_firemage", "hero_icemage",
    "hero_zeus", "hero_mushroom", "hero_spearguy", "hero_tank", "hero_drummer", "hero_grawlycoat", "hero_healer",
    "hero_soldier", "hero_necromancer", "hero_havoc"};

struct ThemeFixture : UiFixture {
    kit::PopupParts* shown = nullptr;

    // A shop-like popup over a backdrop, the way a screen builds one.
    kit::PopupParts BuildPopup() {
        RectTransform& root = kit::canvas("Overlay", 1);
        RectTransform& backdrop = kit::panel(root, "Backdrop", kit::PanelTone::Inset);
        backdrop.Stretch();
        // PopupFrameDimsBlocksAndCloses asks the world for a button and expects to get this one,
        // so take care when building another button ahead of it.
        kit::button(backdrop, "Behind", "Arkadaki", kit::ButtonRole::Act).rect.anchoredPosition = {0, -1600};
        kit::PopupParts p = kit::popup(root, "ShopPopup", "Dükkân", {2300, 3000});
        // The group places the popup's children in the order they are made below, so that order is
        // the order on screen.
        auto& column = p.content.Owner().AddComponent<engine::ui::VerticalLayoutGroup>();
        column.spacing = Theme::Default().spacing;
        column.childAlignment = engine::ui::ChildAlignment::UpperCenter;
        kit::iconLabel(p.content, "Gold", "coin", "12.450");
        auto bar = kit::progressBar(p.content, "Level", {1800, Theme::Default().barHeight});
        bar.slider.SetValue(0.62f);
        // The text is written by hand to agree with the 0.62 given to the slider; change both
        // together.
        bar.text.text = "Seviye 7  62%";
        // Three cards of 640 take 1920 of the 2100 units, which leaves 180 for the two gaps
        // between them.
        RectTransform& cards = kit::node(p.content, "Cards", {2100, 950});
        auto& row = cards.Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
        row.spacing = Theme::Default().spacing;
        row.childAlignment = engine::ui::ChildAlignment::MiddleCenter;
        kit::card(cards, "Sword", "sword", "Kılıç", "Saldırı +%15", {640, 900});
        kit::card(cards, "Shield", "shield", "Kalkan", "Savunma +%10", {640, 900});
        kit::card(cards, "Boot", "boot", "Çizme", "Hız +%8", {640, 900});
        kit::priceButton(p.content, "Buy", "diamond", "250", kit::ButtonRole::Act);
        kit::button(p.content, "Battle", "SAVAŞA GİR", kit::ButtonRole::Battle, {1400, 380});
        // The tabs hang from the root and not from the popup's content, so the column above does
        // not place them; they are anchored to the middle of the bottom edge instead.
        auto tabs = kit::tabBar(root, "Tabs",
                                {{"cart", "Dükkân"},
                                 {"hero", "Kahramanlar"},
                                 {"pin", "Harita"},
                                 {"book", "Bilgi"},
                                 {"chart", "İstatistik"}});
        tabs.rect.Place({0.5f, 0.0f}, {2600, Theme::Default().tabHeight});
        return p;
    }
};

TEST_F(ThemeFixture, EveryTextStyleMeetsContrast) {
    const Theme& theme = Theme::Default();
    for (auto style : {kit::TextStyle::Title, kit::TextStyle::Button, kit::TextStyle::Body, kit::TextStyle::Small,
                       kit::TextStyle::Amount}) {
        kit::TextLook look = theme.Text(style);
        // 4.5 to 1 is the WCAG AA ratio for text of normal size; titles and buttons are held to it
        // as well. Each style is measured against the colour it names itself as its background.
        EXPECT_GE(Theme::Contrast(look.colour, look.readAgainst), 4.5f) << int(style);
        EXPECT_TRUE(look.outlined);
    }
}

TEST_F(ThemeFixture, EveryControlIsABigEnoughTouchTarget) {
    BuildPopup();
    // Laid out first, because the sizes read below are partly the work of the layout.
    world->Get<UiSystem>().LayoutAll();
    int controls = 0;
    for (engine::ui::Selectable* s : world->FindObjectsOfType<engine::ui::Selectable>()) {
        glm::vec2 size = RectOf(s->Owner())->Size();
        if (dynamic_cast<engine::ui::Slider*>(s)) continue; // bars show, they are not pressed
        // The shorter side decides: the Battle button of 1400 by 380 counts as 380. The 0.01 only
        // takes up float rounding.
        EXPECT_GE(std::min(size.x, size.y), Theme::kMinTouch - 0.01f) << s->Owner().Name();
        ++controls;
    }
    // Without this the loop would also pass when it found no controls at all.
    EXPECT_GE(controls, 8);
}

TEST_F(ThemeFixture, PopupFrameDimsBlocksAndCloses) {
    kit::PopupParts p = BuildPopup();
    EXPECT_EQ(RectOf(p.root.Owner().Child(0)), &p.body); // the body is the first child
    EXPECT_EQ(p.root.Owner().GetComponent<engine::ui::Image>(), &p.dim);
    int closes = 0, behind = 0;
    p.close.onClick.AddListener(this, "close", [&] { ++closes; });
    auto* back = world->FindObjectOfType<engine::ui::Button>();
    // Makes sure the first tap below is aimed at the backdrop's button; otherwise a count of 0
    // would prove nothing.
    ASSERT_EQ(back->Owner().Name(), "Behind");
    back->onClick.AddListener(this, "behind", [&] { ++behind; });
    world->Get<UiSystem>().LayoutAll();
    // The button behind is tapped before the close button, while the popup is surely still up. Its
    // own listener must stay silent, since the popup has to swallow the tap.
    Tap(RectOf(back->Owner())->ScreenRect().Center());
    Tap(RectOf(p.close.Owner())->ScreenRect().Center());
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(closes, 1);
    // Every label of the popup fits its box in Turkish.
    for (engine::ui::Label* l : p.root.Owner().GetComponentsInChildren<engine::ui::Label>())
        EXPECT_TRUE(l->Layout().fits) << l->Owner().Name() << ": " << l->text;
}

TEST_F(ThemeFixture, EveryIconDrawsWithItsDarkOutline) {
    for (const char* name : kIcons) {
        auto image = engine::ui::IconCache::Get(name, 64);
        ASSERT_TRUE(image) << name;
        int opaque = 0, dark = 0;
        for (glm::u8vec4 p : image->Pixels()) {
            // A comparison adds 0 or 1. Alpha above 200 leaves out the soft pixels at the edges.
            opaque += p.a > 200;
            // Blue may go higher than red and green, so that a navy outline counts as dark: (20,
            // 30, 80) does, (20, 30, 100) does not.
            dark += p.a > 200 && p.r < 60 && p.g < 60 && p.b < 90;
        }
        // At least a sixteenth of the picture must be solid: more than 256 of its 4096 pixels.
        EXPECT_GT(opaque, 64 * 64 / 16) << name;
        // The glow is let off the outline, but it still has to pass the solid count above.
        if (std::string_view(name) != "glow") {
            EXPECT_GT(dark, 40) << name;
        }
    }
    // Asking again for the same name and size must give the very same image, while another size
    // must give a different one.
    EXPECT_EQ(engine::ui::IconCache::Get("coin", 64), engine::ui::IconCache::Get("coin", 64));
    EXPECT_NE(engine::ui::IconCache::Get("coin", 64), engine::ui::IconCache::Get("coin", 32));
    // One file for each thing, nothing else; the cards' own pictures are checked with the cards.
    auto isCardPicture = [](std::string_view stem) {
        // The underscore matters: "hero" and "upgrade" are ordinary icons and are counted,
        // "hero_tank" is not.
        return stem.starts_with("item_") || stem.starts_with("skill_") || stem.starts_with("upgrade_") ||
               stem.starts_with("hero_") || stem.starts_with("banner_");
    };
    // The stem drops the extension, so files and names go through the same filter: "coin.svg" is
    // tested as "coin".
    auto files = std::ranges::count_if(std::filesystem::directory_iterator(engine::ui::IconCache::Folder()),
                                       [&](const auto& file) { return !isCardPicture(file.path().stem().string()); });
    // Comparing counts is enough here. The loop above has shown that each listed name draws, so
    // one more file than names means a file that nobody listed.
    EXPECT_EQ(files, std::ranges::count_if(kIcons, [&](const char* name) { return !isCardPicture(name); }));
}

TEST_F(ThemeFixture, ThemedPopupRendersHeadless) {
    world->Get<engine::Screen>().SetSize(720, 1560);
    BuildPopup();
    DrawList2D list;
    world->Get<UiSystem>().Build(list);
    // The frame has the size given to the screen above, so what was laid out in screen pixels
    // lands where it belongs.
    engine::Image frame(720, 1560, {40, 120, 60, 255});
    Rasterize(list, frame);
    auto path = std::filesystem::path(::testing::TempDir()) / "themed_popup.png";
    ASSERT_TRUE(frame.SavePng(path));
    std::printf("themed popup: %s\n", path.string().c_str());
    // The popup body is deep blue in its middle; the dim darkens the backdrop.
    glm::u8vec4 body = frame.At(360, 700);
    // The sum is made in int, so a high red value cannot wrap round: red 230 asks for a blue above
    // 270 and fails.
    EXPECT_GT(body.b, body.r + 40);

    engine::Image sheet(8 * 72, 5 * 72, {60, 90, 170, 255});
    DrawList2D icons;
    for (size_t i = 0; i < std::size(kIcons); ++i) {
        Quad2D q;
        glm::vec2 at(float(i % 8) * 72 + 4, float(i / 8) * 72 + 4);
        q.corners = {at, at + glm::vec2(64, 0), at + glm::vec2(64, 64), at + glm::vec2(0, 64)};
        q.texture.image = engine::ui::IconCache::Get(kIcons[i], 64);
        icons.Add(q);
    }
    Rasterize(icons, sheet);
    ASSERT_TRUE(sheet.SavePng(std::filesystem::path(::testing::TempDir()) / "icons.png"));
}

TEST_F(ThemeFixture, ScrollListAndCarouselClipTheirRows) {
    RectTransform& root = kit::canvas("Menu");
    auto list = kit::scrollList(root, "Missions", {2000, 1200});
    for (int i = 0; i < 8; ++i)
        kit::button(list.content, "Mission" + std::to_string(i), "Görev " + std::to_string(i + 1));
    auto maps = kit::carousel(root, "Maps", {2000, 1000});
    // Moves the carousel off the list. Views 1200 and 1000 high need their centres at least 1100
    // apart to stay clear of each other.
    RectOf(maps.view.Owner())->anchoredPosition.y = 1500;
    for (int i = 0; i < 3; ++i)
        kit::card(maps.content, "Map" + std::to_string(i), "pin", "Ada " + std::to_string(i + 1), "Çayır",
                  {2000, 1000});
    // Frames have to run before the sizes, the visible elements and the pages are read.
    Step();
    Step();
    // Eight rows of 360 with spacing: the list is longer than its view, and only what is inside shows.
    EXPECT_GT(list.content.Size().y, 8 * Theme::Default().buttonHeight);
    int listed = 0;
    for (const UiElement& e : world->Get<EventSystem>().VisibleElements())
        listed += e.kind == ElementKind::Button && e.path.starts_with("Menu/Missions");
    // The rows start at 0, 400 and 800, and the third ends at 1160. The fourth would start at
    // 1200, just where the view ends, so it does not show.
    EXPECT_EQ(listed, 3); // rows of 360 plus 40 spacing in a 1200-unit view
    EXPECT_EQ(maps.carousel.CurrentPage(), 0);
    // Each card is as wide as the view, 2000 units, so three cards make three pages.
    EXPECT_EQ(maps.carousel.PageCount(), 3);
}

TEST_F(ThemeFixture, JoystickShowsUnderTheFingerOverTheBattle) {
    world->Get<engine::Screen>().SetSize(720, 1560);
    RectTransform& hud = kit::canvas("Hud");
    auto bar = kit::progressBar(hud, "Wave", {2000, Theme::Default().barHeight});
    // Anchored to the middle of the top edge and 300 units down from it; the pause button below
    // sits 60 units in from the top right corner.
    bar.rect.Place({0.5f, 1.0f}, bar.rect.sizeDelta, {0, -300});
    bar.slider.SetValue(0.35f);
    bar.text.text = "Dalga 3/10";
    auto pause = kit::iconButton(hud, "Pause", "pause");
    pause.rect.Place({1, 1}, glm::vec2(Theme::Default().closeSize), {-60, -60});
    auto stick = kit::joystick(hud, "Joystick");
    glm::vec2 down(360, 1200);
    world->Get<Input>().PointerDown(down);
    // A frame between press and move lets the joystick take the press as its starting point before
    // the finger travels.
    Step();
    world->Get<Input>().PointerMove(down + glm::vec2(60, -30));
    Step();
    // A drag of 60 pixels to the right must give more than half of the full push.
    EXPECT_GT(stick.joystick.Value().x, 0.5f);
    DrawList2D list;
    // Drawn while the finger is still down, so that the saved picture shows the stick in use.
    world->Get<UiSystem>().Build(list);
    engine::Image frame(720, 1560, {70, 150, 70, 255});
    Rasterize(list, frame);
    ASSERT_TRUE(frame.SavePng(std::filesystem::path(::testing::TempDir()) / "battle_hud.png"));
    world->Get<Input>().PointerUp(down);
    Step();
    // Letting go must bring the value back to exactly zero, not just near it.
    EXPECT_EQ(stick.joystick.Value(), glm::vec2(0.0f));
}

} // namespace uitest
