// The pool's queues: building them from the entries, handing out, cloning on demand, taking back.
#include "core/pool/ObjectPool.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <string>

namespace rw {
namespace {

// Falls back to the number when the enum value has no name, so a log line still tells which kind
// it is about.
std::string KindName(ObjectType type) {
    std::string_view name = engine::EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

} // namespace

void ObjectPool::Initialize() {
    PoolDictionary.clear();
    TotalObjectCountDictionary.clear();
    for (const Pool& entry : Pools) {
        // An entry without advance clones gets neither a count nor a queue, so SpawnFromPool
        // answers null for its kind even where MaxSize would allow objects.
        if (entry.Size <= 0) continue;
        // A second entry of one kind is a scene mistake; the first one stands and the pool goes on.
        if (TotalObjectCountDictionary.contains(entry.Type)) {
            engine::Log::Error("Havuzda {} etiketi birden fazla tanımlı; sonraki kayıt atlandı.", KindName(entry.Type));
            continue;
        }
        BuildQueue(entry);
        TotalObjectCountDictionary[entry.Type] = entry.Size;
    }
}

void ObjectPool::BuildQueue(const Pool& entry) {
    engine::SceneObject* source = entry.Template.Get();
    if (!source) return; // counted, but the kind has no queue
    // The queue comes into being only here, after the template check. SpawnFromPool and
    // ReturnToPool take its presence as the sign that the kind is pooled.
    auto& queue = PoolDictionary[entry.Type];
    engine::World& world = engine::World::Current();
    for (int32_t i = 0; i < entry.Size; ++i) {
        engine::SceneObject& clone = world.Instantiate(*source, &Owner());
        // Waiting objects must be inactive, because TakeQueued discards an active one.
        clone.SetActive(false);
        queue.emplace_back(clone);
    }
}

engine::SceneObject* ObjectPool::SpawnFromPool(ObjectType tag, glm::vec3 localPosition, glm::vec3 localRotation,
                                               engine::SceneObject* parent) {
    auto found = PoolDictionary.find(tag);
    if (found == PoolDictionary.end()) {
        engine::Log::Warning("Havuzda {} etiketiyle mevcut değil.", KindName(tag));
        return nullptr;
    }
    if (engine::SceneObject* object = TakeQueued(found->second)) {
        // The object is placed while still inactive, so it already stands in its final spot when
        // it is switched on.
        Place(*object, localPosition, localRotation, parent);
        object->SetActive(true);
        return object;
    }
    engine::SceneObject* object = CloneOnDemand(tag);
    if (object) Place(*object, localPosition, localRotation, parent);
    return object;
}

// Each entry looked at leaves the queue, usable or not. From a queue of dead, active, inactive,
// the first two are dropped for good, the third is returned and the queue ends up empty.
engine::SceneObject* ObjectPool::TakeQueued(std::deque<engine::Ref<engine::SceneObject>>& queue) {
    while (!queue.empty()) {
        engine::SceneObject* object = queue.front().Get();
        queue.pop_front();
        // An active object was handed out again without coming back (returned twice); a dead one
        // was destroyed by its user. Neither can be handed out.
        if (object && !object->ActiveSelf()) return object;
    }
    return nullptr;
}

engine::SceneObject* ObjectPool::CloneOnDemand(ObjectType tag) {
    auto entry = std::find_if(Pools.begin(), Pools.end(), [tag](const Pool& p) { return p.Type == tag; });
    if (entry == Pools.end() || !entry->Template) {
        engine::Log::Error("Havuzda {} etiketi için şablon tanımlı değil.", KindName(tag));
        return nullptr;
    }
    int32_t& total = TotalObjectCountDictionary[tag];
    // The total counts objects made, not objects alive. With Size 5 and MaxSize 7 two clones can
    // be made on demand; the next request gets null until an object comes back.
    if (entry->MaxSize != 0 && total >= entry->MaxSize) {
        engine::Log::Warning("Maksimum nesne sayısına ulaşıldı. Yeni nesne oluşturulmadı.");
        return nullptr;
    }
    engine::SceneObject& clone = engine::World::Current().Instantiate(*entry->Template);
    clone.SetActive(true);
    ++total;
    return &clone;
}

void ObjectPool::Place(engine::SceneObject& object, glm::vec3 position, glm::vec3 eulerDegrees,
                       engine::SceneObject* parent) {
    if (parent) {
        // The parent comes first, because the local values below are measured from it. Without a
        // parent argument the object keeps the parent it has and takes world values.
        object.SetParent(parent, true);
        object.SetLocalPosition(position);
        object.SetLocalEulerAngles(eulerDegrees);
    } else {
        object.SetPosition(position);
        object.SetRotation(engine::EulerToQuat(eulerDegrees));
    }
}

void ObjectPool::ReturnToPool(ObjectType tag, engine::SceneObject& obj) {
    auto found = PoolDictionary.find(tag);
    if (found == PoolDictionary.end()) {
        engine::Log::Warning("Havuz {} etiketiyle mevcut değil.", KindName(tag));
        return;
    }
    // This mirrors the state BuildQueue leaves: under the pool's owner, inactive, then queued at
    // the back.
    obj.SetParent(&Owner(), true);
    obj.SetActive(false);
    found->second.emplace_back(obj);
}

void ObjectPool::ReturnObjectsToPool(std::span<engine::SceneObject* const> objects, ObjectType tag) {
    for (engine::SceneObject* object : objects)
        if (object) ReturnToPool(tag, *object);
}

int32_t ObjectPool::OutstandingCount(ObjectType tag) const {
    auto made = TotalObjectCountDictionary.find(tag);
    if (made == TotalObjectCountDictionary.end()) return 0;
    auto queue = PoolDictionary.find(tag);
    // With Size 5 and two clones made on demand the total is 7; three waiting in the queue leave 4
    // outstanding. An object destroyed by its user still counts as outstanding.
    return made->second - (queue == PoolDictionary.end() ? 0 : static_cast<int32_t>(queue->second.size()));
}

} // namespace rw
