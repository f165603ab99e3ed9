// playtest: runs the real game without a window, at a fixed frame time and seed, as a player would.
//
//   playtest gallery DIR [FILTER]   writes a PNG of every screen there is into DIR
#include "playtest/gallery/Gallery.h"

#include <cstdio>
#include <string>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: playtest gallery DIR [FILTER]\n");
    return 2;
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
        int failures = gallery.WriteAll(argv[2], argc > 3 ? argv[3] : "");
        return failures == 0 ? 0 : 1;
    }
    return Usage();
}
