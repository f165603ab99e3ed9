// Pool entries of the character templates.
#include "content/characters/CharacterPool.h"

#include "content/characters/BossTemplates.h"
#include "content/characters/EnemyTemplates.h"
#include "content/characters/HeroTemplates.h"
#include "engine/scene/SceneObject.h"

namespace rw {

namespace {
constexpr int32_t kSmallHeroes = 3; // three of a kind merge, so at least three wait
constexpr int32_t kBigHeroes = 1;
constexpr int32_t kShadows = 4; // one merged mushroom's full set
} // namespace

std::vector<ObjectPool::Pool> characterPoolEntries(engine::SceneObject& templates, const CharacterTuning& tuning) {
    std::vector<ObjectPool::Pool> entries{
        {ObjectType::Mushroom, mushroomTemplate(templates, false, tuning.heroes.at("Mushroom")), kSmallHeroes, 0},
        {ObjectType::MushroomBig, mushroomTemplate(templates, true, tuning.heroes.at("MushroomBig")), kBigHeroes, 0},
        {ObjectType::ShadowMushroom, shadowMushroomTemplate(templates, tuning.heroes.at("ShadowMushroom")), kShadows,
         0},
    };
    for (ObjectPool::Pool& enemy : enemyPoolEntries(templates, tuning))
        entries.push_back(enemy);
    for (ObjectPool::Pool& boss : bossPoolEntries(templates))
        entries.push_back(boss);
    entries.push_back(slimeBlobPoolEntry(templates));
    return entries;
}

} // namespace rw
