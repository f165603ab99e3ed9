// Tuning record LandSettings (assets/tuning/MapSettings.json): for each colour its props' weights and its portal's
// bonus, and how many portals the portal room offers.
#pragma once
#include "core/enums/MapType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace rw {

struct LandSettings {
    // A prop of the land's kit and its weight in points of a 0 to 99 draw.
    struct PropWeight {
        std::string Prop;
        int32_t Rate = 0;
        void Validate(engine::TuningCheck& check) const {
            check.Require(!Prop.empty(), "Prop", "must name a prop");
            check.Require(Rate >= 0, "Rate", "must not be negative");
        }
    };
    // One colour's map.
    struct Land {
        MapType Type = MapType::Green;
        std::vector<PropWeight> Props;
        // Green: health, Yellow: attack speed fraction, Blue: units per second, Purple and Red: percent.
        float PortalValue = 0.0f;
        void Validate(engine::TuningCheck& check) const {
            int32_t sum = 0;
            for (const PropWeight& prop : Props)
                sum += prop.Rate;
            check.Require(sum <= kDrawTop, "Props", "weights must sum to at most 99; the rest stays empty");
            check.Require(PortalValue > 0.0f, "PortalValue", "must be above 0");
        }
    };

    static constexpr int32_t kDrawTop = 99;
    static constexpr int32_t kMaxPortalSlots = 5;
    std::vector<Land> Lands;
    int32_t PortalSlots = 3;

    void Validate(engine::TuningCheck& check) const {
        std::set<MapType> colours;
        for (const Land& land : Lands)
            colours.insert(land.Type);
        check.Require(Lands.size() == 5 && colours.size() == 5, "Lands", "must hold each of the five colours once");
        check.Require(PortalSlots >= 1 && PortalSlots <= kMaxPortalSlots, "PortalSlots", "must be 1 to 5");
    }
};
RW_RECORD(LandSettings::PropWeight, Prop, Rate)
RW_RECORD(LandSettings::Land, Type, Props, PortalValue)
RW_RECORD(LandSettings, Lands, PortalSlots)

} // namespace rw
