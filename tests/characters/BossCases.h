// What the boss tests share, on a small battlefield and in the real game scene alike: the clip
// events each ulti of each boss must fire, a log of the clip events a boss's animator sends, and a
// count of the chapters won.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/events/EventManager.h"
#include "engine/animation/ClipEventReceiver.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bosscases {

// Writes down the clip events the boss's animator sends to its object.
struct ClipLog : engine::Component, engine::ClipEventReceiver {
    RW_COMPONENT(ClipLog)
    std::vector<std::string> names;
    bool OnClipEvent(std::string_view name) override {
        names.emplace_back(name);
        return false;
    }
    bool Fired(std::string_view event) const {
        for (const std::string& name : names)
            if (name == event) return true;
        return false;
    }
};

// Counts the chapters won.
struct WinWatch : engine::Component {
    RW_COMPONENT(WinWatch)
    int wins = 0;
    void OnEnable() override { rw::EventManager::RegisterEvent(rw::EventTypes::Win, this, &WinWatch::OnWin); }
    void OnDisable() override { rw::EventManager::UnregisterEvent(rw::EventTypes::Win, this, &WinWatch::OnWin); }
    void OnWin() { ++wins; }
};

struct BossCase {
    rw::ObjectType kind;
    // The events each ulti's clip must fire, by ulti name.
    std::map<std::string, std::vector<std::string>> abilities;
    // The behaviour its template is built with.
    std::string controller = "BossControllers";
};

inline const std::vector<BossCase>& Bosses() {
    using rw::ObjectType;
    static const std::vector<BossCase> bosses = {
        {ObjectType::SkeletonBoss,
         {{"Summon", {"SpawnUnitsEvent", "BuffHimSelfEvent"}},
          {"Slam", {"SpawnIndicator", "GroundSlam"}},
          {"Rock", {"CreateRock", "StartAimTargetEvent", "ThrowObjectEvent"}},
          {"Charge", {"LaunchTargetEvent"}}},
         "SkeletonBossController"},
        {ObjectType::Eye,
         {{"Fan", {"RotateToPlayer", "ThrowProjectileEvent"}},
          {"Spiral", {"SpiralMovementRoutine"}},
          {"Laser", {"LaserUlti"}}}},
        {ObjectType::Spider,
         {{"Brood", {"RotateWolfToPlayer", "SpawnUnitsEvent"}},
          {"Pounce", {"RotateWolfToPlayer", "LaunchTargetEvent"}},
          {"Stomp", {"SpawnIndicator", "GroundSlam"}}}},
        {ObjectType::EyeDemon,
         {{"Fan", {"RotateToPlayer", "ThrowProjectileEvent"}},
          {"Rage", {"BuffHimSelfEvent"}},
          {"Charge", {"LaunchTargetEvent"}},
          {"Laser", {"LaserUlti"}}}},
        {ObjectType::Abdomination,
         {{"Lob", {"AbdominationRangedAttack"}}, {"Rain", {"AbdominationUlti", "AbdominationUltiFall"}}},
         "AbdominationController"},
    };
    return bosses;
}

// Whether `log` holds every event of every ulti of `boss`.
inline bool FiredAll(const BossCase& boss, const ClipLog& log) {
    for (const auto& [ulti, events] : boss.abilities)
        for (const std::string& event : events)
            if (!log.Fired(event)) return false;
    return true;
}

} // namespace bosscases
