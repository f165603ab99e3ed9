// The game's screens, as a player reaches them.
#include "playtest/gallery/Gallery.h"

namespace playtest {

void RegisterGameShots(Gallery& gallery) {
    gallery.Add({"boot", [](Driver& driver) { driver.RunFor(0.5f); }, {}});
}

} // namespace playtest
