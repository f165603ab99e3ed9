// Lifetime statistics from run events and direct calls, their slice of the save record and their lines.
#include "menus/statistics/AchievementManager.h"

#include "characters/heroes/PlayerController.h"
#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/events/PoolTypeArgs.h"
#include "core/events/PortalArgs.h"
#include "core/events/SceneObjectArgs.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/presentation/UIManager.h"
#include "core/save/SaveManager.h"
#include "engine/data/Reflect.h"
#include "interface/views/TextViewBase.h"
#include "menus/heroes/CharacterCardsOpenManager.h"
#include "menus/statistics/HeroKindGroup.h"

#include <algorithm>
#include <fmt/format.h>

namespace rw {
namespace {

// Counts statistics in memory as events arrive and copies them to and from the save record.
// Nothing is written until a load has succeeded, so Initialize has to run before any count can be
// kept. Some handlers save at once, while kills, lost heroes and class counts wait for the next
// save, at the latest when the component is disabled. For display, each value is joined with the
// text that has the same index.
constexpr const char* kValueColourOpen = "<color=#FFFF00>";
constexpr const char* kValueColourClose = "</color>";

// With no game manager the answer is false, so kills and losses are not counted then.
bool IsRunning() {
    GameManager* game = GameManager::Instance.Get();
    return game && game->isGameStart;
}

// Copies every statistic between the manager and the record, in the table's order.
template <class A, class B> void CopyStatistics(A& from, B& to) {
    // One list serves both loading and saving, so the fields must have the same names on both
    // sides, unusual spellings included. A statistic left out here would be neither restored nor
    // stored.
    to.killedEnemies = from.killedEnemies;
    to.lostHeros = from.lostHeros;
    to.totalElementalist = from.totalElementalist;
    to.totalMelee = from.totalMelee;
    to.totalRanged = from.totalRanged;
    to.totalBuffer = from.totalBuffer;
    to.totalLifeSteal = from.totalLifeSteal;
    to.totalHPRegen = from.totalHPRegen;
    to.totalHealthGainedWithItems = from.totalHealthGainedWithItems;
    to.openedHeroCount = from.openedHeroCount;
    to.totalUpgradeCount = from.totalUpgradeCount;
    to.totalSpendGold = from.totalSpendGold;
    to.greeenStreakCount = from.greeenStreakCount;
    to.redStreakCount = from.redStreakCount;
    to.blueStreakCount = from.blueStreakCount;
    to.purpleStreakCountt = from.purpleStreakCountt;
    to.yellowStreakCount = from.yellowStreakCount;
}

const std::string& Entry(const std::vector<std::string>& texts, size_t language) {
    // Static because a reference to it is returned and must stay valid after the call.
    static const std::string empty;
    if (texts.empty()) return empty;
    // A language beyond the list falls back to the last text: with two texts, language 5 reads
    // index 1.
    return texts[std::min(language, texts.size() - 1)];
}

} // namespace

void AchievementManager::OnEnable() {
    Listen(true);
}

// A battle left by the home or restart button, or the game closed, reloads or ends the scene
// without a won or lost chapter: what was counted since the last save is written then.
void AchievementManager::OnDisable() {
    // Stops the handlers first, so that no event changes the counts after the closing save.
    Listen(false);
    Save();
}

// One table for both directions, so that whatever is registered is also unregistered. The inner
// lambda is generic because the handlers differ in signature. Save must not gain an overload, or
// its address could no longer be deduced here.
void AchievementManager::Listen(bool on) {
    auto bind = [this, on](EventTypes type, auto operation) {
        if (on)
            EventManager::RegisterEvent(type, this, operation);
        else
            EventManager::UnregisterEvent(type, this, operation);
    };
    bind(EventTypes::EnemyDead, &AchievementManager::EnemyKillFunction);
    bind(EventTypes::PlayerDead, &AchievementManager::LostHeroFunction);
    bind(EventTypes::CreatePlayer, &AchievementManager::ClassCountFunction);
    bind(EventTypes::BuyWithGold, &AchievementManager::DecreaseGold);
    bind(EventTypes::Portal, &AchievementManager::PortalCountFunction);
    bind(EventTypes::Lose, &AchievementManager::Save);
    bind(EventTypes::Win, &AchievementManager::Save);
}

void AchievementManager::Initialize() {
    // Must come first: loading overwrites openedHeroCount with the stored number, and the save at
    // the end of OpenCharacterEvent does nothing until isLoaded is set.
    Load();
    OpenCharacterEvent();
}

// Replaces all the counts in memory, so a repeated call drops whatever was not yet saved.
void AchievementManager::Load() {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    CopyStatistics(static_cast<const SaveRecord&>(*save), *this);
    isLoaded = true;
}

void AchievementManager::Save() {
    SaveManager* save = GameServicesManager::Record();
    // Without the isLoaded check, a save before the load would put the starting values over the
    // stored statistics.
    if (!isLoaded || !save) return;
    CopyStatistics(*this, static_cast<SaveRecord&>(*save));
    save->Save();
}

void AchievementManager::OpenCharacterEvent() {
    GameManager* game = GameManager::Instance.Get();
    if (game && game->CharacterCardsOpenManager) {
        const auto& cards = game->CharacterCardsOpenManager->Cards;
        // Counts all opened cards afresh instead of adding one, so repeated calls do not inflate
        // the number. Without a card manager the loaded count stands.
        openedHeroCount = static_cast<int32_t>(
            std::count_if(cards.begin(), cards.end(), [](const CharacterCards& card) { return card.IsOpened; }));
    }
    Save();
}

void AchievementManager::OpenUpgradeEvent(int32_t value) {
    // The caller passes the new total, not a step: calls with 7 and then 8 leave 8, not 15.
    totalUpgradeCount = value;
    Save();
}

// --- event updates

void AchievementManager::EnemyKillFunction(EventArgs&) {
    if (IsRunning()) ++killedEnemies;
}

void AchievementManager::LostHeroFunction(EventArgs& args) {
    engine::SceneObject* hero = static_cast<SceneObjectArgs&>(args).sceneObject.Get();
    // A hero whose kind left by merging is not a loss. If the object, its controller or its
    // variables are missing, the kind can't be checked and the hero is counted as lost.
    PlayerController* controller = hero ? hero->GetComponent<PlayerController>() : nullptr;
    if (controller && controller->playerVariables && herokind::LeftByMerging(controller->playerVariables->ObjectType))
        return;
    if (IsRunning()) ++lostHeros;
}

void AchievementManager::ClassCountFunction(EventArgs& args) {
    // The cast is unchecked, so CreatePlayer has to be raised with PoolTypeArgs. Unlike kills and
    // losses, these counts do not depend on a running game.
    switch (herokind::GroupOf(static_cast<PoolTypeArgs&>(args).type)) {
    case HeroKindGroup::Elementalist:
        ++totalElementalist;
        break;
    case HeroKindGroup::Melee:
        ++totalMelee;
        break;
    case HeroKindGroup::Ranged:
        ++totalRanged;
        break;
    case HeroKindGroup::Other:
        ++totalBuffer;
        break;
    }
}

void AchievementManager::DecreaseGold(EventArgs& args) {
    // Adds the price to the total spent; the gold the player holds is not touched here.
    totalSpendGold += static_cast<IntArgs&>(args).value;
    Save();
}

void AchievementManager::PortalCountFunction(EventArgs& args) {
    // Portals are matched by the names of their enum entries, so renaming an entry would silently
    // stop its count. A name not listed adds nothing.
    const std::string_view colour = engine::EnumName(static_cast<PortalArgs&>(args).type);
    if (colour == "Green") ++greeenStreakCount;
    if (colour == "Red") ++redStreakCount;
    if (colour == "Blue") ++blueStreakCount;
    if (colour == "Purple") ++purpleStreakCountt;
    if (colour == "Yellow") ++yellowStreakCount;
    Save();
}

// --- the lines

std::string AchievementManager::ValueText(int index) const {
    // The three arrays form one sequence: indices 0 to 5 are here, 6 to 8 are the decimals and 9
    // to 16 the rest. Index 7 reads floats[1], totalHPRegen; index 10 reads rest[1],
    // totalUpgradeCount. The order must match that of the texts, and an index outside 0 to 16
    // would read past an array.
    const int32_t integers[] = {killedEnemies, lostHeros, totalElementalist, totalMelee, totalRanged, totalBuffer};
    if (index < 6) return std::to_string(integers[index]);
    if (index < 9) {
        const float floats[] = {totalLifeSteal, totalHPRegen, totalHealthGainedWithItems};
        return fmt::format("{}", floats[index - 6]);
    }
    const int32_t rest[] = {openedHeroCount, totalUpgradeCount, totalSpendGold,     greeenStreakCount,
                            redStreakCount,  blueStreakCount,   purpleStreakCountt, yellowStreakCount};
    return std::to_string(rest[index - 9]);
}

std::vector<std::string> AchievementManager::GetAchievementDescriptions() const {
    // A negative language becomes 0 before the cast, which would otherwise turn it into a huge
    // index.
    const size_t language = static_cast<size_t>(std::max(0, TextViewBase::CurrentLanguage()));
    std::vector<std::string> lines;
    for (int k = 0; k < kStatisticCount; ++k) {
        // When there are fewer texts than statistics, the line is still made, with the value
        // alone.
        const AchievementTextSettings* entry = k < static_cast<int>(texts.size()) ? &texts[k] : nullptr;
        const std::string first = entry ? Entry(entry->First, language) : std::string();
        const std::string last = entry ? Entry(entry->Last, language) : std::string();
        // The spaces around the value are added here, so the texts need none of their own:
        // "Slain", 42 and "foes" show as "Slain 42 foes", with only the number coloured.
        lines.push_back(first + fmt::format(" {0}{1}{2} ", kValueColourOpen, ValueText(k), kValueColourClose) + last);
    }
    return lines;
}

} // namespace rw
