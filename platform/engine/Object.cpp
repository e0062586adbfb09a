/*
 * Ties each engine object to a shared handle and forwards destruction and cloning to the current
 * engine's ObjectWorld. The constructor takes an instance id from that world, so an engine must be
 * current before an object is made. The destructor clears the handle's pointer, which is how
 * remaining holders learn that the object is gone.
 */
#include "platform/engine/Object.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace VornEngine {
namespace {
// One pointer per thread, so a clone map set on one thread is not seen by others. The map is not
// owned here.
thread_local const CloneMap* t_activeCloneMap = nullptr;
}

const CloneMap* CloneMap::Active() { return t_activeCloneMap; }
void CloneMap::SetActive(const CloneMap* map) { t_activeCloneMap = map; }

void* Object::operator new(std::size_t size) { return ObjectPool::Allocate(size); }

void Object::operator delete(void* block, std::size_t size) noexcept { ObjectPool::Release(block, size); }

// The id is read back from the handle, so m_handle must stay declared before m_instanceId.
Object::Object()
    : m_handle(std::allocate_shared<ObjectHandle>(PoolAllocator<ObjectHandle>{},
                                                  ObjectHandle{this, Engine::Current().World().NextInstanceId()})),
      m_instanceId(m_handle->instanceId) {}

Object::~Object() { m_handle->object = nullptr; }

Object& Object::operator=(const Object& other) {
  m_hideFlags = other.m_hideFlags;
  return *this;
}

void Object::Destroy(Object* obj) {
  if (obj && obj->IsAlive()) Engine::Current().World().QueueDestroy(*obj);
}

void Object::Destroy(Object* obj, float delaySeconds) {
  // The negated test sends a NaN delay to the end-of-frame path too.
  if (!(delaySeconds > 0.0f)) return Destroy(obj);
  if (obj && obj->IsAlive()) {
    Engine::Current().World().QueueDestroyAt(*obj, Time::SinceStartAsDouble() + delaySeconds);
  }
}

void Object::DestroyImmediate(Object* obj) {
  if (obj && obj->IsAlive()) Engine::Current().World().DestroyNow(*obj);
}

void Object::DestroyImmediate(const std::vector<SceneObject*>& objects) {
  std::vector<SceneObject*> alive;
  alive.reserve(objects.size());
  for (SceneObject* object : objects)
    if (object && object->IsAlive()) alive.push_back(object);
  // The survivors go to the world in one call, so they are destroyed as one batch.
  if (!alive.empty()) Engine::Current().World().DestroyNow(alive);
}

Object* Object::InstantiateObject(const Object* original, Transform* parent, bool worldPositionStays,
                                  const Vector3* position, const Quaternion* rotation) {
  // The liveness check also rejects an original that was already destroyed, with the same
  // exception as null.
  if (!original || !original->IsAlive()) {
    throw ArgumentNullException("The object to instantiate is null or destroyed.", "original");
  }
  return Engine::Current().World().Instantiate(*original, parent, worldPositionStays, position, rotation);
}

}  // namespace VornEngine
