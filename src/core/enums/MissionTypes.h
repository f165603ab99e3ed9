// MissionTypes: one per lifetime counter of the save record; value 1 has no Type suffix.
// Numbered from 0 in declaration order; the numbers are stored and the names are used as text.
#pragma once
#include "engine/data/Reflect.h"

namespace rw {

// clang-format off
RW_ENUM(MissionTypes,
    enemyKillCountType,
    completedChapterCount,
    greenPortalCountType,
    redPortalCountType,
    bluePortalCountType,
    purplePortalCountType,
    yellowPortalCountType,
    heroLevel2CountType,
    max3HeroChapterCountType,
    skillMaxLvlCountType,
    killLessThanCountType,
    noHeroLostChapterCountType,
    onlyMeleeWaveCountType,
    onlyRangedWaveCountType,
    onlyElementalistWaveCountType,
    endHeroNumberCountType)
// clang-format on

} // namespace rw
