/*
 * Keeps one shared list of shots and turns it into PNG files. Each shot that passes the filter
 * gets a driver of its own, booted before its stage runs. A failed shot is counted and the loop
 * goes on to the next.
 */
#include "playtest/gallery/Gallery.h"

#include "engine/base/Log.h"

namespace playtest {

Gallery& Gallery::Instance() {
    static Gallery gallery;
    return gallery;
}

int Gallery::WriteAll(const std::filesystem::path& dir, const std::string& filter) const {
    std::filesystem::create_directories(dir);
    int failures = 0;
    for (const GalleryShot& shot : shots_) {
        if (!filter.empty() && shot.name.find(filter) == std::string::npos) continue;
        try {
            Driver driver(shot.options);
            driver.Boot();
            shot.stage(driver);
            std::filesystem::path file = dir / (shot.name + ".png");
            if (!driver.SaveScreenshot(file)) {
                ++failures;
                continue;
            }
            // The picture is already written by now, so a shot that logged errors counts as failed
            // yet keeps its PNG.
            if (driver.Errors() > 0) {
                engine::Log::Error("gallery shot {} logged {} errors", shot.name, driver.Errors());
                ++failures;
            }
            fmt::print("{}\n", file.string());
        } catch (const std::exception& e) {
            engine::Log::Error("gallery shot {}: {}", shot.name, e.what());
            ++failures;
        }
    }
    return failures;
}

} // namespace playtest
