// Checks the mission table as it loads, so that every mission can be read, reached and paid.
#include "menus/missions/MissionTableRules.h"

#include "engine/data/Reflect.h"
#include "engine/data/TuningLoader.h"
#include "menus/missions/PlaceholderText.h"

#include <set>
#include <string>

namespace rw {
namespace {

constexpr size_t kLeagueCount = 3;
// Chapter goals stay within the first five of the wave table's chapters (it has twenty), which a
// player reaches in the first runs; portals are entered between those chapters.
constexpr int32_t kChapterCount = 5;
constexpr int32_t kHeroKindsInRun = 5; // different kinds a run can field at most

// The highest goal a counter of `type` can reach: chapters, portals between them, kinds in a run.
int32_t ReachableGoal(MissionTypes type) {
    switch (type) {
    case MissionTypes::completedChapterCount:
    case MissionTypes::max3HeroChapterCountType:
    case MissionTypes::killLessThanCountType:
    case MissionTypes::noHeroLostChapterCountType:
    case MissionTypes::onlyMeleeWaveCountType:
    case MissionTypes::onlyRangedWaveCountType:
    case MissionTypes::onlyElementalistWaveCountType:
        return kChapterCount;
    case MissionTypes::greenPortalCountType:
    case MissionTypes::redPortalCountType:
    case MissionTypes::bluePortalCountType:
    case MissionTypes::purplePortalCountType:
    case MissionTypes::yellowPortalCountType:
        return kChapterCount - 1;
    case MissionTypes::endHeroNumberCountType:
        return kHeroKindsInRun;
    default:
        return INT32_MAX;
    }
}

bool IsCurrency(ShopType type) {
    return type == ShopType::Gold || type == ShopType::Diamond || type == ShopType::Energy;
}

bool HasPlaceholder(const std::string& text, const char* word) {
    return placeholder::ReplaceIgnoringCase(text, word, "") != text;
}

} // namespace

void ValidateTuningTable(const std::vector<Mission>& missions, engine::TuningCheck& check) {
    std::set<MissionTypes> types;
    for (const Mission& mission : missions) {
        check.Require(types.insert(mission.missionType).second, "missionType", "must appear once");
        check.Require(mission.descriptions.size() == 2, "descriptions", "needs English and Turkish");
        check.Require(mission.descriptions[0].find("amount") != std::string::npos, "descriptions",
                      "English needs \"amount\" where the goal goes");
        check.Require(HasPlaceholder(mission.descriptions[1], "şu kadar"), "descriptions",
                      "Turkish needs \"şu kadar\" where the goal goes");
        check.Require(mission.leagues.size() == kLeagueCount, "leagues", "needs exactly 3");
        int32_t previous = 0;
        for (const Leagues& league : mission.leagues) {
            check.Require(league.goal > previous, "leagues.goal", "must rise above 0");
            check.Require(league.goal <= ReachableGoal(mission.missionType), "leagues.goal", "cannot be reached");
            check.Require(!league.isOpened, "leagues.isOpened", "must start unclaimed");
            check.Require(IsCurrency(league.reward.type) && league.reward.amount > 0, "leagues.reward",
                          "must pay Gold, Diamond or Energy");
            previous = league.goal;
        }
    }
    check.Require(!missions.empty(), "", "needs a mission");
}

} // namespace rw
