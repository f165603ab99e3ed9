// What one automatic run came to, printed as one line of JSON for scripts to read. The fields are
// named as the JSON keys are.
#pragma once
#include "engine/data/Reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace playtest {

struct RunReport {
    uint64_t seed = 0;
    std::string profile;
    bool idle = false; // the player never touched the joystick in a chapter
    int32_t chapters_won = 0;
    int32_t chapters = 0; // chapters of the run, read from the victory screen; 0 without one
    bool victory = false;
    int32_t kills = 0;
    int32_t errors = 0;                // logged errors and exceptions
    float game_seconds = 0.0f;         // from the boot to the end of the run
    float first_level_up_seconds = -1; // into the first chapter; -1: none
    int32_t first_merge_chapter = -1;  // the chapter (from 1) in which a "Big" hero first stood; -1: none
    int32_t cards_picked = 0;
    std::vector<std::string> picks; // the names on the cards picked, in order
    int32_t items_bought = 0;
    int32_t first_item_chapter = -1; // the chapter won (from 1) after which the first item was bought; -1: none
    std::vector<int32_t> shop_gold;  // the run's gold shown as each item shop opened
    int32_t portals_taken = 0;
    int32_t menu_gold_before = -1; // the menu's gold before the battle and after the run; -1: unread
    int32_t menu_gold_after = -1;
    std::string stalled; // what the run stopped advancing on; empty when it went on
    std::vector<std::string> error_lines;

    bool Failed() const { return errors > 0 || !stalled.empty(); }
};
RW_RECORD(RunReport, seed, profile, idle, chapters_won, chapters, victory, kills, errors, game_seconds,
          first_level_up_seconds, first_merge_chapter, cards_picked, picks, items_bought, first_item_chapter, shop_gold,
          portals_taken, menu_gold_before, menu_gold_after, stalled, error_lines)

} // namespace playtest
