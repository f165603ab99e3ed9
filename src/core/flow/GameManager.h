// The run manager of a game scene, as far as the battlefield reaches it: the live instance, the run
// flag and the scene's managers. The full run manager brings set-up, run start, win and loss.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class AudioManager;
class CollectableManager;
class EnemyManager;
class ItemSpecificEfects;
class MapGenerator;
class ObjectPool;
class SquadManager;
class WaveManager;

class GameManager : public engine::Component {
    RW_COMPONENT(GameManager)
public:
    inline static engine::Ref<GameManager> Instance;

    engine::Ref<::rw::ObjectPool> ObjectPool;
    engine::Ref<::rw::SquadManager> SquadManager;
    engine::Ref<::rw::EnemyManager> EnemyManager;
    engine::Ref<::rw::WaveManager> WaveManager;
    engine::Ref<::rw::MapGenerator> MapGenerator;
    engine::Ref<::rw::CollectableManager> CollectableManager;
    engine::Ref<::rw::AudioManager> AudioManager;
    engine::Ref<::rw::ItemSpecificEfects> ItemSpecificEfects;

    // The run flag: true while the battle runs.
    bool isGameStart = false;
    bool IsGameStart() const { return isGameStart; }

    void Awake() override {
        if (!Instance) Instance = this;
    }
};

} // namespace rw
