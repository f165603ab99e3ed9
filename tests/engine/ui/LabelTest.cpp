// Labels: Turkish text wraps at words, shrinks to fit, and colour tags colour without showing.
#include "UiFixture.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"

namespace uitest {

struct LabelFixture : UiFixture {
    Label& MakeLabel(glm::vec2 size, std::string text) {
        RectTransform& r = Make("label");
        r.Place({0.5f, 0.5f}, size);
        auto& label = r.Owner().AddComponent<Label>();
        label.text = std::move(text);
        return label;
    }
    static std::string LineText(const TextLayout::Line& line) {
        std::u32string s;
        for (auto& g : line.glyphs)
            s.push_back(g.character);
        std::string out;
        for (char32_t c : s) // the test strings are Latin, so two bytes at most
            if (c < 0x80) {
                out += char(c);
            } else {
                out += char(0xC0 | (c >> 6));
                out += char(0x80 | (c & 0x3F));
            }
        return out;
    }
};

TEST_F(LabelFixture, TurkishLettersAreDecodedAndHaveGlyphs) {
    std::u32string decoded = DecodeUtf8("ğĞşŞİıçöü");
    EXPECT_EQ(decoded, U"ğĞşŞİıçöü");
    for (char32_t c : decoded)
        EXPECT_TRUE(Font::Default().GlyphOf(c).drawable) << uint32_t(c);
    EXPECT_EQ(DecodeUtf8("a\xFF"), U"a\uFFFD");
}

TEST_F(LabelFixture, WrapsAtSpacesWithinTheWidth) {
    Label& label = MakeLabel({900, 2000}, "Güçlü şövalyeler İstanbul ığdır çöl");
    label.fontSize = 80;
    TextLayout layout = label.Layout();
    ASSERT_GT(layout.lines.size(), 1u);
    std::string joined;
    for (auto& line : layout.lines) {
        EXPECT_LE(line.width, 900.5f);
        std::string text = LineText(line);
        EXPECT_FALSE(text.starts_with(" ") || text.ends_with(" ")) << text;
        joined += (joined.empty() ? "" : " ") + text;
    }
    EXPECT_EQ(joined, "Güçlü şövalyeler İstanbul ığdır çöl");
    EXPECT_TRUE(layout.fits);
}

// Whatever the width, and so also where a line ends just after a space, words move whole to the
// next line and each line starts at its left edge.
TEST_F(LabelFixture, WrappingNeverSplitsAWordAtAnyWidth) {
    const std::string text = "Pick up the run where you left it, or give it up and collect what it earned.";
    Label& label = MakeLabel({400, 4000}, text);
    label.fontSize = 80;
    label.wrap = true;
    for (float width = 400.0f; width <= 2000.0f; width += 5.0f) {
        RectOf(label.Owner())->sizeDelta.x = width;
        TextLayout layout = label.Layout();
        std::string joined;
        for (auto& line : layout.lines) {
            ASSERT_FALSE(line.glyphs.empty()) << width;
            EXPECT_FLOAT_EQ(line.glyphs.front().x, 0.0f) << width << ": " << LineText(line);
            joined += (joined.empty() ? "" : " ") + LineText(line);
        }
        EXPECT_EQ(joined, text) << width;
    }
}

TEST_F(LabelFixture, ShrinksToFitBetweenItsLimits) {
    struct Case {
        glm::vec2 box;
        float expectAtMost, expectAtLeast;
    };
    const Case cases[] = {
        {{3000, 300}, 100, 100}, // room to spare: the largest size
        {{500, 200}, 99, 41},    // must shrink
        {{100, 20}, 40, 40},     // cannot fit: stays at the smallest
    };
    for (const Case& c : cases) {
        Label& label = MakeLabel(c.box, "Çağrı Şölen ığıl");
        label.autoSize = true;
        label.minSize = 40;
        label.maxSize = 100;
        TextLayout layout = label.Layout();
        EXPECT_LE(layout.fontSize, c.expectAtMost);
        EXPECT_GE(layout.fontSize, c.expectAtLeast);
        if (c.expectAtLeast > 40) {
            EXPECT_TRUE(layout.fits);
        }
        if (c.expectAtMost < 100 && c.expectAtLeast > 40) {
            // One step larger would not fit: it is the largest that does.
            EXPECT_FALSE(label.LayoutAt(layout.fontSize + 1, c.box.x, c.box.y).fits);
        }
    }
}

TEST_F(LabelFixture, ColourTagsColourTheirLettersAndAreNotShown) {
    Label& label = MakeLabel({2000, 200}, "Altın: <color=#FFD700>150</color>!");
    EXPECT_EQ(label.PlainText(), "Altın: 150!");
    TextLayout layout = label.Layout();
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& glyphs = layout.lines[0].glyphs;
    ASSERT_EQ(glyphs.size(), 11u);
    EXPECT_EQ(glyphs[7].colour, glm::vec4(1.0f, 215.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(glyphs[10].colour, glm::vec4(1.0f));
    // An unknown tag stays as text.
    label.text = "<b>x";
    EXPECT_EQ(label.PlainText(), "<b>x");
}

// A label keeps the layouts it made; each thing the layout reads, changed after one was made, gives
// the layout that a new label with it would make.
TEST_F(LabelFixture, LayoutFollowsEveryChangeAfterItWasMade) {
    struct Case {
        const char* what;
        void (*change)(Label&);
    };
    const Case cases[] = {
        {"text", [](Label& l) { l.text = "Kısa"; }},
        {"colour", [](Label& l) { l.color = glm::vec4(0.2f, 0.4f, 0.6f, 0.5f); }},
        {"wrap", [](Label& l) { l.wrap = false; }},
        {"rich text", [](Label& l) { l.richText = false; }},
        {"line spacing", [](Label& l) { l.lineSpacing = 1.5f; }},
    };
    auto summary = [](const TextLayout& layout) {
        std::vector<float> marks{layout.fontSize, layout.lineHeight, float(layout.lines.size())};
        for (const auto& line : layout.lines) {
            marks.push_back(line.width);
            for (const auto& glyph : line.glyphs)
                marks.insert(marks.end(), {float(glyph.character), glyph.x, glyph.colour.r, glyph.colour.a});
        }
        return marks;
    };
    for (const Case& c : cases) {
        Label& used = MakeLabel({900, 2000}, "Güçlü <color=#FFD700>şövalyeler</color> İstanbul ığdır çöl");
        used.autoSize = true;
        used.Layout();
        used.PreferredSize(900.0f);
        c.change(used);
        Label& fresh = MakeLabel({900, 2000}, used.text);
        fresh.autoSize = true;
        fresh.color = used.color;
        fresh.wrap = used.wrap;
        fresh.richText = used.richText;
        fresh.lineSpacing = used.lineSpacing;
        EXPECT_EQ(summary(used.Layout()), summary(fresh.Layout())) << c.what;
        EXPECT_EQ(used.PreferredSize(900.0f), fresh.PreferredSize(900.0f)) << c.what;
    }
}

TEST_F(LabelFixture, DrawsOutlineUnderFillForEveryLetter) {
    Label& label = MakeLabel({2000, 200}, "Şİ ı");
    DrawList2D list;
    world->Get<UiSystem>().Build(list);
    ASSERT_EQ(list.Size(), 6u); // three letters, each outline then fill
    EXPECT_EQ(list.Quads()[0].colour, label.outlineColor);
    EXPECT_EQ(list.Quads()[3].colour, glm::vec4(1.0f));
}

} // namespace uitest
