// The squad's seven skills as the battle scenes hold them: each on its own child of the squad
// circle with its looks (flame, blade ring, reach ring, strike bolt, meteor, shot, tornado), and
// the templates of the objects they spawn added to the pool.
//
//   content::skills::SquadSkills skills = content::skills::BuildSquadSkills(world, circle, pool, tuning);
//   pool.Initialize(); // once every kind's entry is in
#pragma once

namespace engine {
class World;
class SceneObject;
} // namespace engine

namespace rw {
class FireSkillController;
class HelesonSkillController;
class LightningSkillController;
class MeteorSkillController;
class NovaSkillController;
class ObjectPool;
class ProjectileSkillController;
class TornadoSkillController;
struct SkillTuning;
} // namespace rw

namespace content::skills {

struct SquadSkills {
    rw::FireSkillController* fire = nullptr;
    rw::HelesonSkillController* blades = nullptr;
    rw::LightningSkillController* lightning = nullptr;
    rw::MeteorSkillController* meteors = nullptr;
    rw::NovaSkillController* nova = nullptr;
    rw::ProjectileSkillController* shots = nullptr;
    rw::TornadoSkillController* tornados = nullptr;
};

// Builds the skills under `circle` and appends the pooled kinds (HelesonSkill, ElectricSkill,
// MeteorSkill, ProjectileSkill, TornadoSkill) to the pool's entries.
SquadSkills BuildSquadSkills(engine::World& world, engine::SceneObject& circle, rw::ObjectPool& pool,
                             const rw::SkillTuning& tuning);

} // namespace content::skills
