// The gallery: every screen there is, each a named recipe that brings a driven game to it.
// `playtest gallery DIR` runs them all and writes one PNG each; screens add themselves here.
#pragma once
#include "playtest/driver/Driver.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace rw {
class GameManager;
}

namespace playtest {

struct GalleryShot {
    std::string name; // file name without extension, e.g. "menu-heroes-tr"
    // Brings a freshly booted driver to the screen; the shot is taken when it returns.
    std::function<void(Driver&)> stage;
    DriverOptions options = {};
};

class Gallery {
public:
    static Gallery& Instance();
    void Add(GalleryShot shot) { shots_.push_back(std::move(shot)); }
    const std::vector<GalleryShot>& Shots() const { return shots_; }
    // Writes DIR/<name>.png for every shot whose name contains `filter`; returns the failures.
    int WriteAll(const std::filesystem::path& dir, const std::string& filter = "") const;

private:
    std::vector<GalleryShot> shots_;
};

// Boots into the menu of a returning player stored as `record` (a save record's JSON) who has
// already seen and taken today's weekly reward, so that the calendar does not cover the menu.
void BootCalendarSeen(Driver& driver, const std::string& record);

// Stores a save record (and the flag of a stored run, with its chapter when `waveCount` > 0) as an
// earlier start of the game would have, then starts again.
void StartWith(Driver& driver, const std::string& record, int saved, int waveCount);
// A returning player's restarted run of the real game scene in `language` (0 English, 1 Turkish):
// the first card offer over the squad on its first map, the weekly calendar closed.
void BootNewRun(Driver& driver, int language = 0);
// Takes the shown offer's first hero that can stand on the field.
void PickBuiltHero(Driver& driver);
// The same run a few seconds after the player took a hero: the squad fights its first wave.
void BootFighting(Driver& driver, int language = 0);
// Lets a run's fight go on for `seconds`, its heroes standing (`harmless` ones dealing no damage),
// the first card of every level-up offer taken as it comes, so that no offer covers the shot.
void FightOn(Driver& driver, rw::GameManager& game, float seconds, bool harmless = false);

// Registers the gallery's shots; each screen's file contributes through one of these.
void RegisterEngineShots(Gallery& gallery);
void RegisterGameShots(Gallery& gallery);
void RegisterBattleShots(Gallery& gallery);
void RegisterTrapShots(Gallery& gallery);
void RegisterCharacterShots(Gallery& gallery);
void RegisterMenuShots(Gallery& gallery);
void RegisterShopShots(Gallery& gallery);
void RegisterProgressionShots(Gallery& gallery);
void RegisterRewardShots(Gallery& gallery);
void RegisterShooterShots(Gallery& gallery);
void RegisterMageShots(Gallery& gallery);
void RegisterAreaHeroShots(Gallery& gallery);
void RegisterBossShots(Gallery& gallery);
void RegisterEnemyShots(Gallery& gallery);
void RegisterBattlefieldLiveShots(Gallery& gallery);
void RegisterSkillShots(Gallery& gallery);
void RegisterUltimateShots(Gallery& gallery);
void RegisterTutorialShots(Gallery& gallery);
void RegisterEventMapShots(Gallery& gallery);
void RegisterCardIconShots(Gallery& gallery);
void RegisterHordeShots(Gallery& gallery);

} // namespace playtest
