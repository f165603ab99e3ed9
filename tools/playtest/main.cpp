// playtest: runs the real game without a window, at a fixed frame time and seed, as a player would.
//
//   playtest gallery DIR [FILTER]                 writes a PNG of every screen there is into DIR
//   playtest run --seed N --profile new|mid|max   plays one whole run by touch; the last line is its
//                [--idle] [--fps F] [--shots DIR] report in JSON; fails on an error or a stuck run;
//                [--log]                          --log tells the run as it goes on the error stream
//   playtest monkey --seed N --minutes M          plays M game minutes at random; fails on an error, a
//                [--shot FILE]                    negative balance or a screen that cannot be left
//   playtest record --profile new|mid|max         prints that player's stored record in JSON, for
//                                                 the real-window journey to start from
#include "playtest/autoplay/AutoPlayer.h"
#include "playtest/autoplay/Monkey.h"
#include "playtest/gallery/Gallery.h"

#include "content/tuning/GameTuning.h"
#include "engine/data/Json.h"

#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr float kRunFramesPerSecond = 30.0f; // the battle plays the same at 30 as at 60

int Usage() {
    std::fprintf(stderr, "usage: playtest gallery DIR [FILTER]\n"
                         "       playtest run --seed N --profile new|mid|max [--idle] [--fps F] [--shots DIR] [--log]\n"
                         "       playtest monkey --seed N --minutes M [--shot FILE]\n"
                         "       playtest record --profile new|mid|max\n");
    return 2;
}

// The value after `--name`, if given.
std::optional<std::string> Option(int argc, char** argv, std::string_view name) {
    for (int i = 2; i + 1 < argc; ++i)
        if (argv[i] == name) return std::string(argv[i + 1]);
    return std::nullopt;
}

bool Flag(int argc, char** argv, std::string_view name) {
    for (int i = 2; i < argc; ++i)
        if (argv[i] == name) return true;
    return false;
}

playtest::DriverOptions DriverFor(int argc, char** argv) {
    playtest::DriverOptions options;
    options.seed = std::strtoull(Option(argc, argv, "--seed").value_or("1").c_str(), nullptr, 10);
    float fps = std::strtof(Option(argc, argv, "--fps").value_or("0").c_str(), nullptr);
    options.frameSeconds = 1.0f / (fps > 0.0f ? fps : kRunFramesPerSecond);
    return options;
}

int Run(int argc, char** argv) {
    std::optional<playtest::PlayerProfile> profile =
        playtest::PlayerProfile::Parse(Option(argc, argv, "--profile").value_or("new"));
    if (!profile) return Usage();
    playtest::Driver driver(DriverFor(argc, argv));
    playtest::AutoPlayOptions options;
    options.profile = *profile;
    options.idle = Flag(argc, argv, "--idle");
    options.shotsDir = Option(argc, argv, "--shots").value_or("");
    options.log = Flag(argc, argv, "--log");
    playtest::RunReport report = playtest::AutoPlayer(driver, options).Play();
    fmt::print("{}\n", engine::ToJson(report));
    return report.Failed() ? 1 : 0;
}

int MonkeyAround(int argc, char** argv) {
    playtest::MonkeyOptions options;
    options.seed = std::strtoull(Option(argc, argv, "--seed").value_or("1").c_str(), nullptr, 10);
    options.minutes = std::strtof(Option(argc, argv, "--minutes").value_or("5").c_str(), nullptr);
    options.faultShot = Option(argc, argv, "--shot").value_or("");
    playtest::DriverOptions driverOptions;
    driverOptions.seed = options.seed; // at the driver's own frame rate: the monkey's long frames stand out
    playtest::Driver driver(driverOptions);
    playtest::MonkeyReport report = playtest::Monkey(driver, options).Play();
    if (report.failed)
        fmt::print(stderr, "monkey: {} at game minute {:.2f}, after \"{}\"\nreplay: {}\n", report.fault, report.minute,
                   report.last_action, report.replay);
    fmt::print("{}\n", engine::ToJson(report));
    return report.failed ? 1 : 0;
}

int PrintRecord(int argc, char** argv) {
    std::optional<playtest::PlayerProfile> profile =
        playtest::PlayerProfile::Parse(Option(argc, argv, "--profile").value_or("new"));
    if (!profile) return Usage();
    playtest::Driver driver(playtest::DriverOptions{});
    driver.Boot(); // the upgrade cards come from the tuning the game reads at its start
    fmt::print("{}\n", engine::ToJson(profile->Record(content::Tuning().upgrades)));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string command = argv[1];
    if (command == "gallery") {
        if (argc < 3) return Usage();
        playtest::Gallery& gallery = playtest::Gallery::Instance();
        playtest::RegisterEngineShots(gallery);
        playtest::RegisterGameShots(gallery);
        playtest::RegisterBattleShots(gallery);
        playtest::RegisterTrapShots(gallery);
        playtest::RegisterCharacterShots(gallery);
        playtest::RegisterMenuShots(gallery);
        playtest::RegisterShopShots(gallery);
        playtest::RegisterProgressionShots(gallery);
        playtest::RegisterRewardShots(gallery);
        playtest::RegisterShooterShots(gallery);
        playtest::RegisterMageShots(gallery);
        playtest::RegisterAreaHeroShots(gallery);
        playtest::RegisterBossShots(gallery);
        playtest::RegisterEnemyShots(gallery);
        playtest::RegisterBattlefieldLiveShots(gallery);
        playtest::RegisterSkillShots(gallery);
        playtest::RegisterUltimateShots(gallery);
        playtest::RegisterTutorialShots(gallery);
        playtest::RegisterEventMapShots(gallery);
        playtest::RegisterCardIconShots(gallery);
        playtest::RegisterHordeShots(gallery);
        int failures = gallery.WriteAll(argv[2], argc > 3 ? argv[3] : "");
        return failures == 0 ? 0 : 1;
    }
    if (command == "run") return Run(argc, argv);
    if (command == "monkey") return MonkeyAround(argc, argv);
    if (command == "record") return PrintRecord(argc, argv);
    return Usage();
}
