// A returning player's stored run, revived so that it goes on at once: the quickest way from a
// driven game into a chapter of the real game scene on any land. Journeys and gallery shots of the
// battlefield start here, and may keep the squad standing so that the field stays as the chapter
// fills it.
#pragma once
#include "core/enums/MapType.h"
#include "playtest/driver/Driver.h"

#include <cstdint>

namespace rw {
class GameManager;
}

namespace playtest {

inline constexpr float kRevivedRunSceneSeconds = 6.0f; // the most the boot may take to reach the game scene
inline constexpr float kSturdyHero = 1e7f;             // health no horde wears down within a shot or a test
inline constexpr int32_t kRevivedRunEnergy = 20;       // enough for a run after this one

// Stores a revived run on `land` standing on `chapter`, the player holding `energy`, and boots into
// it (booting first when the driver is not running); the game scene's run manager once the run goes
// on, else null.
rw::GameManager* BootIntoRevivedRun(Driver& driver, int chapter, rw::MapType land = rw::MapType::Green,
                                    int32_t energy = kRevivedRunEnergy);

// The heroes shrug every blow off; `harmless` ones also deal none, so that the field stays as the
// chapter fills it.
void KeepHeroesStanding(rw::GameManager& game, bool harmless);

} // namespace playtest
