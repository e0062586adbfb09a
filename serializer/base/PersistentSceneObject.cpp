// The hand-written steps of the scene-object record: an unknown tag must not lose the rest of the restore, and a
// scene object, which has no registered constructor, is made by the engine.
#include "serializer/base/PersistentSceneObject.h"

#include <cstdint>
#include <exception>

#include "platform/engine/Debug.h"
#include "platform/reflection/TypeOf.h"

namespace Arbelt::QvSL {

template <class TID>
Reflection::Value PersistentSceneObject<TID>::WriteToImpl(const Reflection::Value& object) {
  Reflection::Value written = PersistentObject<TID>::WriteToImpl(object);
  VornEngine::SceneObject& saved = PersistentSurrogateBase::Cast<VornEngine::SceneObject>(object);
  // Layer, static flag and tag; the active flag waits for the restore of the whole scene. A tag the project does
  // not define (or a layer out of range) is logged and the object kept with what was set before it.
  try {
    WriteMembers(saved);
  } catch (const std::exception&) {
    VornEngine::Debug::LogException(std::current_exception());
  }
  return written;
}

template <class TID>
bool PersistentSceneObject<TID>::CanInstantiate(const Reflection::TypeInfo* type) {
  return type == &Reflection::TypeOf<VornEngine::SceneObject>();
}

template <class TID>
Reflection::Value PersistentSceneObject<TID>::Instantiate(const Reflection::TypeInfo* type) {
  if (!CanInstantiate(type)) return PersistentObject<TID>::Instantiate(type);
  return Reflection::Value(VornEngine::SceneObject::Create());
}

template class PersistentSceneObject<std::int64_t>;
template class PersistentSceneObject<Formats::Guid>;

}  // namespace Arbelt::QvSL
