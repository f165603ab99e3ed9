// The two halves of one statistics line per language; the value stands between them.
#pragma once
#include <string>
#include <vector>

namespace rw {

struct AchievementTextSettings {
    std::vector<std::string> First; // index = UIManager::LanguageCount
    std::vector<std::string> Last;
};

} // namespace rw
