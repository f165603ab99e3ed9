// The balance of the squad's seven skills, one record each, read from assets/tuning/Skills.json and
// checked: a timer for every level a pick can reach (seven on the event map), meteors that land
// before they expire, and reaches above zero.
//
//   rw::SkillTuning skills = engine::TuningLoader().Load<rw::SkillTuning>(rw::SkillTuning::kFile);
#pragma once
#include "core/tuning/FireSkillSettings.h"
#include "core/tuning/HelesonSettings.h"
#include "core/tuning/LightningSettings.h"
#include "core/tuning/MeteorSettings.h"
#include "core/tuning/NovaSettings.h"
#include "core/tuning/ProjectileSkillSettings.h"
#include "core/tuning/TornadoSettings.h"

namespace rw {

struct SkillTuning {
    static constexpr const char* kFile = "Skills.json";
    // Level entries every timer array needs: one event-map pick grants seven levels.
    static constexpr size_t kLevels = 7;

    FireSkillSettings Fire;
    HelesonSettings Heleson;
    LightningSettings Lightning;
    MeteorSettings Meteor;
    NovaSettings Nova;
    ProjectileSkillSettings Projectile;
    TornadoSettings Tornado;

    void Validate(engine::TuningCheck& check) const;
};
RW_RECORD(SkillTuning, Fire, Heleson, Lightning, Meteor, Nova, Projectile, Tornado)

} // namespace rw
