// The rules the skills' balance must hold.
#include "battlefield/skills/SkillTuning.h"

namespace rw {

// Hands each balance rule to the check with the name of the setting and a message for whoever
// edits the tuning file. The timer arrays may be longer than kLevels but not shorter.
void SkillTuning::Validate(engine::TuningCheck& check) const {
    check.Require(Fire.CoolDownTimes.size() >= kLevels, "Fire.CoolDownTimes", "needs an entry for each of 7 levels");
    check.Require(Lightning.AttackTimers.size() >= kLevels, "Lightning.AttackTimers",
                  "needs an entry for each of 7 levels");
    check.Require(Meteor.AttackTimers.size() >= kLevels, "Meteor.AttackTimers", "needs an entry for each of 7 levels");
    check.Require(Nova.AttackTimers.size() >= kLevels, "Nova.AttackTimers", "needs an entry for each of 7 levels");
    check.Require(Projectile.AttackTimers.size() >= kLevels, "Projectile.AttackTimers",
                  "needs an entry for each of 7 levels");
    // Equal times fail as well: a fall of 1.5 seconds needs a DestroyTime above 1.5.
    check.Require(Meteor.DestroyTime > Meteor.MoveTime, "Meteor.DestroyTime", "must outlast the fall (MoveTime)");
    check.Require(Meteor.Clamp > 0, "Meteor.Clamp", "must be above 0");
    // A shot's flight lasts distance times MoveTime, so 0 would leave it no time to travel.
    check.Require(Projectile.MoveTime > 0.0f, "Projectile.MoveTime", "must be above 0");
    check.Require(Tornado.MoveTime > 0.0f && Tornado.EndDistance > 0, "Tornado.MoveTime",
                  "tornados must travel: MoveTime and EndDistance above 0");
    check.Require(Heleson.LapTime > 0.0f, "Heleson.LapTime", "must be above 0");
    // Five reaches share one report, so a failure does not tell which of them broke the rule.
    check.Require(Fire.DamageRadius > 0.0f && Heleson.DamageRadius > 0.0f && Lightning.DamageRadius > 0.0f &&
                      Meteor.DamageRadius > 0.0f && Nova.Radius > 0.0f,
                  "DamageRadius", "every reach must be above 0");
}

} // namespace rw
