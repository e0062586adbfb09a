#pragma once
// The base of everything the engine owns: scene objects, components and data assets.
// The engine owns every Object; code keeps one across calls only through Ref<T>.

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/engine/HideFlags.h"

namespace VornEngine {

class SceneObject;
class Transform;
struct Quaternion;
struct Vector3;

// Shared between an object and every Ref to it; outlives the object so dead Refs can tell.
struct ObjectHandle {
  class Object* object;  // null once the object is destroyed
  int instanceId;        // kept after death: Refs hash by it
};

class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;

  // ---- Memory ----
  // Every engine object lives in the object pool (ObjectPool.h); the virtual destructor hands delete the size of
  // the object's own type.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;
  // Types with extended alignment bypass the pool.
  static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
  static void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept {
    ::operator delete(block, alignment);
  }

  // ---- Identity ----
  virtual const std::string& Name() const { return m_name; }
  virtual void SetName(std::string name) { m_name = std::move(name); }
  // Unique, never reused, never 0; objects made at run time count down from -1.
  int InstanceId() const { return m_instanceId; }
  bool IsAlive() const { return m_handle->object != nullptr; }
  VornEngine::HideFlags HideFlags() const { return m_hideFlags; }
  void SetHideFlags(VornEngine::HideFlags flags) { m_hideFlags = flags; }
  const std::shared_ptr<ObjectHandle>& Handle() const { return m_handle; }

  // ---- Destruction ----
  // Destroy waits for the end of the frame (the object stays usable until then); DestroyImmediate acts at once.
  // A null or already destroyed object is ignored; a Transform is refused with an error.
  static void Destroy(Object* obj);
  // Queued as Destroy at the end of the first frame whose game time has reached the call's time plus the delay;
  // until then IsDestroyQueued stays false, and destroying the object by other means drops the wait. A delay that is
  // not positive is Destroy(obj).
  static void Destroy(Object* obj, float delaySeconds);
  static void DestroyImmediate(Object* obj);
  // Scene objects destroyed at once as one batch, as the frame's deferred destructions are: the disable steps of
  // all of them in priority order, then each object's destruction steps, and one pass over each sibling list they
  // leave however many leave it. Null and destroyed entries are ignored.
  static void DestroyImmediate(const std::vector<SceneObject*>& objects);
  // True once Destroy was called on this object itself, until it goes: code that counts what will still be there
  // after this frame passes such objects over. Children of a queued object are not marked.
  bool IsDestroyQueued() const { return m_destroyQueued; }

  // ---- Cloning ----
  // Deep copies of a scene object (or of the object a component is on, returning the copy's component) with all
  // components and field values. References inside the copied subtree point to the copies; others are kept.
  // A null original throws ArgumentNullException.
  template <class T>
  static T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    return static_cast<T*>(InstantiateObject(original, parent, worldPositionStays, nullptr, nullptr));
  }
  template <class T>
  static T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateObject(original, parent, false, &position, &rotation));
  }

 protected:
  Object();
  // Copies what a clone takes over (hide flags); identity stays.
  Object& operator=(const Object& other);

 private:
  friend class ObjectWorld;
  static Object* InstantiateObject(const Object* original, Transform* parent, bool worldPositionStays,
                                   const Vector3* position, const Quaternion* rotation);

  std::shared_ptr<ObjectHandle> m_handle;
  int m_instanceId;  // the handle's, kept here too: ordering and lookups read it without reaching the handle
  std::string m_name;
  VornEngine::HideFlags m_hideFlags = VornEngine::HideFlags::None;
  bool m_destroyQueued = false;
};

}  // namespace VornEngine
