// Reading tuning files from disk, and the message of a tuning error.
#include "engine/data/TuningLoader.h"

#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace engine {

TuningError::TuningError(std::string file, std::string field, std::string problem)
    : std::runtime_error(field.empty() ? fmt::format("tuning file {}: {}", file, problem)
                                       : fmt::format("tuning file {}, field {}: {}", file, field, problem)),
      file_(std::move(file)), field_(std::move(field)), problem_(std::move(problem)) {}

// The running game reads the tables from the asset folder it was started with, so that every table
// of one start comes from the same place; without a game the assets are found as Host does.
TuningLoader::TuningLoader() {
    const World* world = World::CurrentOrNull();
    const bool hosted = world && !world->GetHost().assetDir.empty();
    folder_ = (hosted ? world->GetHost().assetDir : FindAssetDir()) / "tuning";
}

namespace tuning_detail {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw TuningError(file.string(), "", "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace tuning_detail

} // namespace engine
