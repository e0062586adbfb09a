// The hand-written steps of the engine-object record: the name and the hide flags.
#include "serializer/base/PersistentObject.h"

#include <cstdint>

#include "platform/engine/HideFlags.h"
#include "platform/engine/Object.h"

namespace Arbelt::QvSL {

template <class TID>
void PersistentObject<TID>::ReadFromImpl(const Reflection::Value& object) {
  PersistentSurrogate<TID>::ReadFromImpl(object);
  // Only a live engine object has a name and flags; any other object leaves them as they are.
  if (VornEngine::Object* engineObject = object.EngineObject()) {
    name = engineObject->Name();
    hideFlags = static_cast<std::int32_t>(engineObject->HideFlags());
  }
}

template <class TID>
Reflection::Value PersistentObject<TID>::WriteToImpl(const Reflection::Value& object) {
  Reflection::Value written = PersistentSurrogate<TID>::WriteToImpl(object);
  if (VornEngine::Object* engineObject = written.EngineObject()) {
    engineObject->SetName(name.value_or(std::string()));
    engineObject->SetHideFlags(static_cast<VornEngine::HideFlags>(hideFlags));
  }
  return written;
}

template class PersistentObject<std::int64_t>;
template class PersistentObject<Formats::Guid>;

}  // namespace Arbelt::QvSL
