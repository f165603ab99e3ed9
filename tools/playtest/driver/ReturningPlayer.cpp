// Putting a stored record in place before a start.
#include "playtest/driver/ReturningPlayer.h"

#include "engine/data/Json.h"

namespace playtest {

void BootWithRecord(Driver& driver, const rw::SaveRecord& record, bool restartRun) {
    driver.Boot();
    driver.Preferences().SetString("SaveData", engine::ToJson(record));
    if (restartRun) driver.Preferences().SetInt("Restart", 1);
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
}

} // namespace playtest
