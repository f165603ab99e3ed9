// JSON of plain records: round trips, reading over a record, number conversions and error paths.
#include "engine/data/Json.h"

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

namespace jsontest {

// Turns records into JSON text and back, and checks both the exact text and the values read. The
// record types come first, described either by the RW_ macros or by Boost.Describe, and the same
// ToJson and FromJson calls must serve both. SampleChapter fills a record with awkward values and
// ExpectSame compares two of them field by field; the round trip and failure tests rest on this
// pair. The remaining tests use small records for number conversion, inheritance, enum names and
// very long field lists.
RW_ENUM(Colour, Green, Yellow, Blue)

enum class Mood { Calm, Angry };
BOOST_DESCRIBE_ENUM(Mood, Calm, Angry)

struct Spawn {
    Colour colour = Colour::Green;
    float time = 0.0f;
    int count = 0;
};
RW_RECORD(Spawn, colour, time, count)

struct Base {
    int health = 10;
};
// An empty base list still has to be given; health reaches Chapter's text through this
// description.
BOOST_DESCRIBE_STRUCT(Base, (), (health))

struct Chapter : Base {
    std::string name = "first";
    int64_t savedAt = 0;
    uint64_t big = 0;
    Mood mood = Mood::Calm;
    std::vector<Spawn> spawns;
    // JSON keys are strings, so enum and integer keys must be turned into text and parsed back.
    std::map<Colour, int> perColour;
    std::map<std::string, float> byName;
    std::map<int32_t, std::string> byLevel;
    std::optional<int> best;
    bool boss = false;
};
// The order here is the order of the text and of the search for missing fields. A field left out
// of the list would be neither written nor read.
BOOST_DESCRIBE_STRUCT(Chapter, (Base), (name, savedAt, big, mood, spawns, perColour, byName, byLevel, best, boss))

struct Counter {
    // Three widths and signs, so that each integer range has its own limits to saturate at.
    int value = 0;
    int64_t wide = 0;
    uint8_t small = 0;
};
RW_RECORD(Counter, value, wide, small)

struct Derived : Counter {
    float extra = 1.5f;
};
RW_RECORD_DERIVED(Derived, Counter, extra)

// Longer than Boost.Describe allows, as the save record is.
struct Wide {
    int32_t f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22,
        f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41, f42, f43, f44,
        f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59, f60, f61, f62, f63, f64, f65, f66,
        f67, f68, f69, f70, f71, f72, f73, f74, f75, f76, f77, f78, f79, f80, f81, f82, f83, f84, f85, f86, f87, f88,
        f89, f90, f91, f92, f93, f94, f95, f96, f97, f98, f99, f100, f101, f102, f103, f104, f105, f106, f107, f108,
        f109, f110, f111, f112, f113, f114, f115, f116, f117, f118, f119;
};
RW_RECORD(Wide, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22,
          f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41, f42, f43, f44,
          f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59, f60, f61, f62, f63, f64, f65, f66,
          f67, f68, f69, f70, f71, f72, f73, f74, f75, f76, f77, f78, f79, f80, f81, f82, f83, f84, f85, f86, f87, f88,
          f89, f90, f91, f92, f93, f94, f95, f96, f97, f98, f99, f100, f101, f102, f103, f104, f105, f106, f107, f108,
          f109, f110, f111, f112, f113, f114, f115, f116, f117, f118, f119)

} // namespace jsontest

using namespace jsontest;
using engine::EnumText;
using engine::JsonError;

namespace {

Chapter SampleChapter() {
    Chapter c;
    c.health = 77;
    c.name = "Çöl ğ";
    c.savedAt = 4102444800123LL;
    // The largest uint64_t: it overflows int64_t, and a double would round it up to 2^64, so it
    // survives only if read as an unsigned integer.
    c.big = 18446744073709551615ULL;
    c.mood = Mood::Angry;
    // Neither float is exact in binary, so the text needs enough digits to give back the same 32
    // bits.
    c.spawns = {{Colour::Blue, 0.1f, 3}, {Colour::Yellow, 1e-7f, -2}};
    c.perColour = {{Colour::Yellow, 4}, {Colour::Blue, 9}};
    c.byName = {{"a", 3.3f}};
    c.byLevel = {{-3, "low"}, {10, "high"}};
    c.best = 12;
    c.boss = true;
    return c;
}

// Chapter has no equality operator, so a field added to it must be added here too, or its loss
// goes unnoticed.
void ExpectSame(const Chapter& a, const Chapter& b) {
    EXPECT_EQ(a.health, b.health);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.savedAt, b.savedAt);
    EXPECT_EQ(a.big, b.big);
    EXPECT_EQ(a.mood, b.mood);
    // Stops this helper before the loop can index past the shorter list; the calling test carries
    // on.
    ASSERT_EQ(a.spawns.size(), b.spawns.size());
    for (size_t i = 0; i < a.spawns.size(); ++i) {
        EXPECT_EQ(a.spawns[i].colour, b.spawns[i].colour);
        EXPECT_EQ(a.spawns[i].time, b.spawns[i].time); // bit-exact 32-bit floats
        EXPECT_EQ(a.spawns[i].count, b.spawns[i].count);
    }
    EXPECT_EQ(a.perColour, b.perColour);
    EXPECT_EQ(a.byName, b.byName);
    EXPECT_EQ(a.byLevel, b.byLevel);
    EXPECT_EQ(a.best, b.best);
    EXPECT_EQ(a.boss, b.boss);
}

} // namespace

TEST(Json, NestedRecordRoundTripsWithEnumsAsNumbersOrNames) {
    for (EnumText style : {EnumText::Numbers, EnumText::Names}) {
        std::string text = engine::ToJson(SampleChapter(), {.enums = style});
        // No style is passed to the reader: it must accept numbers and names alike.
        ExpectSame(engine::FromJson<Chapter>(text), SampleChapter());
    }
}

TEST(Json, WritesFieldsInOrderWithNumbersForEnumsAndShortFloats) {
    std::string text = engine::ToJson(SampleChapter());
    EXPECT_NE(text.find(R"("health":77,"name")"), std::string::npos) << text; // base fields first
    // Blue is the third enumerator, hence 2, and 0.1f is written as 0.1 rather than as its longer
    // double expansion.
    EXPECT_NE(text.find(R"({"colour":2,"time":0.1,"count":3})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("perColour":{"1":4,"2":9})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("savedAt":4102444800123)"), std::string::npos) << text;
    std::string named = engine::ToJson(SampleChapter(), {.enums = EnumText::Names});
    // Map entries follow enum value, not spelling: Yellow (1) comes before Blue (2).
    EXPECT_NE(named.find(R"("perColour":{"Yellow":4,"Blue":9})"), std::string::npos) << named;
    EXPECT_NE(named.find(R"("mood":"Angry")"), std::string::npos) << named;
}

TEST(Json, TextOverExistingRecordKeepsMissingFields) {
    Chapter c = SampleChapter();
    // The unknown key is passed over without an error.
    engine::FromJsonOverwrite(R"({"name":"second","spawns":[{"count":5}],"unknown":1})", c);
    EXPECT_EQ(c.name, "second");
    EXPECT_EQ(c.health, 77);
    EXPECT_EQ(c.savedAt, 4102444800123LL);
    EXPECT_EQ(c.perColour.size(), 2u);
    ASSERT_EQ(c.spawns.size(), 1u); // an array replaces the list; its elements start from defaults
    EXPECT_EQ(c.spawns[0].count, 5);
    EXPECT_EQ(c.spawns[0].colour, Colour::Green);
}

TEST(Json, FailedReadNamesThePathAndLeavesTheRecordAlone) {
    struct Case {
        const char* text;
        const char* path;
    };
    // Paths join fields and map keys with dots and give list positions in brackets. Colour 7 fails
    // because the values end at 2, "1.5" because that map's keys are integers, and 1 because it is
    // no boolean. The last text breaks off mid-object, a syntax error that belongs to no field, so
    // its path is empty.
    const Case cases[] = {
        {R"({"spawns":[{},{"time":"soon"}]})", "spawns[1].time"},
        {R"({"perColour":{"Red":1}})", "perColour.Red"},
        {R"({"byLevel":{"1.5":"x"}})", "byLevel.1.5"},
        {R"({"spawns":[{"colour":7}]})", "spawns[0].colour"},
        {R"({"mood":"Sad"})", "mood"},
        {R"({"boss":1})", "boss"},
        {R"({"spawns":{}})", "spawns"},
        {R"({"name":)", ""},
    };
    for (const Case& c : cases) {
        Chapter chapter = SampleChapter();
        try {
            engine::FromJsonOverwrite(c.text, chapter);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const JsonError& e) {
            EXPECT_EQ(e.Path(), c.path) << c.text << ": " << e.what();
        }
        // The first case fails in its second list element, after the first was read, so a reader
        // that filled the record as it went would be caught here.
        ExpectSame(chapter, SampleChapter());
    }
}

TEST(Json, RequiredFieldsNameTheMissingOne) {
    try {
        engine::FromJson<Chapter>(R"({"health":1,"name":"x"})", {.requireAllFields = true});
        FAIL();
    } catch (const JsonError& e) {
        // health and name are present, so savedAt is the first gap in described order; the later
        // ones go unreported.
        EXPECT_EQ(e.Path(), "savedAt");
        EXPECT_EQ(e.Problem(), "is missing");
    }
}

TEST(Json, NumbersIntoIntegersTruncateAndSaturate) {
    struct Case {
        const char* text;
        int value;
        int64_t wide;
        int small;
    };
    // Fractions are cut towards zero, so 255.9 gives 255 and -3.9 gives -3. Values out of range
    // stop at the nearest limit instead of wrapping: 300 in a uint8_t gives 255, not 44, and -5
    // gives 0.
    const Case cases[] = {
        {R"({"value":3.9,"wide":-2.7,"small":255.9})", 3, -2, 255},
        {R"({"value":-3.9,"wide":1e300,"small":-5})", -3, INT64_MAX, 0},
        {R"({"value":1e20,"wide":-1e300,"small":300})", INT32_MAX, INT64_MIN, 255},
        {R"({"value":-3000000000,"wide":18446744073709551615,"small":1})", INT32_MIN, INT64_MAX, 1},
        {R"({"value":2147483647,"wide":-9223372036854775808,"small":0})", INT32_MAX, INT64_MIN, 0},
    };
    for (const Case& c : cases) {
        auto counter = engine::FromJson<Counter>(c.text);
        EXPECT_EQ(counter.value, c.value) << c.text;
        EXPECT_EQ(counter.wide, c.wide) << c.text;
        EXPECT_EQ(counter.small, c.small) << c.text;
    }
}

TEST(Json, DerivedMacroRecordWritesBaseFieldsFirst) {
    Derived d;
    d.value = 4;
    d.extra = 0.3f;
    // Fields still at their defaults are written as well.
    EXPECT_EQ(engine::ToJson(d), R"({"value":4,"wide":0,"small":0,"extra":0.3})");
}

TEST(Json, EnumNamesAndNumbersMatch) {
    EXPECT_EQ(engine::EnumCount<Colour>(), 3);
    EXPECT_EQ(engine::EnumName(Colour::Blue), "Blue");
    EXPECT_EQ(engine::EnumFromName<Colour>("Yellow"), Colour::Yellow);
    // A value with no enumerator gives an empty name, not an error.
    EXPECT_EQ(engine::EnumName(static_cast<Colour>(9)), "");
    EXPECT_EQ(engine::EnumName(Mood::Angry), "Angry");
}

TEST(Json, RecordsOfMoreThanAHundredFieldsKeepEveryField) {
    // The fields have no initialisers, so the braces are what make them zero.
    Wide wide{};
    wide.f0 = 1;
    wide.f119 = 119;
    std::string text = engine::ToJson(wide);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(text.rfind(R"({"f0":1,"f1":0)", 0), 0u);
    // Requiring all fields proves that the text holds all 120, not just the two checked by value.
    auto back = engine::FromJson<Wide>(text, {.requireAllFields = true});
    EXPECT_EQ(back.f119, 119);
}
