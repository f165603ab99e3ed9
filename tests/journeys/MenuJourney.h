// What the menu journeys share: a returning player's record booted into the real game scene, the
// menu reached with the day's weekly reward closed, rows of the menu's lists tapped as a finger
// would, and a run started from the battle button with the first offered hero taken.
#pragma once
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/ReturningPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace menujourney {

inline constexpr float kBootSeconds = 6.0f;
inline constexpr float kSettleSeconds = 2.0f;
inline constexpr const char* kBattleButton = "Canvas/Menu/Tabs/Map/Content/BattleButton";
inline constexpr const char* kFirstHero = "Canvas/GamePanel/Body/CardPick/Body/Content/Cards/Card0";
inline constexpr const char* kUpgradeRows = "Canvas/Menu/Tabs/Upgrade/Content/UpgradePanel/List/Content";

inline bool Shown(playtest::Driver& driver, std::string_view path) {
    engine::SceneObject* object = driver.Find(path);
    return object && object->ActiveInHierarchy();
}

using playtest::BootWithRecord;
using playtest::ReturningPlayer;

inline rw::SaveRecord Stored(playtest::Driver& driver) {
    return engine::FromJson<rw::SaveRecord>(driver.Preferences().GetString("SaveData", ""));
}

// Reaches the menu; the day's weekly reward, if it greets the player, is closed unclaimed.
inline void ReachMenu(playtest::Driver& driver) {
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
    driver.RunFor(kSettleSeconds);
    if (Shown(driver, "Canvas/WeeklyRewards")) {
        ASSERT_TRUE(driver.TapObject("Canvas/WeeklyRewards/Body/Close"));
        driver.RunFor(kSettleSeconds);
    }
}

// The `n`-th shown row of a list (the hidden template shares the rows' name), or null.
inline engine::SceneObject* ShownRow(playtest::Driver& driver, const char* list, size_t n) {
    engine::SceneObject* rows = driver.Find(list);
    if (!rows) return nullptr;
    size_t shown = 0;
    for (const auto& child : rows->Children())
        if (child->ActiveSelf() && shown++ == n) return child.get();
    return nullptr;
}

// Drags the scroll view around `row` as a finger would until the row's middle is in view.
inline void ScrollIntoView(playtest::Driver& driver, engine::SceneObject& row) {
    constexpr int kMostDrags = 8;
    constexpr float kDragSeconds = 0.3f;
    constexpr float kHoldSeconds = 0.2f; // held still at the end, so that the list does not fly on
    engine::ui::ScrollRect* scroll = nullptr;
    for (engine::SceneObject* up = row.Parent(); up && !scroll; up = up->Parent())
        scroll = up->GetComponent<engine::ui::ScrollRect>();
    auto* rect = engine::ui::RectOf(row);
    if (!scroll || !rect) return;
    for (int drag = 0; drag < kMostDrags; ++drag) {
        const engine::ui::UiRect view = scroll->View().ScreenRect();
        const glm::vec2 middle = rect->ScreenRect().Center();
        if (view.Contains(middle)) return;
        const float reach = view.Height() * 0.4f;
        const float push = std::clamp(view.Center().y - middle.y, -reach, reach);
        driver.Drag(view.Center(), view.Center() + glm::vec2(0.0f, push), kDragSeconds, kHoldSeconds);
        driver.RunFor(0.5f);
    }
}

// Taps the part at `inner` of the list's `n`-th shown row, scrolled into view first.
inline bool TapRow(playtest::Driver& driver, const char* list, size_t n, std::string_view inner = "") {
    engine::SceneObject* row = ShownRow(driver, list, n);
    if (row) ScrollIntoView(driver, *row);
    engine::SceneObject* target = !row ? nullptr : inner.empty() ? row : row->Find(inner);
    auto* rect = target ? engine::ui::RectOf(*target) : nullptr;
    if (!rect) return false;
    driver.Tap(rect->ScreenRect().Center());
    return true;
}

// The label at `inner` of the list's `n`-th shown row.
inline std::string RowLabel(playtest::Driver& driver, const char* list, size_t n, std::string_view inner) {
    engine::SceneObject* row = ShownRow(driver, list, n);
    engine::SceneObject* target = row ? row->Find(inner) : nullptr;
    auto* label = target ? target->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->text : std::string();
}

// From the menu: the battle button, then the first offered hero, as a run is started.
inline void StartRunAndTakeAHero(playtest::Driver& driver) {
    ASSERT_TRUE(driver.TapObject(kBattleButton));
    ASSERT_TRUE(driver.RunUntil([&] { return Shown(driver, kFirstHero); }, kSettleSeconds * 2.0f));
    driver.RunFor(1.0f);
    ASSERT_TRUE(driver.TapObject(kFirstHero));
    driver.RunFor(kSettleSeconds);
}

inline void ExpectNoErrors(const playtest::Driver& driver) {
    EXPECT_EQ(driver.Errors(), 0) << (driver.ErrorLines().empty() ? "" : driver.ErrorLines().front());
}

} // namespace menujourney
