// Tuning record HumanoidSettings: what every character record holds: its damage flavour and its five sound clips.
#pragma once
#include "core/enums/AttackType.h"
#include "core/tuning/TuningTypes.h"

namespace rw {

// What every character record holds: its damage flavour and its five sound clips.
struct HumanoidSettings {
    rw::AttackType AttackType = rw::AttackType::Default;
    AssetRef InitializeSound;
    AssetRef AttackStartSound;
    AssetRef AttackEndSound;
    AssetRef UltiSound;
    AssetRef DeadSound;
};
RW_RECORD(HumanoidSettings, AttackType, InitializeSound, AttackStartSound, AttackEndSound, UltiSound, DeadSound)

} // namespace rw
