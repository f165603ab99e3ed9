// The run manager of a battle scene. Only what the squad, the item pool and the draft call, until
// the class itself is built.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

namespace rw {

class ObjectPool;
class StatsManager;
class SquadManager;
class CardManager;
class CollectableManager;
class ItemSpecificEfects;
class CharacterCardsOpenManager;
class Level2CharacterCards;
class AchievementManager;
class UIManager;
class AudioManager;
class EnemyManager;
class MapGenerator;
class WaveManager;

class GameManager : public engine::Component {
    RW_COMPONENT(GameManager)
public:
    static inline engine::Ref<GameManager> Instance;

    engine::Ref<::rw::ObjectPool> ObjectPool;
    engine::Ref<::rw::StatsManager> StatsManager;
    engine::Ref<::rw::SquadManager> SquadManager;
    engine::Ref<::rw::CardManager> CardManager;
    engine::Ref<::rw::CollectableManager> CollectableManager;
    engine::Ref<::rw::ItemSpecificEfects> ItemSpecificEfects;
    engine::Ref<::rw::CharacterCardsOpenManager> CharacterCardsOpenManager;
    engine::Ref<::rw::Level2CharacterCards> Level2CharacterCards;
    engine::Ref<::rw::AchievementManager> AchievementManager;
    engine::Ref<::rw::UIManager> UIManager;
    engine::Ref<::rw::EnemyManager> EnemyManager;
    engine::Ref<::rw::WaveManager> WaveManager;
    engine::Ref<::rw::MapGenerator> MapGenerator;
    engine::Ref<::rw::AudioManager> AudioManager;

    int32_t squadLevel = 0;
    bool isGameStart = false;
    bool IsGameStart() const { return isGameStart; }
    bool IsSelectedPortal = true;
    bool CanDone = true;
    // x min, x max, z min, z max of the circle; all 0 leaves the circle's own square bound.
    glm::vec4 Clamp{0.0f};
    std::vector<int32_t> LevelUpExps;

    void Awake() override { Instance = this; }
    // The best chapter reached.
    int32_t playerRecord = 0;
    // Copies the record and the no-ads flag into the save record and writes it.
    void Save() {}
    // Counts the time since the last session toward energy.
    void GetTime() {}
};

} // namespace rw
