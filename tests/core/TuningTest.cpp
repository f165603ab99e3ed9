// Tuning records load whole from their files; anything malformed, incomplete or against a
// record's rules stops the load with one error that names the file and the field.
#include "core/tuning/ArrowSettings.h"
#include "core/tuning/BombSettings.h"
#include "core/tuning/BoxSettings.h"
#include "core/tuning/BuyShopSettings.h"
#include "core/tuning/ChestShopSettings.h"
#include "core/tuning/DailyRewards.h"
#include "core/tuning/EarnVariable.h"
#include "core/tuning/ElectricSettings.h"
#include "core/tuning/EnemyBossSettings.h"
#include "core/tuning/EnemySettings.h"
#include "core/tuning/EventMapSpawnSettings.h"
#include "core/tuning/FireBallSettings.h"
#include "core/tuning/FireSkillSettings.h"
#include "core/tuning/HelesonSettings.h"
#include "core/tuning/HumanoidSettings.h"
#include "core/tuning/IceBallSettings.h"
#include "core/tuning/IceRainSettings.h"
#include "core/tuning/InGameItemCardSettings.h"
#include "core/tuning/ItemCardSettings.h"
#include "core/tuning/LevelSettings.h"
#include "core/tuning/LightningSettings.h"
#include "core/tuning/MeteorSettings.h"
#include "core/tuning/MucusSettings.h"
#include "core/tuning/NovaSettings.h"
#include "core/tuning/PlayeerSettings.h"
#include "core/tuning/PlayerCapSettings.h"
#include "core/tuning/PowerUpSettings.h"
#include "core/tuning/ProjectileSettings.h"
#include "core/tuning/ProjectileSkillSettings.h"
#include "core/tuning/RerollSettings.h"
#include "core/tuning/SandStromSettings.h"
#include "core/tuning/ShipTrapSettings.h"
#include "core/tuning/SkinShopSettings.h"
#include "core/tuning/SlimeFloorSettings.h"
#include "core/tuning/SquadCardSettings.h"
#include "core/tuning/SquadSettings.h"
#include "core/tuning/TentacleSettings.h"
#include "core/tuning/TornadoSettings.h"
#include "core/tuning/TranslateShopSettings.h"
#include "core/tuning/TurretSettings.h"
#include "core/tuning/WaveSettings.h"
#include "core/tuning/WeeklyRewardsSettings.h"
#include "engine/data/TuningLoader.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace rw;
namespace fs = std::filesystem;

namespace {

// Gives a hero record that passes its rules. The malformed-file cases search the text written from
// it for exact pieces such as "Speed":1.5 and "CoolDown":8.0, so a value changed here has to be
// changed in those cases too.
PlayeerSettings Archer() {
    PlayeerSettings archer;
    archer.AttackType = AttackType::Default;
    archer.Health = 120;
    archer.Speed = 1.5f;
    archer.CoolDown = 8.0f;
    archer.ClassType = ClassType::Shooter;
    archer.RangeType = RangeType::Ranged;
    archer.DeadSound = "hero_die";
    return archer;
}

// Builds a valid chapter with a single enemy. Callers vary only the time, which has to be above 10
// to load, and Knight is the enumerator that appears as 43 in the written text.
WaveSettings Chapter(float time) {
    WaveSettings wave;
    wave.ChapterTime = time;
    wave.Enemies = {{ObjectType::Knight, 2.0f, 3, false, 1}};
    return wave;
}

// Fills both costs, both names and both descriptions, so the type is the only thing that differs
// between cards and a repeated type is the only rule a list of them can break.
InGameItemCardSettings Card(ItemCardType type) {
    InGameItemCardSettings card;
    card.CardType = type;
    card.Costs = {10, 20};
    card.Name = {"Card", "Kart"};
    card.Descriptions = {"Does", "Yapar"};
    return card;
}

// Gives each test an empty folder for its own files. The process id in the name keeps test
// programs running at the same time apart, while tests within one process reuse the path, which
// works because TearDown deletes the folder with everything in it.
struct TuningFixture : ::testing::Test {
    fs::path folder;
    void SetUp() override {
        folder = fs::temp_directory_path() / ("rw-tuning-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // The stream is a temporary, so it is flushed and closed when the statement ends and the file
    // is complete before a loader opens it. Writing a name again replaces the former content.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    // Changes only the first match. In the two-chapter text both chapters hold "EnemyType":43, so
    // the edit lands in the first one and the expected path starts with [0]. A piece that isn't
    // found fails the test but returns the text unchanged, so a stale pattern is reported by
    // itself.
    static std::string Replace(std::string text, const std::string& from, const std::string& to) {
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
};

} // namespace

TEST_F(TuningFixture, WholeTablesLoadWithEnumsByName) {
    std::map<std::string, PlayeerSettings> heroes{{"Archer", Archer()}};
    // The indented form puts a space after the colon, which the search below depends on; the
    // compact form used in the next test has none.
    std::string text = engine::ToJson(heroes, {.enums = engine::EnumText::Names, .indent = 2});
    EXPECT_NE(text.find(R"("ClassType": "Shooter")"), std::string::npos) << text;
    Write("Heroes.json", text);
    auto loaded = engine::TuningLoader(folder).Load<std::map<std::string, PlayeerSettings>>("Heroes.json");
    // This has to stop the test on failure, because operator[] below would insert a default hero
    // for a missing key and hide the real cause.
    ASSERT_EQ(loaded.count("Archer"), 1u);
    EXPECT_EQ(loaded["Archer"].RangeType, RangeType::Ranged);
    EXPECT_EQ(loaded["Archer"].Speed, 1.5f);
    EXPECT_EQ(loaded["Archer"].DeadSound, "hero_die");
}

// Each case damages valid text in one place, or leaves the file out, and expects a single error
// that carries the file path, the field path and the reason. Failures are not fatal, so one bad
// case doesn't hide the rest.
TEST_F(TuningFixture, BadTuningNamesTheFileAndTheField) {
    // Default options write compact text with enums as numbers, which is why the cases look for
    // "ClassType":2 and not for a name.
    const std::string heroes = engine::ToJson(std::map<std::string, PlayeerSettings>{{"Archer", Archer()}});
    const std::string waves = engine::ToJson(std::vector<WaveSettings>{Chapter(60), Chapter(90)});
    // An empty field means the error concerns the file as a whole. The problem is matched as a
    // part of the message, so the wording around it may change.
    struct Case {
        const char* file;
        std::string text;
        std::string field;
        std::string problem;
    };
    // List entries are counted from 0: the chapter of 90 seconds is [1] and the second Cookie card
    // is [2]. Replacing "ChapterTime":90 matches only the front of the written 90.0, so the file
    // then holds 5.0, which is still a valid number but below the limit.
    const Case cases[] = {
        {"Heroes.json", heroes.substr(0, heroes.size() / 2), "", "not valid JSON"},
        {"Heroes.json", Replace(heroes, R"("Speed":1.5,)", ""), "Archer.Speed", "is missing"},
        {"Heroes.json", Replace(heroes, R"("CoolDown":8.0)", R"("CoolDown":"soon")"), "Archer.CoolDown",
         "expected a number, found a text"},
        {"Heroes.json", Replace(heroes, R"("CoolDown":8.0)", R"("CoolDown":0)"), "Archer.CoolDown", "must be above 0"},
        {"Heroes.json", Replace(heroes, R"("ClassType":2)", R"("ClassType":"Wizard")"), "Archer.ClassType",
         "has no enumerator named \"Wizard\""},
        {"Heroes.json", "{}", "", "holds no entries"},
        {"Waves.json", Replace(waves, R"("ChapterTime":90)", R"("ChapterTime":5)"), "[1].ChapterTime",
         "must be above 10"},
        {"Waves.json", Replace(waves, R"("EnemyType":43)", R"("EnemyType":999)"), "[0].Enemies[0].EnemyType",
         "has no enumerator numbered 999"},
        {"Missing.json", "", "", "cannot be read"},
        {"Cards.json",
         engine::ToJson(std::vector<InGameItemCardSettings>{Card(ItemCardType::Cookie), Card(ItemCardType::Pizza),
                                                            Card(ItemCardType::Cookie)}),
         "[2].CardType", "repeats the type"},
    };
    for (const Case& c : cases) {
        // Empty text leaves the file unwritten, which is how Missing.json comes to be unreadable.
        if (!c.text.empty()) Write(c.file, c.text);
        try {
            // Copied to a std::string so that the comparisons below compare characters and not
            // pointers.
            const std::string file = c.file;
            if (file == "Waves.json")
                engine::LoadTuningFile<std::vector<WaveSettings>>(folder / file);
            else if (file == "Cards.json")
                engine::LoadTuningFile<std::vector<InGameItemCardSettings>>(folder / file);
            else
                engine::LoadTuningFile<std::map<std::string, PlayeerSettings>>(folder / file);
            // Reached only when the load returns without an error, which is itself the failure.
            ADD_FAILURE() << c.text << " loaded";
        } catch (const engine::TuningError& e) {
            EXPECT_EQ(e.File(), (folder / c.file).string());
            EXPECT_EQ(e.Field(), c.field) << e.what();
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
    }
}

// Runs the rules directly on records built in code, without files or JSON text.
TEST_F(TuningFixture, RecordRulesHold) {
    // Returns the path of the field whose rule is broken, or an empty string when the record
    // passes. The record is taken by value, so a check can't alter the caller's copy.
    auto broken = [](auto record) -> std::string {
        std::string path;
        try {
            engine::tuning_detail::Check(record, path);
        } catch (const engine::JsonError& e) {
            return e.Path();
        }
        return "";
    };
    PlayerCapSettings caps;
    caps.Armor = 101;
    EXPECT_EQ(broken(caps), "Armor");
    // Resetting to the defaults removes the previous bad value, so the next check can only fail on
    // its own field. The untouched record passing at the end shows that the defaults break no
    // rule.
    caps = {};
    caps.UltiSpeed = 100;
    EXPECT_EQ(broken(caps), "UltiSpeed");
    caps = {};
    caps.DodgeChance = 99;
    EXPECT_EQ(broken(caps), "DodgeChance");
    EXPECT_EQ(broken(PlayerCapSettings{}), "");

    SquadSettings squad;
    squad.LevelUpExps = {10, 0};
    EXPECT_EQ(broken(squad), "LevelUpExps");
    LevelSettings levels;
    // Only the second level has a limit of 0, so the path must carry the index 1 as well as the
    // field.
    levels.Levels = {Level{}, Level{0, {}}};
    EXPECT_EQ(broken(levels), "Levels[1].CurrentMaxExp");
    ChestShopSettings chest;
    chest.ChestType = ObjectType::Box;
    EXPECT_EQ(broken(chest), "ChestType");
    InGameItemCardSettings card;
    // Costs and names are filled in, which leaves the empty descriptions as the field to be
    // reported.
    card.Costs = {5};
    card.Name = {"Cookie", "Kurabiye"};
    EXPECT_EQ(broken(card), "Descriptions");
    // Defaults are not valid for every record: this one and the boss below start with a list that
    // their rules refuse to leave empty.
    EXPECT_EQ(broken(RerollSettings{}), "RerollValues");
    EnemyBossSettings boss;
    EXPECT_EQ(broken(boss), "EnemyValues");
}

TEST(Tuning, RecordsStartFromTheirDeclaredDefaults) {
    EnemyBossSettings boss;
    EXPECT_EQ(boss.MaxTime, 30.0f);
    EXPECT_EQ(boss.BossExp, 10);
    EXPECT_EQ(boss.DropRadius, 3);
    EXPECT_EQ(boss.DropTime, 1.0f);
    SquadSettings squad;
    EXPECT_EQ(squad.ClampValue, 40);
    EXPECT_EQ(squad.HpRegenTimer, 1.0f);
    PowerUpSettings power;
    EXPECT_EQ(power.BuffValue, 5);
    EXPECT_EQ(power.BuffDuration, 5.0f);
    EXPECT_EQ(Level{}.CurrentMaxExp, 100);
    EXPECT_EQ(WaveSettings{}.EarnExp, 50);
    // Base record fields come first in the text, as declared.
    std::string text = engine::ToJson(PlayeerSettings{});
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(text.rfind(R"({"AttackType":0,"InitializeSound":"")", 0), 0u) << text;
}

// A game started on assets of its own (a journey's, a modded build's) reads every table from
// them, and never a table of the shipped ones beside them.
TEST_F(TuningFixture, ARunningGameReadsTheTablesOfTheAssetsItWasStartedWith) {
    // The loader looks in the "tuning" folder below the asset folder, so the table has to be
    // written there before it is read.
    fs::create_directories(folder / "tuning");
    std::ofstream(folder / "tuning" / "PlayerCapSettings.json")
        << engine::ToJson(PlayerCapSettings{.Health = 7}, {.enums = engine::EnumText::Names});
    engine::Host host;
    host.assetDir = folder;
    {
        // The world must be alive during the load, since a loader made without a folder takes it
        // from the running game. Once the block ends, the same call falls back to the shipped
        // folder, as checked below.
        engine::World world(host);
        EXPECT_EQ(engine::TuningLoader().Load<PlayerCapSettings>("PlayerCapSettings.json").Health, 7);
    }
    EXPECT_EQ(engine::TuningLoader().Folder(), engine::FindAssetDir() / "tuning") << "without a game, the shipped ones";
}

TEST(Tuning, ShippedCapsLoad) {
    // No world exists here, so this reads the shipped table and needs the shipped assets to be
    // found. Only a positive health is required, which leaves the value free to be tuned.
    auto caps = engine::TuningLoader().Load<PlayerCapSettings>("PlayerCapSettings.json");
    EXPECT_GT(caps.Health, 0);
}

TEST(Tuning, EveryRecordWritesAllItsFieldsAndReadsThemBack) {
    // Compares the two texts, so records need no equality operator. Requiring all fields makes the
    // read fail if the writer left one out. It goes through FromJson and not the loader, so a
    // default record that breaks its rules, such as RerollSettings, can still take part.
    auto roundTrip = [](auto record) {
        using T = decltype(record);
        std::string text = engine::ToJson(record, {.enums = engine::EnumText::Names});
        std::string again =
            engine::ToJson(engine::FromJson<T>(text, {.requireAllFields = true}), {.enums = engine::EnumText::Names});
        EXPECT_EQ(text, again);
    };
    // Builds one default record of each listed type and passes them to the lambda one after
    // another. A new record type is covered only once it is added to this list.
    std::apply(
        [&](auto... records) { (roundTrip(records), ...); },
        std::tuple<ArrowSettings, BombSettings, BoxSettings, BuyShopSettings, ChestShopSettings, ElectricSettings,
                   EnemyBossSettings, EnemySettings, EventMapSpawnSettings, FireBallSettings, FireSkillSettings,
                   HelesonSettings, HumanoidSettings, IceBallSettings, IceRainSettings, InGameItemCardSettings,
                   ItemCardSettings, LevelSettings, LightningSettings, MeteorSettings, MucusSettings, NovaSettings,
                   PlayeerSettings, PlayerCapSettings, PowerUpSettings, ProjectileSettings, ProjectileSkillSettings,
                   RerollSettings, SandStromSettings, ShipTrapSettings, SkinShopSettings, SlimeFloorSettings,
                   SquadCardSettings, SquadSettings, TentacleSettings, TornadoSettings, TranslateShopSettings,
                   TurretSettings, WaveSettings, WeeklyRewardsSettings>{});
}
