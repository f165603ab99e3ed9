// The stored values of the run's item stat pool, split around its cap-settings reference so that
// the stored text can name the caps by identity while every other member is a plain number or flag.
#pragma once
#include "engine/data/Reflect.h"

#include <cstdint>

namespace rw {

// The pool's fields that come before `PlayerCaps` in the stored text.
struct ItemStatValuesHead {
    int32_t skillCount = 0;
    bool mages = false;
    bool melees = false;
    bool ranges = false;
    bool supports = false;
    bool differents = false;
    bool sames = false;
    bool fullHp = false;
    bool halfHp = false;
    bool skillCountActive = false;
    bool oneCharacterActive = false;
    bool veteranActive = false;
    float deathValue = 0.0f;
    bool berserkerActive = false;
    bool justSupport = false;
    bool characterCountBuff = false;
    bool alreadyBuffed = false;
    bool chapterDamageBuff = false;
    bool chapterHealthBuff = false;
    bool deathActive = false;
    float Health = 0.0f;
    float Damage = 0.0f;
    float AttackSpeed = 0.0f;
    float ArmorRadius = 0.0f; // percent of damage taken away
    float CritChance = 0.0f;  // percent
    float DodgeChance = 0.0f; // percent
    float HpRegenValue = 0.0f;
    float LifeStealRate = 0.0f; // percent
    float UltiPower = 0.0f;
    float UltiTimer = 0.0f;
    float SkillPower = 0.0f;
    float SkillSpeed = 0.0f;
    float CappedHealth = 0.0f;
    float CappedDamage = 0.0f;
    float CappedAttackSpeed = 0.0f;
    float CappedArmorRadius = 0.0f;
    float CappedCritChance = 0.0f;
    float CappedDodgeChance = 0.0f;
    float CappedHpRegenValue = 0.0f;
    float CappedLifeStealRate = 0.0f;
    float CappedUltiPower = 0.0f;
    float CappedUltiTimer = 0.0f;
    float CappedSkillPower = 0.0f;
    float CappedSkillSpeed = 0.0f;
    bool IsOneCharacter = false;
    int32_t DifferentSkillCount = 0;
    float CurseDamage = 0.0f; // percent of current health per squad tick
    bool ForceHealing = false;
};
// clang-format off
RW_RECORD(ItemStatValuesHead,
    skillCount, mages, melees, ranges, supports, differents, sames, fullHp, halfHp, skillCountActive,
    oneCharacterActive, veteranActive, deathValue, berserkerActive, justSupport, characterCountBuff, alreadyBuffed,
    chapterDamageBuff, chapterHealthBuff, deathActive, Health, Damage, AttackSpeed, ArmorRadius, CritChance,
    DodgeChance, HpRegenValue, LifeStealRate, UltiPower, UltiTimer, SkillPower, SkillSpeed, CappedHealth,
    CappedDamage, CappedAttackSpeed, CappedArmorRadius, CappedCritChance, CappedDodgeChance, CappedHpRegenValue,
    CappedLifeStealRate, CappedUltiPower, CappedUltiTimer, CappedSkillPower, CappedSkillSpeed, IsOneCharacter,
    DifferentSkillCount, CurseDamage, ForceHealing)
// clang-format on

// The pool's fields that come after `PlayerCaps` in the stored text.
struct ItemStatValuesTail {
    int32_t MeleePower = 0;
    int32_t RangePower = 0;
    int32_t ElementalistPower = 0;
    int32_t SupportPower = 0;
    int32_t CappedMeleePower = 0;
    int32_t CappedRangePower = 0;
    int32_t CappedElementalistPower = 0;
    int32_t CappedSupportPower = 0;
    int32_t PiercingCount = 0;
    bool AreaActive = false;
    int32_t BossDamage = 0; // percent
    int32_t Price = 0;      // item-shop discount in percent
    float Speed = 0.0f;
    float CappedSpeed = 0.0f;
    float Range = 0.0f;
    bool XP = false;
    float Harvesting = 0.0f;
    float CappedHarvesting = 0.0f;
    // The squad counts each effect saw last.
    int32_t mageCount = 0;
    int32_t meleeCount = 0;
    int32_t rangedCount = 0;
    int32_t supportCount = 0;
    int32_t differentClassCount = 0;
    int32_t sameClassCount = 0;
    int32_t bigCount = 0;
    int32_t smallCount = 0;
    int32_t fullHpCount = 0;
    int32_t lowHpCount = 0;
    int32_t skillTempCount = 0;
    int32_t totalCharacterCount = 0;
};
// clang-format off
RW_RECORD(ItemStatValuesTail,
    MeleePower, RangePower, ElementalistPower, SupportPower, CappedMeleePower, CappedRangePower,
    CappedElementalistPower, CappedSupportPower, PiercingCount, AreaActive, BossDamage, Price, Speed, CappedSpeed,
    Range, XP, Harvesting, CappedHarvesting, mageCount, meleeCount, rangedCount, supportCount, differentClassCount,
    sameClassCount, bigCount, smallCount, fullHpCount, lowHpCount, skillTempCount, totalCharacterCount)
// clang-format on

} // namespace rw
