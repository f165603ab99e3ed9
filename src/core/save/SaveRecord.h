// The stored fields of the save record, in the order of their JSON keys. SaveManager is this
// record plus its load and save; owners of a slice read and write these fields directly.
#pragma once
#include "core/enums/MapType.h"
#include "core/save/AllSkins.h"
#include "core/save/CharacterCards.h"
#include "core/save/Level2Cards.h"
#include "core/save/Mission.h"
#include "core/save/MyCharacter.h"
#include "core/save/MyItem.h"
#include "core/save/MySkill.h"
#include "core/tuning/DailyRewards.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

// RW_RECORD below has to name each field that should be stored, so a new member needs an entry
// there too. SaveManager copies the whole struct before parsing, which is why the members are
// plain copyable values. The initialisers are what a record holds before any load.
struct SaveRecord {
    // Stored like the rest but not trusted on reading: SaveManager sets it again after each
    // successful load, according to the place the text came from.
    bool IsLocal = false;
    std::vector<int32_t> Levels;
    // The rw:: prefix is needed because the member has the same name as its row type.
    // MyCharacters, MySkills and MyItems use it as well.
    std::vector<rw::AllSkins> AllSkins;
    // lifetime statistics
    int32_t killedEnemies = 0;
    int32_t lostHeros = 0;
    int32_t totalElementalist = 0;
    int32_t totalMelee = 0;
    int32_t totalRanged = 0;
    int32_t totalBuffer = 0;
    float totalLifeSteal = 0.0f;
    float totalHPRegen = 0.0f;
    float totalHealthGainedWithItems = 0.0f;
    int32_t openedHeroCount = 0;
    int32_t totalUpgradeCount = 0;
    int32_t totalSpendGold = 0;
    int32_t greeenStreakCount = 0;
    int32_t redStreakCount = 0;
    int32_t blueStreakCount = 0;
    // Member names double as JSON keys, so the odd spellings here and in greeenStreakCount are
    // part of the stored format. Renaming one would cut it off from values already saved.
    int32_t purpleStreakCountt = 0;
    int32_t yellowStreakCount = 0;
    std::vector<CharacterCards> Cards;
    bool NoAds = false;
    int32_t PlayerRecord = 0;
    // knowledge track
    std::vector<bool> earnedGifts;
    float expRate = 0.0f;
    // The knowledge track's level, separate from currentLevel among the currencies and from
    // squadLevel in the run checkpoint.
    int32_t level = 0;
    // missions and their counters
    std::vector<Mission> Missions;
    // Feeds the missions and is kept apart from killedEnemies in the lifetime statistics, so
    // changing one does not change the other.
    int32_t enemyKillCount = 0;
    int32_t completedChapterCount = 0;
    int32_t greenPortalCount = 0;
    int32_t redPortalCount = 0;
    int32_t bluePortalCount = 0;
    int32_t purplePortalCount = 0;
    int32_t yellowPortalCount = 0;
    int32_t heroLevel2Count = 0;
    int32_t max3HeroChapterCount = 0;
    int32_t skillMaxLvlCount = 0;
    int32_t killLessThanCount = 0;
    int32_t noHeroLostChapterCount = 0;
    int32_t onlyMeleeWaveCount = 0;
    int32_t onlyRangedWaveCount = 0;
    int32_t onlyElementalistWaveCount = 0;
    int32_t endHeroNumberCount = 0;
    // settings
    bool MusicOn = false;
    // UIManager::Load turns music, sound and vibration on until its first save, so false is not
    // what a new player ends up with.
    bool SoundOn = false;
    bool VibrationOn = false;
    int32_t LanguageCount = 0;
    // Written by SavesTerm, while the switches and the language around it are written by
    // UIManager.
    bool AcceptTerm = false;
    // At 1 the menu tutorial is running and UIManager keeps the weekly rewards closed.
    int32_t TutorialCount = 0;
    // currencies and menu level
    int32_t currentLevel = 0;
    int32_t MaxLevel = 0;
    int32_t currentExp = 0;
    int32_t currentMaxExp = 0;
    int32_t currentEnergy = 0;
    int32_t currentDiamond = 0;
    int32_t currentGold = 0;
    // UIManager pays the last round from StatsManager's members of the same names, not directly
    // from this field and the next.
    int32_t lastEarnedGold = 0;
    int32_t lastEarnedXp = 0;
    // permanent upgrades
    float UpgHealth = 0.0f;
    float UpgDamage = 0.0f;
    float UpgAttackSpeed = 0.0f;
    float UpgArmor = 0.0f;
    float UpgCrit = 0.0f;
    float UpgDodge = 0.0f;
    float UpgHPRegen = 0.0f;
    float UpgLifeSteal = 0.0f;
    float UpgAttackRange = 0.0f;
    float UpgHarvesting = 0.0f;
    float UpgMoveSpeed = 0.0f;
    // the run checkpoint: killValue to levelItemPanel
    int32_t killValue = 0;
    // Part of the run checkpoint and separate from currentGold, which belongs to the currencies.
    int32_t goldValue = 0;
    MapType mapType = MapType::Green;
    // Zero means there is no run to continue: UIManager::HasStoredRun then answers false even if
    // the preference flag is set.
    int32_t WaveCount = 0;
    std::vector<rw::MyCharacter> MyCharacters;
    std::vector<rw::MySkill> MySkills;
    std::vector<rw::MyItem> MyItems;
    int32_t squadLevel = 0;
    int32_t exp = 0;
    int32_t Archer_PiercingCount = 0;
    int32_t Crossbow_ArrowCount = 0;
    int32_t Bomber_UltiCount = 0;
    int32_t Tank_UltiCount = 0;
    int32_t SpearGuy_SpearLevel = 0;
    int32_t Mushroom_ShadowLevel = 0;
    int32_t FireMage_BurnCount = 0;
    // Fractional, like Healer_ManaCount and Grawly_GhostModeTimer; the other hero values in this
    // block are whole numbers.
    float IceMage_UltiLevel = 0.0f;
    int32_t Zeus_ElectricCount = 0;
    float Healer_ManaCount = 0.0f;
    int32_t Drummer_ShockStunTimer = 0;
    float Grawly_GhostModeTimer = 0.0f;
    int32_t Soldier_DroneCount = 0;
    int32_t Havoc_RadiusCount = 0;
    // Belongs to the run checkpoint, unlike the Upg fields above, which are permanent.
    std::vector<Level2Cards> L2Cards;
    int32_t levelItemPanel = 0;
    // timers and dates
    std::string GoldChestTimer;   // Unix seconds (UTC) as decimal text
    // Empty until first written, so a reader must handle empty text before converting it. A value
    // of "86400" would be one day after the Unix epoch.
    std::string SilverChestTimer; // Unix seconds (UTC) as decimal text
    // Follows the device's time zone, so it cannot be compared directly with the UTC seconds in
    // the timers.
    std::string LastLoginDate;    // local date text
    int32_t RewardDay = 0;
    std::string Streaks;
    std::vector<DailyRewards> ChosenRewards;
    bool isFirstWeek = false;
    std::string LastGoldDrav;    // local date text
    std::string LastSessionTime; // Unix seconds (UTC) as decimal text
};

// clang-format off
RW_RECORD(SaveRecord,
    IsLocal, Levels, AllSkins,
    killedEnemies, lostHeros, totalElementalist, totalMelee, totalRanged, totalBuffer,
    totalLifeSteal, totalHPRegen, totalHealthGainedWithItems, openedHeroCount, totalUpgradeCount,
    totalSpendGold, greeenStreakCount, redStreakCount, blueStreakCount, purpleStreakCountt, yellowStreakCount,
    Cards, NoAds, PlayerRecord, earnedGifts, expRate, level, Missions,
    enemyKillCount, completedChapterCount, greenPortalCount, redPortalCount, bluePortalCount,
    purplePortalCount, yellowPortalCount, heroLevel2Count, max3HeroChapterCount, skillMaxLvlCount,
    killLessThanCount, noHeroLostChapterCount, onlyMeleeWaveCount, onlyRangedWaveCount,
    onlyElementalistWaveCount, endHeroNumberCount,
    MusicOn, SoundOn, VibrationOn, LanguageCount, AcceptTerm, TutorialCount,
    currentLevel, MaxLevel, currentExp, currentMaxExp, currentEnergy, currentDiamond, currentGold,
    lastEarnedGold, lastEarnedXp,
    UpgHealth, UpgDamage, UpgAttackSpeed, UpgArmor, UpgCrit, UpgDodge, UpgHPRegen, UpgLifeSteal,
    UpgAttackRange, UpgHarvesting, UpgMoveSpeed,
    killValue, goldValue, mapType, WaveCount, MyCharacters, MySkills, MyItems, squadLevel, exp,
    Archer_PiercingCount, Crossbow_ArrowCount, Bomber_UltiCount, Tank_UltiCount, SpearGuy_SpearLevel,
    Mushroom_ShadowLevel, FireMage_BurnCount, IceMage_UltiLevel, Zeus_ElectricCount, Healer_ManaCount,
    Drummer_ShockStunTimer, Grawly_GhostModeTimer, Soldier_DroneCount, Havoc_RadiusCount, L2Cards,
    levelItemPanel, GoldChestTimer, SilverChestTimer, LastLoginDate, RewardDay, Streaks, ChosenRewards,
    isFirstWeek, LastGoldDrav, LastSessionTime)
// clang-format on

} // namespace rw
