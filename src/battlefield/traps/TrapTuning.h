// The tuning of the five map traps, the breakable box and its four power-ups, read from one file
// and checked when it loads: every chapter divisor at least 1, a bomb square of at least 2, and
// timers that move on.
#pragma once
#include "core/tuning/BoxSettings.h"
#include "core/tuning/IceRainSettings.h"
#include "core/tuning/PowerUpSettings.h"
#include "core/tuning/SandStromSettings.h"
#include "core/tuning/ShipTrapSettings.h"
#include "core/tuning/TentacleSettings.h"
#include "core/tuning/TuningTypes.h"
#include "core/tuning/TurretSettings.h"

#include <vector>

namespace rw {

struct TrapTuning {
    IceRainSettings IceRain;
    SandStromSettings SandStorm;
    ShipTrapSettings Ship;
    TentacleSettings Tentacle;
    TurretSettings Turret;
    ::rw::BoxSettings Box;
    // Weight of each power-up kind in a box's drop table.
    struct Drop {
        ObjectType Type = ObjectType::GoldCollectable;
        int32_t Rate = 0;
    };
    std::vector<Drop> Drops;
    std::vector<PowerUpSettings> PowerUps;

    void Validate(engine::TuningCheck& check) const {
        check.Require(IceRain.anotherRadiusCopyLevel >= 1, "IceRain.anotherRadiusCopyLevel", "must be at least 1");
        check.Require(IceRain.radius > 0.0f, "IceRain.radius", "must be above 0");
        check.Require(SandStorm.anotherDamageLevel >= 1, "SandStorm.anotherDamageLevel", "must be at least 1");
        check.Require(SandStorm.duration > 0.0f, "SandStorm.duration", "must be above 0");
        check.Require(Ship.anotherBombCopyLevel >= 1, "Ship.anotherBombCopyLevel", "must be at least 1");
        check.Require(Ship.bombDropRadius >= 2, "Ship.bombDropRadius", "must be at least 2");
        check.Require(Ship.dropRate > 0.0f, "Ship.dropRate", "must be above 0");
        check.Require(Ship.speedOfShip > 0.0f, "Ship.speedOfShip", "is seconds per leg, above 0");
        check.Require(Tentacle.anotherCopyLevel >= 1, "Tentacle.anotherCopyLevel", "must be at least 1");
        check.Require(Turret.attackDuration > 0.0f, "Turret.attackDuration", "must be above 0");
        check.Require(PowerUps.size() == 4, "PowerUps", "needs one entry for each of the four kinds");
        check.Require(!Drops.empty(), "Drops", "needs at least one row");
    }
};
RW_RECORD(TrapTuning::Drop, Type, Rate)
RW_RECORD(TrapTuning, IceRain, SandStorm, Ship, Tentacle, Turret, Box, Drops, PowerUps)

} // namespace rw
