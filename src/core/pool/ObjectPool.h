// Hands out and takes back the scene objects that come and go in battle, keyed by ObjectType.
// Each kind is cloned from a template: `Size` clones in advance, more on demand up to `MaxSize`;
// returned objects wait inactive under the pool, oldest first.
//
//   SceneObject* enemy = pool.SpawnFromPool(ObjectType::Knight, position, {0, 90, 0});
//   if (enemy) ... pool.ReturnToPool(ObjectType::Knight, *enemy);
//
// Failures are logged and answered with null; nothing is thrown.
#pragma once
#include "core/enums/ObjectType.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <deque>
#include <glm/vec3.hpp>
#include <map>
#include <span>
#include <vector>

namespace rw {

class ObjectPool : public engine::Component {
    RW_COMPONENT(ObjectPool)
public:
    // One entry per kind, set in the scene.
    struct Pool {
        ObjectType Type = ObjectType::Archer;
        engine::Ref<engine::SceneObject> Template;
        // Clones made in advance; 0 leaves the kind without a queue.
        int32_t Size = 0;
        // Most objects of the kind that may exist in total; 0 means no limit.
        int32_t MaxSize = 100;
    };

    std::vector<Pool> Pools;
    // The inactive objects ready to hand out, per kind that has a queue.
    std::map<ObjectType, std::deque<engine::Ref<engine::SceneObject>>> PoolDictionary;

    // (Re)builds the queues and counters from Pools; objects of an earlier build are not handed out again.
    void Initialize();
    // An object of the kind, placed and switched on, or null. With a parent the position and Euler
    // angles (degrees) are local to it; without one they are world values.
    engine::SceneObject* SpawnFromPool(ObjectType tag, glm::vec3 localPosition, glm::vec3 localRotation,
                                       engine::SceneObject* parent = nullptr);
    // Puts the object back under the pool, switched off, at the end of its kind's queue.
    void ReturnToPool(ObjectType tag, engine::SceneObject& obj);
    void ReturnObjectsToPool(std::span<engine::SceneObject* const> objects, ObjectType tag);
    // Objects of the kind handed out and not back yet: those made minus those waiting in the queue.
    int32_t OutstandingCount(ObjectType tag) const;

    // The pool builds itself when it is created: content that fills Pools after adding the
    // component builds the object inactive and switches it on once Pools is set.
    void Awake() override { Initialize(); }

private:
    void BuildQueue(const Pool& entry);
    engine::SceneObject* TakeQueued(std::deque<engine::Ref<engine::SceneObject>>& queue);
    engine::SceneObject* CloneOnDemand(ObjectType tag);
    static void Place(engine::SceneObject& object, glm::vec3 position, glm::vec3 eulerDegrees,
                      engine::SceneObject* parent);

    // Objects of the kind made so far: the entry's size, +1 per object made on demand.
    std::map<ObjectType, int32_t> TotalObjectCountDictionary;
};

} // namespace rw
